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
