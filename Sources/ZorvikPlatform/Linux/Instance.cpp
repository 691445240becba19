#include "ZorvikPlatform/Instance.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/Launcher.h"
#include "ZorvikPlatform/Places.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

namespace {

/// Reached through the open folder, because the address of a socket is too short for some homes.
sockaddr_un addressIn(const Descriptor &folder)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    ("/proc/self/fd/" + std::to_string(folder.get()) + "/instance").copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

Descriptor newSocket()
{
    return Descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

bool knock(const Descriptor &folder)
{
    const sockaddr_un address = addressIn(folder);
    return sendto(newSocket().get(), "", 1, 0, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 1;
}

/// Emits `signal` whenever something arrives on the descriptor.
void relay(int descriptor, Instance *instance, void (Instance::*signal)())
{
    auto *notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, instance);
    QObject::connect(notifier, &QSocketNotifier::activated, instance, [=] {
        if (quint64 discarded = 0; read(descriptor, &discarded, sizeof discarded) > 0)
            Q_EMIT(instance->*signal)();
    });
}

} // namespace

std::unique_ptr<Instance> Instance::claim()
{
    // The lock is on the folder itself: it needs no room on the disk, and it goes with the process however that ends.
    const Path path = Places().folder(Place::OwnSettings);
    std::ignore = FileSystem::createFolder(path); // Without the folder there are no records to fight over.
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

    // The holder may be starting or ending, and not listen yet or any more.
    for (int attempts = 50; flock(folder.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; --attempts) {
        if (knock(folder) || attempts == 0)
            return nullptr;
        QThread::msleep(100);
    }
    return std::unique_ptr<Instance>(new Instance(std::move(folder)));
}

void Instance::relaunchAfterExit()
{
    std::ignore = Launcher::startOnceEnded(getpid(), {QCoreApplication::applicationFilePath()});
}

Instance::Instance(Descriptor folder)
    : m_folder(std::move(folder))
    , m_socket(newSocket())
{
    listenForOthers();
    listenForSignals();
}

void Instance::listenForOthers()
{
    const sockaddr_un address = addressIn(m_folder);
    unlink(address.sun_path);
    if (bind(m_socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        relay(m_socket.get(), this, &Instance::reopened);
}

void Instance::listenForSignals()
{
    static const int arrivals = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, [](int) { eventfd_write(arrivals, 1); });
    relay(arrivals, this, &Instance::endRequested);
}
