#include "ZorvikPlatform/Linux/Launcher.h"

#include "Support/Testing.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A process whose first thread ends at once, while another goes on for a moment and then leaves `trace` behind, as a
/// program does that quits with work still winding down.
pid_t startWindingDown(const QString &trace)
{
    static QByteArray path;
    path = QFile::encodeName(trace);
    const pid_t process = fork();
    if (process == 0) {
        pthread_t last = 0;
        pthread_create(
            &last, nullptr,
            [](void *) -> void * {
                usleep(600'000);
                close(open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
                _exit(0);
            },
            nullptr);
        syscall(SYS_exit, 0); // this thread only, and without unwinding into the test
    }
    return process;
}

} // namespace

TEST(Launcher, StartsOnlyOnceEveryThreadOfTheProcessHasEnded)
{
    const QDir folder = QDir::temp();
    const QString trace = folder.filePath("wound down");
    const pid_t process = startWindingDown(trace);
    ASSERT_GT(process, 0);
    // Its first thread is listed as a zombie by now, and the second still runs.
    ASSERT_TRUE(eventually([&] {
        QFile status(QString("/proc/%1/status").arg(process));
        return status.open(QIODevice::ReadOnly) && status.readAll().contains("State:\tZ");
    }));

    const QString started = folder.filePath("started");
    ASSERT_TRUE(
        Launcher::startOnceEnded(process, {"/bin/sh", "-c", R"(test -e "$1" && touch "$2")", "sh", trace, started}));
    EXPECT_TRUE(eventually([&] { return QFile::exists(started); }));

    int status = 0;
    EXPECT_EQ(waitpid(process, &status, 0), process);
    EXPECT_TRUE(WIFEXITED(status));
}

TEST(Launcher, StartsAtOnceAfterAProcessThatIsGone)
{
    const pid_t process = fork();
    if (process == 0)
        _exit(0);
    ASSERT_EQ(waitpid(process, nullptr, 0), process);

    const QString started = QDir::temp().filePath("started");
    ASSERT_TRUE(Launcher::startOnceEnded(process, {"touch", started}));
    EXPECT_TRUE(eventually([&] { return QFile::exists(started); }, 2s));
}
