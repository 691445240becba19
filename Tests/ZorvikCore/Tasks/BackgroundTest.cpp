#include "ZorvikCore/Tasks/Background.h"

#include "Support/Testing.h"

#include <QScopeGuard>

#include <thread>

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

TEST(Background, ADelayNeverEndsEarly)
{
    // A timer that may move its deadline to a round instant nearby, up to a twentieth of the interval either way, ends
    // early for some of the instants at which it starts. These are spread over more than one such round instant.
    const QObject owner;
    constexpr auto interval = 2s;
    std::vector<std::chrono::steady_clock::duration> slept(20);
    const auto sleep = [&owner, interval](std::chrono::steady_clock::duration &result) -> QCoro::Task<> {
        const auto start = std::chrono::steady_clock::now();
        co_await delay(&owner, interval);
        result = std::chrono::steady_clock::now() - start;
    };
    std::vector<QCoro::Task<>> sleeping;
    for (auto &each : slept) {
        sleeping.push_back(sleep(each));
        std::this_thread::sleep_for(10ms);
    }
    for (auto &task : sleeping)
        QCoro::waitFor(task);
    EXPECT_THAT(slept, Each(Ge(interval)));
}
