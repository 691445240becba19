#include "ZorvikCore/Tasks/Background.h"

#include "Support/Testing.h"

#include <QScopeGuard>

TEST(Background, WorksElsewhereAndResumesHere)
{
    const QObject owner;
    const auto run = [&]() -> QCoro::Task<> {
        EXPECT_NE(co_await background(&owner, QThread::currentThread), owner.thread());
        EXPECT_EQ(QThread::currentThread(), owner.thread());
    };
    QCoro::waitFor(run());
}

TEST(Background, ACoroutineWhoseOwnerIsGoneUnwindsWithoutGoingOn)
{
    auto owner = std::make_unique<QObject>();
    int unwound = 0;
    const auto follow = [&](auto task) -> QCoro::Task<> {
        const auto count = qScopeGuard([&] { ++unwound; });
        co_await task;
        ADD_FAILURE() << "went on";
    };
    follow(background(owner.get(), [] { return 1; }));
    follow(delay(owner.get(), 1h));
    owner.reset();
    EXPECT_TRUE(eventually([&] { return unwound == 2; }));
}

TEST(Background, ADelayEndsEarlyWhenStopped)
{
    const QObject owner;
    std::stop_source stop;
    auto sleeping = delay(&owner, 1h, stop.get_token());
    stop.request_stop();
    EXPECT_FALSE(QCoro::waitFor(sleeping));
    EXPECT_TRUE(QCoro::waitFor(delay(&owner, 1ms)));
}
