#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QObject>

#include <memory>

/// This process as the user's one running Zorvik. Two would both run maintenance and overwrite each other's records.
class Instance : public QObject {
    Q_OBJECT

public:
    /// Null when another process is the one; that one has then been asked to show itself.
    [[nodiscard]] static std::unique_ptr<Instance> claim();

    /// Starts the program again as soon as this process has ended.
    static void relaunchAfterExit();

Q_SIGNALS:
    /// The user started Zorvik again.
    void reopened();

    /// The system wants the program to end, as at log-out.
    void endRequested();

private:
    explicit Instance(Descriptor folder);

    void listenForOthers();
    void listenForSignals();

    Descriptor m_folder;
    Descriptor m_socket;
};
