#pragma once

#include "ZorvikPlatform/Descriptor.h"
#include "ZorvikPlatform/Path.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Another of the user's processes. It goes on meaning that process after its number has been given to another, so
/// nothing that it is told can reach a stranger.
class UserProcess {
public:
    /// Nothing when no process of the user's has that number.
    [[nodiscard]] static std::optional<UserProcess> withPid(qint32 pid);

    /// Those that have windows, other than the desktop's own shell. Waits for the window system.
    [[nodiscard]] static std::vector<UserProcess> regular();

    /// Those whose executable `isWanted`, with windows or without. It is given the path with every link followed.
    [[nodiscard]] static std::vector<UserProcess> startedFrom(const std::function<bool(const Path &)> &isWanted);

    /// The account that the user's processes run as.
    [[nodiscard]] static quint32 userId();

    /// Whether the executable is one of the host's own services, from a folder that a Mac does not have.
    [[nodiscard]] static bool isHostService(const Path &executable);

    [[nodiscard]] qint32 pid() const { return m_pid; }
    [[nodiscard]] const QString &name() const { return m_name; }

    /// Nothing once it has ended.
    [[nodiscard]] std::optional<Path> executable() const;
    [[nodiscard]] bool isTerminated() const;

    enum class IfWindowless { Leave, Signal };

    /// The polite request through its windows, which it may answer by offering to save, or refuse. Waits for the
    /// window system.
    void quit(IfWindowless ifWindowless = IfWindowless::Leave) const;

    /// Asked, it may still save or refuse; forced, whatever it has not saved is lost.
    enum class Ending { Asked, Forced };

    /// Signals the process itself, whatever its windows. True when the system accepted the signal.
    bool end(Ending ending) const;

private:
    explicit UserProcess(qint32 pid, QString name = {});

    qint32 m_pid;
    QString m_name;
    std::shared_ptr<const Descriptor> m_process;
};
