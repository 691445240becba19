#pragma once

#include "ZorvikPlatform/Descriptor.h"
#include "ZorvikPlatform/Path.h"

#include <functional>
#include <memory>
#include <vector>

/// One of the user's processes. It goes on meaning that process after its number has been given to another.
class RunningApplication {
public:
    /// Those that have windows, other than the desktop's own shell. Waits for the window system.
    [[nodiscard]] static std::vector<RunningApplication> regular();

    /// Those whose executable `isWanted`, with windows or without. It is given the path with every link followed.
    [[nodiscard]] static std::vector<RunningApplication> startedFrom(const std::function<bool(const Path &)> &isWanted);

    [[nodiscard]] qint32 pid() const { return m_pid; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] bool isTerminated() const;

    enum class IfWindowless { Leave, Signal };

    /// The polite request, which it may answer by offering to save, or refuse. Waits for the window system.
    void terminate(IfWindowless ifWindowless = IfWindowless::Leave) const;

    /// Whatever it has not saved is lost.
    void forceTerminate() const;

private:
    RunningApplication(qint32 pid, QString name);
    void send(int signal) const;

    qint32 m_pid;
    QString m_name;
    std::shared_ptr<const Descriptor> m_process;
};
