#include "ZorvikCore/Network/NetworkProcesses.h"

#include "Support/Network.h"
#include "ZorvikCore/Network/AppTraffic.h"

#include <sys/resource.h>
#include <unistd.h>

using namespace NetworkProcesses;
using std::nullopt;

namespace {

template <typename Row>
std::vector<Row> of(const Server &server, std::vector<Row> rows)
{
    std::erase_if(rows, [&server](const Row &row) { return row.pid != server.pid(); });
    return rows;
}

Connection portOf(const Server &server)
{
    return listeningPorts(of(server, connections())).at(0);
}

} // namespace

TEST(NetworkProcesses, ParsersSkipWhatIsMalformedOrRepeated)
{
    EXPECT_THAT(parseTraffic(",bytes_in,bytes_out,\na.b (c).812,10,20,\nkernel_task,5,6\napp.12a,1,2\napp.12,,2\n"),
                ElementsAre(FieldsAre(812, "a.b (c)", 10, 20)));

    const auto sockets = parseConnections("p512\ncBig\\x20Sync\nu501\n"
                                          "f7\nPTCP\nn*:8080\nTST=LISTEN\nTQR=0\nf8\nPTCP\nn*:8080\nTST=LISTEN\n"
                                          "f9\nPTCP\nn[::]:8080\nTST=LISTEN\nf10\nPTCP\nn*:22\nTST=LISTEN\n"
                                          "f11\nPUDP\nn[::1]:631->[fe80::1%en0]:5353\nf12\nnnocolon\n"
                                          "px\nf3\nPTCP\nn*:1\n");
    ASSERT_THAT(sockets, SizeIs(4));
    EXPECT_EQ(sockets[0].id(), "512 TCP *:8080 : LISTEN");
    EXPECT_THAT(sockets[3], FieldsAre(512, "Big Sync", 501, "UDP", "::1", "631", "fe80::1%en0", "5353", ""));
    EXPECT_THAT(listeningPorts(sockets), ElementsAre(sockets[2], sockets[0]));
}

TEST(NetworkProcesses, AddressesHaveAScope)
{
    const std::pair<AddressScope, QStringList> cases[] = {
        {AddressScope::ThisMac, {"127.0.0.1", "::1", "LOCALHOST"}},
        {AddressScope::LocalNetwork,
         {"10.1.2.3", "172.31.0.1", "192.168.0.10", "169.254.1.1", "fe80::1%en0", "fd12::1"}},
        {AddressScope::Multicast, {"224.0.0.251", "239.255.255.250", "ff02::fb"}},
        {AddressScope::Internet, {"172.32.0.1", "169.1.1.1", "240.0.0.1", "2001:db8::1", "*"}},
    };
    for (const auto &[scope, addresses] : cases)
        EXPECT_THAT(addresses, Each(ResultOf(scopeOf, scope)));
}

TEST(NetworkProcesses, ListsRealSocketsAndTotalsThatOutliveThem)
{
    Server server(R"(
udp = socket.socket(type=socket.SOCK_DGRAM)
client = socket.socket(socket.AF_INET6)
client.connect(("::ffff:127.0.0.1", port))
udp.bind(("", port))
peer = server.accept()[0]
def exchange():
    client.sendall(bytes(50_000))
    peer.recv(50_000, socket.MSG_WAITALL)
    ready()
    input()
exchange()
exchange()
client.close()
peer.close()
ready())",
                  "a server, with\np1 a long name");
    const QString name = "a server, with p1 a long name";
    const QString port = server.port();
    EXPECT_THAT(
        of(server, connections()),
        ElementsAre(FieldsAre(server.pid(), name, getuid(), "TCP", "127.0.0.1", port, nullopt, nullopt, "LISTEN"),
                    FieldsAre(_, name, _, "UDP", "*", port, nullopt, nullopt, ""),
                    FieldsAre(_, name, _, "TCP", "127.0.0.1", _, "127.0.0.1", port, "ESTABLISHED"),
                    FieldsAre(_, name, _, "TCP", "127.0.0.1", port, "127.0.0.1", _, "ESTABLISHED")));

    const auto moved = [&server](quint64 bytes) {
        const ProcessTraffic total = of(server, traffic()).at(0);
        return total.received == bytes && total.sent / 10 == bytes / 10; // The handshake counts as a byte.
    };
    EXPECT_TRUE(eventually([&] { return moved(50'000); }));
    server.proceed();
    EXPECT_TRUE(eventually([&] { return moved(100'000); }));
    server.proceed();
    EXPECT_TRUE(moved(100'000));
}

TEST(NetworkProcesses, OnlyTheUsersOwnProgramsMayBeClosed)
{
    const Path app = "/opt/app/bin/app";
    EXPECT_TRUE(canTerminate(4'000'000, getuid(), app));
    EXPECT_FALSE(canTerminate(1, getuid(), app));
    EXPECT_FALSE(canTerminate(getpid(), getuid(), app));
    EXPECT_FALSE(canTerminate(4'000'000, getuid() + 1, app));
    EXPECT_FALSE(canTerminate(4'000'000, getuid(), nullopt));
    for (const char *system : {"/System/Library/a", "/usr/sbin/a", "/usr/bin/a", "/usr/lib/systemd/systemd"})
        EXPECT_FALSE(canTerminate(4'000'000, getuid(), system)) << system;
}

TEST(NetworkProcesses, APortThatChangedHandsGetsNoSignal)
{
    Server first("ready()\ninput()\nserver.close()\nready()");
    const Connection listed = portOf(first);
    first.proceed();
    Server second("server = socket.create_server(('127.0.0.1', " + first.port().toLatin1() + "))\nready()");

    EXPECT_EQ(isStillListening(listed), false);
    EXPECT_FALSE(terminate(listed, true));
    EXPECT_TRUE(first.isRunning());
    EXPECT_TRUE(second.isRunning());

    EXPECT_TRUE(terminate(portOf(second), false));
    EXPECT_TRUE(eventually([&] { return !second.isRunning(); }));
}

TEST(NetworkProcesses, AFailedReadingIsNotAClosedPort)
{
    const Server server;
    const Connection listed = portOf(server);
    EXPECT_EQ(isStillListening(listed), true);

    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const rlimit none{0, descriptors.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    const auto answer = isStillListening(listed);
    setrlimit(RLIMIT_NOFILE, &descriptors);
    EXPECT_EQ(answer, nullopt);
}

TEST(AppTraffic, RatesComeFromTwoReadingsOfTheSameProgram)
{
    const Date start = Home::now();
    AppTraffic apps;
    EXPECT_THAT(apps.update({{1, "idle", 0, 0}, {2, "old", 5, 5}, {3, "busy", 100, 100}, {4, "reset", 9, 9}}, start),
                ElementsAre(FieldsAre(2, "old", 0, 0, 0), FieldsAre(3, "busy", 0, 0, 0), FieldsAre(4, _, 0, 0, 0)));

    EXPECT_THAT(apps.update({{2, "new", 900, 900}, {3, "busy", 2'000'100, 400'100}, {4, "reset", 1, 1}}, start + 2s),
                ElementsAre(FieldsAre(3, "busy", 1'000'000, 200'000, 2'400'000), FieldsAre(2, "new", 0, 0, 0),
                            FieldsAre(4, _, 0, 0, 0)));

    apps.restart();
    EXPECT_THAT(apps.update({{2, "new", 999, 999}, {3, "busy", 9'000'000, 9'000'000}}, start + 9s),
                ElementsAre(FieldsAre(3, "busy", 0, 0, 2'400'000), FieldsAre(2, "new", 0, 0, 0)));
}
