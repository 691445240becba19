#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QString>

#include <memory>
#include <vector>

/// One of the user's processes. It goes on meaning that process after its number has been given to another.
class RunningApplication {
public:
    /// Those that have windows, other than the desktop's own shell. Waits for the window system.
    [[nodiscard]] static std::vector<RunningApplication> regular();

    [[nodiscard]] qint32 pid() const { return m_pid; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] bool isTerminated() const;

    /// The polite request, which it may answer by offering to save, or refuse. Waits for the window system.
    void terminate() const;

private:
    RunningApplication(qint32 pid, QString name);

    qint32 m_pid;
    QString m_name;
    std::shared_ptr<const Descriptor> m_process;
};
