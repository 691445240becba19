#include "ZorvikPlatform/Programs.h"

#include "ZorvikPlatform/Linux/Processes.h"

#include <unistd.h>

#include <csignal>

quint32 Programs::ownUser()
{
    return getuid();
}

std::optional<Path> Programs::executable(qint32 pid)
{
    return Processes::executable(pid);
}

bool Programs::isHostService(const Path &executable)
{
    return isInside(executable, "/usr/lib/systemd") || isInside(executable, "/lib/systemd");
}

bool Programs::terminate(qint32 pid, bool force)
{
    return pid > 0 && kill(pid, force ? SIGKILL : SIGTERM) == 0;
}
