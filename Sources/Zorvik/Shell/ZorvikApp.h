#pragma once

#include <QApplication>

#include <thread>

/// The application object, set up with Zorvik's identity, renderer and type.
class ZorvikApp : public QApplication {
public:
    ZorvikApp(int &argc, char **argv);

private:
    std::jthread m_fonts; ///< Ends before the application object, which the font database needs.
    std::jthread m_modules;
};
