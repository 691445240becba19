#include "ZorvikCore/Network/NetworkTools.h"

#include "Support/Network.h"
#include "ZorvikCore/Network/Latency.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikPlatform/Resolver.h"

using namespace NetworkTools;
using std::nullopt;

namespace {

Latency latencyOf(std::initializer_list<std::optional<double>> samples)
{
    Latency latency;
    for (const auto &sample : samples)
        latency.add(sample);
    return latency;
}

} // namespace

TEST(NetworkTools, OnlyNamesAndAddressesAreHosts)
{
    for (const QString &host : QStringList{"a-b.example_1.org", "2001:db8::1", QString(253, u'a')})
        EXPECT_TRUE(validHost(host)) << host.toStdString();
    for (const QString &host : QStringList{"", "-f", "+tcp", "@evil", "a b", "a;b", "a\n", "ñu.es", QString(254, u'a')})
        EXPECT_FALSE(validHost(host)) << host.toStdString();
}

TEST(NetworkTools, ParsersKeepOnlyWhatFits)
{
    EXPECT_EQ(parsePing("64 bytes from 1.1.1.1: icmp_seq=0 ttl=57 time=12.345 ms"), 12.345);
    EXPECT_FALSE(parsePing("time=<1ms time=3"));

    EXPECT_THAT(parseTraceroute("traceroute to a (1.1.1.1)\n 1  192.168.1.1  2.345 ms\n 2  *\n 3  10.0.0.1\n 4\n"),
                ElementsAre(FieldsAre(1, "192.168.1.1", 2.345), FieldsAre(2, nullopt, nullopt),
                            FieldsAre(3, "10.0.0.1", nullopt)));

    EXPECT_THAT(parseDig(";; no servers could be reached\na.\t\t60\tIN\tTXT\t\"x  y\"\na. 60 IN A\n"),
                ElementsAre(FieldsAre("a.", 60, "TXT", "\"x  y\"")));

    EXPECT_THAT(parseSpeed(R"({"dl_throughput":250000000,"ul_throughput":2e7,"base_rtt":"?","responsiveness":900})"),
                Optional(FieldsAre(250, 20, nullopt, 900)));
    EXPECT_FALSE(parseSpeed(R"({"dl_throughput":250000000})"));
}

TEST_F(OnLan, TheToolsReachRealHosts)
{
    EXPECT_THAT(ping("zorvik.test"), Optional(Gt(0)));
    EXPECT_THAT(traceroute("zorvik.test"), ElementsAre(FieldsAre(1, "1.1.1.1", Optional(Gt(0)))));
    EXPECT_THAT(lookup("zorvik.test", "MX"), ElementsAre(FieldsAre("zorvik.test.", 300, "MX", "10 mail.zorvik.test.")));
    EXPECT_THAT(lookup("zorvik.test", "ANY"), IsEmpty());
    EXPECT_THAT(lookup("nothing.test", "A"), IsEmpty());
    EXPECT_EQ(Resolver::nameOf("1.1.1.1"), "zorvik.test");
    EXPECT_FALSE(Resolver::nameOf("zorvik.test"));
    EXPECT_FALSE(Resolver::nameOf("192.168.7.77"));
    EXPECT_FALSE(flushDNS());

    // A silent host ends the ping by its own second of patience, not by the time-out.
    Home::shell("ip neighbour add 192.168.7.77 lladdr 00:11:22:00:00:77 dev eth0");
    EXPECT_EQ(Command::run("/sbin/ping", {"-c", "1", "-W", "1000", "192.168.7.77"}, 1min)->status, 1);
}

TEST_F(OnLan, TheSpeedTestMeasuresALineOfKnownSpeed)
{
    // Six connections, each held to 8 Mbit/s downward.
    const WebServer web(R"({
        "/config": lambda _: (200, json.dumps({"urls": {"small_https_download_url": base + "/small",
            "large_download_url": base + "/large", "https_upload_url": base + "/upload"}})),
        "/broken": lambda _: (200, json.dumps({"urls": {"small_download_url": base + "/small",
            "large_download_url": base + "/refuse", "upload_url": base + "/upload"}})),
        "/small": lambda _: time.sleep(0.02) or (200, "x"),
        "/large": lambda _: time.sleep(0.1) or (200, bytes(100_000)),
        "/upload": lambda _: (200, ""),
        "/refuse": lambda _: (503, bytes(100_000))})");
    const auto measure = [&web](const char *path) {
        const std::string url = web.url(path).toString().toStdString();
        return parseSpeed(Command::output("/usr/bin/networkQuality", {"-c", "-C", url, "-M", "6"}));
    };
    // A busy machine can only make it slower.
    EXPECT_THAT(measure("/config"),
                Optional(FieldsAre(AllOf(Gt(8), Lt(52)), Gt(1), Optional(Ge(20)), Optional(Le(3000)))));
    EXPECT_FALSE(measure("/broken"));
    EXPECT_FALSE(speedTest());
}

TEST(Latency, FiguresCoverTheLastThirtyPings)
{
    const Latency mixed = latencyOf({10, nullopt, 14, 11});
    EXPECT_THAT(mixed.average(), Optional(DoubleEq(35.0 / 3)));
    EXPECT_EQ(mixed.jitter(), 3.5);
    EXPECT_EQ(mixed.loss(), 0.25);
    EXPECT_EQ(Latency().loss(), 0);

    Latency fading = latencyOf({20});
    for (int i = 0; i < 29; ++i)
        fading.add(nullopt);
    EXPECT_EQ(fading.average(), 20);
    EXPECT_FALSE(fading.jitter());
    fading.add(nullopt);
    EXPECT_FALSE(fading.average());
    EXPECT_EQ(fading.loss(), 1);
}

TEST(Latency, TheVerdictBlamesTheNearestFault)
{
    const Latency lost = latencyOf({nullopt, nullopt, nullopt});
    const std::tuple<bool, Latency, Latency, const char *> cases[] = {
        {false, {}, lost, "Sin conexión"},
        {true, lost, latencyOf({1, 1}), "Midiendo…"},
        {true, lost, lost, "y el router"},
        {true, latencyOf({51, 51, 51}), latencyOf({60, 60, 60}), "y el router"},
        {true, latencyOf({nullopt, nullopt}), lost, "tu proveedor"},
        {true, {}, latencyOf({150, 150, 151}), "tu proveedor"},
        {true, latencyOf({50, 50, 50}), latencyOf({150, 150, 150, 150, 150, 150, 150, 150, 150, nullopt}),
         "La conexión va"},
    };
    for (const auto &[isOnline, gateway, internet, words] : cases)
        EXPECT_THAT(connectionVerdict(isOnline, gateway, internet).spanish, HasSubstr(words));
}
