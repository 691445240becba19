#include "ZorvikCore/Contacts/Direct/LoopbackServer.h"

#include "Support/LoopbackProvider.h"
#include "Support/Testing.h"

#include <QTcpSocket>

TEST(LoopbackServer, HeedsOnlyARequestWithItsState)
{
    const std::pair<QByteArray, std::optional<LoopbackServer::Result>> cases[] = {
        {"GET  /any?code=4%2Fa%26b&state=S&code=x HTTP/1.1", "4/a&b"},
        {"GET /?state=S&code=", ""},
        {"GET /?state=S&code&error=access_denied", std::unexpected("access_denied")},
        {"GET /?state=S&error=x&error_description=Dijo%20que%20no", std::unexpected("Dijo que no")},
        {"GET /?state=S", std::unexpected("OAuth")},
        {"GET /?state=s&state=S&code=x", std::nullopt},
        {"GET /?code=x", std::nullopt},
        {"POST /?state=S&code=x", std::nullopt},
        {"GET", std::nullopt},
    };
    for (const auto &[line, result] : cases)
        EXPECT_EQ(LoopbackServer::parse(line, "S"), result) << line.toStdString();
}

TEST(LoopbackServer, WaitsOnLoopbackForTheFirstAnswer)
{
    LoopbackServer server("S");
    const quint16 port = server.start().value();
    const QString address = "http://localhost:" + QString::number(port);
    EXPECT_THAT(Home::shell("ss -Hltn sport " + QByteArray::number(port)).toStdString(), HasSubstr(" 127.0.0.1:"));

    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(idle.waitForConnected());
    EXPECT_THAT(browse(address + "/?state=other&code=stolen").toStdString(), EndsWith("padding:40px'>"));
    EXPECT_EQ(server.code(1ms, {}), std::unexpected("Se acabó el tiempo para iniciar sesión."));

    EXPECT_THAT(browse(address + "/?state=S&code=first").toStdString(), EndsWith("pestaña y volver a Zorvik."));
    EXPECT_THAT(browse(address + "/?state=S&error=late").toStdString(), EndsWith("sesión. Vuelve a Zorvik."));
    EXPECT_EQ(server.code(1min, {}), "first");
}
