#pragma once

#include <QApplication>

/// The application object, set up with Zorvik's identity, renderer and type.
class ZorvikApp : public QApplication {
public:
    ZorvikApp(int &argc, char **argv);
};
