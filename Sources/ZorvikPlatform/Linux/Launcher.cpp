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
