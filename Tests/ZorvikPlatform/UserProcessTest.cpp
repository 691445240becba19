#include "ZorvikPlatform/UserProcess.h"

#include "Support/Testing.h"
#include <QProcess>

TEST(UserProcess, OutlivesItsProcessWithoutReachingTheNextHolderOfItsNumber)
{
    EXPECT_EQ(UserProcess::withPid(0), std::nullopt);

    QProcess child;
    child.start("sleep", {"60"});
    ASSERT_TRUE(child.waitForStarted());
    const auto pid = qint32(child.processId());
    const auto process = UserProcess::withPid(pid);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->name(), "sleep");
    EXPECT_EQ(process->executable(), std::filesystem::canonical("/usr/bin/sleep"));

    EXPECT_TRUE(process->end(UserProcess::Ending::Asked));
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_TRUE(process->isTerminated());
    EXPECT_EQ(process->executable(), std::nullopt);
    EXPECT_FALSE(process->end(UserProcess::Ending::Forced));
    EXPECT_EQ(UserProcess::withPid(pid), std::nullopt);
}
