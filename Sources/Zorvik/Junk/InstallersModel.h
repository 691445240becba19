#pragma once

#include "Zorvik/Junk/FileListModel.h"

/// The installers screen.
class InstallersModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(FileListModel *list MEMBER list CONSTANT)

public:
    explicit InstallersModel(QObject *parent = nullptr);

    FileListModel *const list;
};
