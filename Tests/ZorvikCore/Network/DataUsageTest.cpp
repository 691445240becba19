#include "ZorvikCore/Network/DataUsage.h"

#include "Support/Network.h"
#include "ZorvikCore/Network/NetworkSampler.h"

TEST(DataUsage, ACycleStartsOnTheResetDayOrTheLastOfAShortMonth)
{
    const std::tuple<int, QDate, QDate> cases[] = {
        {1, {2025, 3, 15}, {2025, 3, 1}},   {15, {2025, 3, 15}, {2025, 3, 15}}, {15, {2025, 3, 14}, {2025, 2, 15}},
        {31, {2025, 2, 20}, {2025, 1, 31}}, {31, {2025, 3, 30}, {2025, 2, 28}}, {30, {2024, 2, 29}, {2024, 2, 29}},
        {10, {2025, 1, 5}, {2024, 12, 10}}, {-3, {2025, 3, 15}, {2025, 3, 1}},  {45, {2025, 4, 30}, {2025, 4, 30}},
    };
    for (const auto &[resetDay, day, start] : cases)
        EXPECT_EQ(DataUsage::cycleStart(day, resetDay).toString(), start.toString()) << resetDay;
}

TEST(DataUsage, SumsDaysAndKeepsTheLast400)
{
    DataUsage usage;
    const QDate last(2025, 3, 20);
    for (int age = 400; age >= 0; --age)
        usage.add({10, 1}, last.addDays(-age));
    usage.add({5, 0}, last);
    usage.add({}, last.addDays(1));

    EXPECT_THAT(usage.days, SizeIs(400));
    EXPECT_THAT(usage.today(last), FieldsAre(15, 1));
    EXPECT_THAT(usage.today(last.addDays(-399)), FieldsAre(10, 1));
    EXPECT_THAT(usage.today(last.addDays(-400)), FieldsAre(0, 0));
    EXPECT_THAT(usage.cycle({2025, 3, 17}, 15), FieldsAre(30, 3));
}

TEST(DataUsage, IsStoredAsJsonAndADamagedRecordIsSetAside)
{
    const QByteArray sound = R"({"days":{"2025-03-14":{"received":9007199254740993,"sent":2}}})";
    RecordFile file(Home::write("usage.json", sound));
    const DataUsage usage = DataUsage::load(file);
    EXPECT_THAT(usage.today({2025, 3, 14}), FieldsAre(9007199254740993, 2));

    for (const char *damaged : {"{}", R"({"days":{"x":{"received":-1,"sent":2}}})", R"({"days":{"x":{"sent":2}}})"}) {
        Home::write("usage.json", damaged);
        EXPECT_THAT(DataUsage::load(file).days, IsEmpty());
        usage.save(file);
        EXPECT_EQ(Home::read("usage.json"), sound);
        EXPECT_EQ(Home::shell("cat usage.json.damaged; rm usage.json.damaged"), damaged);
    }
}

TEST(NetworkSampler, CountsOnlyWhatAdaptersGained)
{
    const auto adapter = [](const char *name, quint64 received, quint64 sent) {
        return Link{.name = name, .isAdapter = true, .received = received, .sent = sent, .ipv4 = {{name, {}}}};
    };
    const Date start = Home::now();
    NetworkSampler sampler;
    EXPECT_THAT(sampler.sample({{adapter("en0", 5'000'000'000, 70)}}, start), FieldsAre(0, 0, "en0", 0, 0));
    EXPECT_THAT(sampler.sample(std::nullopt, start + 1s), FieldsAre(0, 0, std::nullopt, 0, 0));

    // An adapter that has just appeared brings its past with it.
    EXPECT_THAT(sampler.sample({{adapter("en0", 5'001'000'000, 200'070), adapter("en1", 99, 99)}}, start + 2s),
                FieldsAre(500'000, 100'000, "en0", 1'000'000, 200'000));

    // Plugged in again, and then with the clock set back.
    EXPECT_THAT(sampler.sample({{adapter("en0", 500, 20)}}, start + 3s), FieldsAre(0, 0, "en0", 0, 0));
    EXPECT_THAT(sampler.sample({{adapter("en0", 600, 30)}}, start), FieldsAre(0, 0, "en0", 100, 10));
}

TEST(NetworkSampler, FormatsRates)
{
    const std::tuple<double, bool, const char *> cases[] = {
        {0, true, "0.00 Mbps"}, {1'240'000, true, "9.92 Mbps"}, {1'500'000, true, "12.0 Mbps"}, {-5, false, "0 KB/s"},
        {999, false, "1 KB/s"}, {999'999, false, "1000 KB/s"},  {1'000'000, false, "1.0 MB/s"},
    };
    for (const auto &[rate, bits, text] : cases)
        EXPECT_EQ(formatRate(rate, bits), text);
}

TEST_F(OnLan, TrafficIsCountedOnceAndOnlyOnAdapters)
{
    NetworkSampler sampler;
    const auto sentOver = [&sampler](const QByteArray &name) {
        Home::shell("ip link set $(ip route | awk '/^default/ {print $5}') down name " + name + "; ip link set " + name
                    + " up; ip route add default via 192.168.7.1");
        sampler.sample(Links::all(), Dates::now());
        sendToRouter(10'000'000);
        return double(sampler.sample(Links::all(), Dates::now()).sent);
    };
    EXPECT_NEAR(sentOver("wlp2s0"), 10e6, 0.5e6);
    EXPECT_EQ(sentOver("eth0.5"), 0);
    EXPECT_EQ(sentOver("docker0"), 0);
}
