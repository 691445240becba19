#include "ZorvikCore/Network/NetworkDetails.h"

#include "Support/Network.h"
#include "ZorvikPlatform/Resolver.h"
#include "ZorvikPlatform/Routes.h"

using enum NetworkInterface::Kind;

TEST_F(OnLan, DetailsListActiveInterfacesWithThePrimaryFirst)
{
    Home::shell(R"(ip -batch - <<END
link add name en10 up type veth peer name en2
link add name wlan0 up type veth peer name linklocal
link add name enUnplugged up type veth peer name off
link set en2 up
link set linklocal up
address add 10.0.10.1/8 dev en10
address add 2001:db8::2/64 dev en2 nodad
address add 10.1.0.1/24 dev wlan0
address add 10.2.0.1 peer 10.2.0.2/32 dev wlan0
address add 10.3.0.1/24 dev enUnplugged
route add default via 10.0.0.1 metric 600
END)");
    ASSERT_TRUE(eventually([] { return NetworkDetails::read().interfaces.size() == 4; }));
    const NetworkDetails details = NetworkDetails::read();
    EXPECT_THAT(
        details.interfaces,
        ElementsAre(FieldsAre("eth0", "Ethernet", Ethernet, "192.168.7.20", "255.255.255.0", IsEmpty(), true),
                    FieldsAre("en2", _, Ethernet, std::nullopt, std::nullopt, ElementsAre("2001:db8::2"), false),
                    FieldsAre("en10", _, Ethernet, "10.0.10.1", "255.0.0.0", IsEmpty(), false),
                    FieldsAre("wlan0", "Wi-Fi", Wifi, "10.2.0.1", "255.255.255.255", IsEmpty(), false)));
    EXPECT_EQ(details.router, "192.168.7.1");
    EXPECT_THAT(details.dns, ElementsAre("192.168.7.1"));
    EXPECT_FALSE(details.wifi);
}

TEST_F(OnLan, ThePathFollowsTheCableAndKnowsAMobileLink)
{
    NetworkPath path = Routes::path();
    const PathMonitor monitor([&path] { path = Routes::path(); });
    EXPECT_THAT(path, FieldsAre(true, false));

    Home::shell("nsenter --net=/run/netns/router ip link set port0 down");
    EXPECT_TRUE(eventually([&path] { return !path.isUsable; }));

    Home::shell("ip link add name wwan0 up type veth peer name tower; ip link set tower up;"
                "ip -6 route add default dev wwan0");
    EXPECT_TRUE(eventually([&path] { return path.isUsable && path.isExpensive; }));
}

TEST(NetworkDetails, KindsGoByTunnelThenDriverThenName)
{
    Home::link("sys/class/net/enx02/device/driver", Home::folder("sys/bus/usb/drivers/ipheth"));
    Home::link("sys/class/net/thunderbolt0/device/driver", Home::folder("sys/bus/drivers/thunderbolt-net"));
    const auto kindOf = [](const Link &link) {
        return NetworkDetails::kind(link, Links::displayName(link.name, Home::path("sys")));
    };
    EXPECT_EQ(kindOf({.name = "enx02", .isAdapter = true}), Hotspot);
    EXPECT_EQ(kindOf({.name = "thunderbolt0"}), Thunderbolt);
    EXPECT_EQ(kindOf({.name = "wlvpn", .isTunnel = true}), Vpn);
    EXPECT_EQ(kindOf({.name = "ppp0"}), Vpn);
    EXPECT_EQ(kindOf({.name = "docker0"}), Other);
    EXPECT_TRUE(Links::isMetered("enx02", Home::path("sys")));
}

TEST(NetworkDetails, NameServersAreThoseBehindTheLocalCache)
{
    Home::write("etc/resolv.conf", "# nameserver 9.9.9.9\nnameserver 127.0.0.53\n");
    EXPECT_THAT(Resolver::nameServers(Home::path()), ElementsAre("127.0.0.53"));
    Home::write("run/systemd/resolve/resolv.conf", "nameserver 10.0.0.1 # home\nsearch lan\nnameserver\tfd00::1");
    EXPECT_THAT(Resolver::nameServers(Home::path()), ElementsAre("10.0.0.1", "fd00::1"));
}

TEST(NetworkDetails, WiFiChannelsOfEachBand)
{
    for (const auto &[megahertz, channel] : {std::pair(2437, 6), {2484, 14}, {5180, 36}, {5955, 1}})
        EXPECT_EQ(WiFi::channelAt(megahertz), channel);
    EXPECT_FALSE(WiFi::channelAt(900));
}

TEST(NetworkDetails, ThePublicAddressMustBeAnAddress)
{
    const WebServer web(R"({
        "/4": lambda _: (200, "203.0.113.7\n"), "/6": lambda _: (200, "2001:db8::1"), "/word": lambda _: (200, "error"),
        "/short": lambda _: (200, "404"), "/busy": lambda _: (429, "203.0.113.7")})");
    EXPECT_EQ(NetworkDetails::publicIP(web.url("/4")), "203.0.113.7");
    EXPECT_EQ(NetworkDetails::publicIP(web.url("/6")), "2001:db8::1");
    for (const char *path : {"/word", "/short", "/busy"})
        EXPECT_FALSE(NetworkDetails::publicIP(web.url(path))) << path;
}
