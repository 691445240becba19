#include "ZorvikCore/Tasks/Command.h"

#include "Support/Testing.h"

#include <csignal>
#include <thread>

namespace {

std::optional<Command::Result> runShell(const char *script, std::chrono::milliseconds timeout,
                                        std::stop_token stop = {})
{
    return Command::run("/bin/sh", {"-c", script}, timeout, std::move(stop));
}

} // namespace

TEST(Command, GivesStandardOutputAndStatus)
{
    EXPECT_THAT(runShell(R"(printf 'a\377\n'; echo noise >&2; exit 3)", 1h), Optional(FieldsAre("a\uFFFD\n", 3)));
    EXPECT_EQ(Command::output("/bin/echo", {"$HOME; *", "a  b"}), "$HOME; * a  b\n");
    EXPECT_EQ(Command::output("/usr/bin/seq", {"100000"}).count(u'\n'), 100'000);
    EXPECT_FALSE(Command::run("/no/such/tool", {}, 1h));
    EXPECT_EQ(Command::output(Home::file("not executable"), {}), "");
}

TEST(Command, TheTimeOutAlwaysEndsTheWait)
{
    EXPECT_THAT(runShell("echo so far; exec sleep 999", 1s), Optional(FieldsAre("so far\n", SIGTERM)));
    EXPECT_THAT(runShell("trap '' TERM; echo deaf; sleep 999", 1s), Optional(FieldsAre("deaf\n", SIGKILL)));

    // The grandchild leaves the process group and holds the pipe for as long as anybody reads it.
    const auto parent = runShell("setsid sh -c 'while echo; do sleep 0.1; done' & exit 4", 300ms);
    EXPECT_THAT(parent, Optional(Field(&Command::Result::status, 4)));
}

TEST(Command, CanBeStopped)
{
    std::stop_source stop;
    const std::jthread stopper([&stop] {
        std::this_thread::sleep_for(50ms);
        stop.request_stop();
    });
    EXPECT_THAT(runShell("exec sleep 999", 1h, stop.get_token()), Optional(FieldsAre("", SIGTERM)));
}
