#include "ZorvikPlatform/Linux/Launcher.h"

#include <QProcess>
#include <QStandardPaths>

bool Launcher::startFirstOf(const QList<QStringList> &commands)
{
    return std::ranges::any_of(commands, [](const QStringList &command) {
        const QString program = QStandardPaths::findExecutable(command.first());
        return !program.isEmpty() && QProcess::startDetached(program, command.sliced(1));
    });
}

bool Launcher::startOnceEnded(pid_t process, const QStringList &command)
{
    // An ended process stays listed, as a zombie, for as long as its parent cares to leave it. Its first thread is
    // listed so as soon as it has ended, while the others may still hold the process's files; only the first is
    // counted once they have all gone.
    const QString script = R"(
        status=/proc/$1/status
        until ! test -e "$status" || { grep -qs '^State:.Z' "$status" && grep -qs '^Threads:.1$' "$status"; }; do
            sleep 0.2
        done
        shift
        exec "$@")";
    return startFirstOf({QStringList{"/bin/sh", "-c", script, "sh", QString::number(process)} + command});
}
