#include "Zorvik/Support/Loop.h"

#include "../Stage.h"
#include "Support/Testing.h"

TEST(Loop, RunsOnlyWhileItsViewIsShown)
{
    int rounds = 0;
    const auto count = [&rounds](std::stop_token) -> QCoro::Task<> {
        ++rounds;
        co_return;
    };
    Loop loop(1ms, count, nullptr);
    const auto goesOn = [&rounds](std::chrono::milliseconds patience) {
        return eventually([&rounds, before = rounds] { return rounds > before; }, patience);
    };

    Stage stage("Support/WhileShown.qml", {{"loop", QVariant::fromValue(&loop)}});
    EXPECT_TRUE(goesOn(20s));
    stage.window().hide();
    EXPECT_FALSE(goesOn(50ms));
    stage.window().show();
    EXPECT_TRUE(goesOn(20s));
    stage.leave();
    EXPECT_FALSE(goesOn(50ms));
}

TEST(Loop, ASecondHolderJoinsTheRunUnderWayUnlessEachHasItsOwn)
{
    for (const bool perHolder : {false, true}) {
        SCOPED_TRACE(perHolder);
        int starts = 0;
        std::vector<std::stop_token> rounds;
        Loop loop(1h,
                  [&rounds](std::stop_token stop) -> QCoro::Task<> {
                      rounds.push_back(stop);
                      co_return;
                  },
                  nullptr, {.perHolder = perHolder, .start = [&starts](std::stop_token) -> QCoro::Task<> {
                                ++starts;
                                co_return;
                            }});
        loop.hold();
        loop.hold();
        ASSERT_THAT(rounds, SizeIs(perHolder ? 2 : 1));
        EXPECT_EQ(starts, rounds.size());

        // Runs are alike: the one to end is the newest.
        loop.release();
        EXPECT_TRUE(loop.isRunning());
        EXPECT_FALSE(rounds.front().stop_requested());
        EXPECT_EQ(rounds.back().stop_requested(), perHolder);
        loop.release();
        EXPECT_FALSE(loop.isRunning());
        EXPECT_THAT(rounds, Each(Property(&std::stop_token::stop_requested, true)));
    }
}
