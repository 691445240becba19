#include "ZorvikCore/Network/NetworkDevices.h"

#include "Support/Network.h"
#include "ZorvikCore/Network/Sweep.h"

using namespace NetworkDevices;
using enum LANDevice::Kind;
using std::nullopt;

TEST(NetworkDevices, TheSweepStaysWithinTheNearest254Hosts)
{
    const auto spans = [](int count, const char *first, const char *last) {
        return AllOf(SizeIs(count), Contains(first), Contains(last));
    };
    for (const char *wide : {"255.255.255.0", "255.255.0.0", "nonsense"})
        EXPECT_THAT(hosts("192.168.1.20", wide), spans(254, "192.168.1.1", "192.168.1.254"));
    EXPECT_THAT(hosts("192.168.1.200", "255.255.255.128"), spans(126, "192.168.1.129", "192.168.1.254"));
    EXPECT_THAT(hosts("10.0.0.5", "255.255.255.252"), ElementsAre("10.0.0.5", "10.0.0.6"));
    EXPECT_THAT(hosts("10.0.0.5", "255.255.255.254"), IsEmpty());
    EXPECT_THAT(hosts("10.0.0.5", "255.255.255.255"), IsEmpty());
    EXPECT_THAT(hosts("192.168.1.300", nullopt), IsEmpty());
}

TEST(NetworkDevices, EchoMessages)
{
    EXPECT_EQ(echoRequest(261).toHex(), "0800f6fa00000105");
    EXPECT_FALSE(isEchoReply(echoRequest(261)));
    EXPECT_TRUE(isEchoReply('\x45' + QByteArray(27, '\0')));
    EXPECT_FALSE(isEchoReply('\x45' + QByteArray(26, '\0')));
}

TEST(NetworkDevices, ParsesTheToolsListings)
{
    EXPECT_THAT(parseARP("? (192.168.1.1) at 0:11:22:a:b:c on en0 ifscope [ethernet]\n"
                         "? (192.168.1.2) at (incomplete) on en0\n? (192.168.1.3) at a:b:c:d:e on en0\n"
                         "? (192.168.1.255) at ff:ff:ff:ff:ff:ff on en0\n? (224.0.0.251) at 1:0:5e:0:0:fb on en0\n"),
                ElementsAre(FieldsAre("192.168.1.1", "00:11:22:0A:0B:0C")));

    EXPECT_THAT(
        parseBrowse("Browsing for _smb._tcp.local.\n1:02  Add  3  4 local.  _smb._tcp.  Living Room\n"
                    "1:02  Add  2  5 local.  _smb._tcp.  Living Room\n1:03  Rmv  0  4 local.  _smb._tcp.  Old\n",
                    "_smb._tcp"),
        ElementsAre("Living Room"));

    EXPECT_THAT(parseResolve("Lookup x\nx can be reached at Room.local.:7000 (interface 4)\n"
                             R"( fn=Sala\ de\ estar md=old =abc empty= md=a=b)"),
                Optional(FieldsAre("Room.local.", QHash<QString, QString>{{"fn", "Sala de estar"}, {"md", "a=b"}})));
    EXPECT_FALSE(parseResolve("Lookup x\n"));
}

TEST(NetworkDevices, NamesAndKindsAreMadeReadable)
{
    EXPECT_EQ(readable("0A1B2C3D4E5F@Sala", "h.local.", "_raop._tcp"), "Sala");
    EXPECT_EQ(readable("0A1B2C3D4E5F@Sala", "h.local.", "_airplay._tcp"), "0A1B2C3D4E5F@Sala");
    EXPECT_EQ(readable("0A1B2C3D4E5F", "Office-Printer.local.", "_ipp._tcp"), "Office-Printer");
    EXPECT_EQ(readable("0A1B2C3D4E5F", "AABBCCDDEEFF00.local.", "_ipp._tcp"), "0A1B2C3D4E5F");
    EXPECT_EQ(readable("SpotifyConnect-2", "kitchen.local.", "_spotify-connect._tcp"), "kitchen");

    const std::tuple<const char *, const char *, const char *, LANDevice::Kind> cases[] = {
        {"_ipp._tcp", "iPhone", "", Printer},    {"_raop._tcp", "Ana's iPhone", "", Phone},
        {"_raop._tcp", "", "Mac14,2", Computer}, {"_googlecast._tcp", "", "AudioAccessory5,1", Speaker},
        {"_raop._tcp", "Sala TV", "", Tv},       {"_raop._tcp", "Sala", "", Speaker},
        {"_smb._tcp", "", "", Computer},         {"_airplay._tcp", "", "", Unknown},
    };
    for (const auto &[service, name, model, expected] : cases)
        EXPECT_EQ(kind({service}, name, model), expected) << service << name << model;
}

TEST(NetworkDevices, MergesByHardwareAddressAndPutsTheKnownFirst)
{
    const auto devices = merge({{"10.0.0.2", {}},
                                {"10.0.0.100", "DA:00"},
                                {"10.0.0.101", "DA:00"},
                                {"10.0.0.9", {}},
                                {"10.0.0.20", {}},
                                {"10.0.0.254", {}}},
                               {{"10.0.0.100", "_raop._tcp", "second", "M1"},
                                {"10.0.0.100", "_airplay._tcp", "first", {}},
                                {"10.0.0.9", "_ipp._tcp", "printer", {}},
                                {"10.0.0.20", "_smb._tcp", "announced", {}},
                                {"10.0.0.254", "_smb._tcp", "box", {}}},
                               "10.0.0.254", "10.0.0.20", "mine");
    EXPECT_THAT(devices,
                ElementsAre(FieldsAre("10.0.0.254", _, "box", _, Router), FieldsAre("10.0.0.20", _, "mine", _, ThisMac),
                            FieldsAre("10.0.0.9", _, "printer", _, Printer),
                            FieldsAre("10.0.0.100", "DA:00", "first", "M1", Speaker),
                            FieldsAre("10.0.0.2", nullopt, nullopt, nullopt, Unknown)));
    EXPECT_TRUE(devices[3].hasPrivateAddress());
}

TEST_F(OnLan, AScanFindsEveryHostAndShowsNamesAsAnnounced)
{
    Home::shell("ip neighbour flush all; ip neighbour add 169.254.3.4 lladdr 00:11:22:00:03:04 dev eth0;"
                "nsenter --net=/run/netns/router ip address add 192.168.7.2/24 dev lan;"
                "ip route replace default via 192.168.7.2");
    awaitAnnouncement();
    EXPECT_THAT(scan(NetworkDetails::read()),
                ElementsAre(FieldsAre("192.168.7.2", "00:11:22:00:00:01", nullopt, nullopt, Router),
                            FieldsAre("192.168.7.20", "00:11:22:00:00:20", Ne(nullopt), nullopt, ThisMac),
                            FieldsAre("192.168.7.9", "02:11:22:00:00:09", "-x <b>Sala</b>", "Modelo 4K", Tv)));
    EXPECT_THAT(scan({}), IsEmpty());
}

TEST_F(OnLan, HostsAnswerTheSweepWhereEchoSocketsAreAllowed)
{
    Home::shell("echo $(id -g) $(id -g) > /proc/sys/net/ipv4/ping_group_range");
    EXPECT_THAT(ping(hosts("192.168.7.20", nullopt)),
                UnorderedElementsAre("192.168.7.1", "192.168.7.9", "192.168.7.20"));
}
