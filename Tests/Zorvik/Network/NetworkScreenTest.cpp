#include "../Stage.h"
#include "Support/Network.h"
#include "Zorvik/Network/NetworkModel.h"
#include "ZorvikCore/Storage/Settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

/// The network screen, open on one of its tabs.
struct NetworkScreen : Stage {
    NetworkScreen(NetworkModel &model, const QString &tab)
        : Stage("Network/NetworkView.qml", {{"model", QVariant::fromValue(&model)}})
    {
        press(tab);
    }
};

} // namespace

TEST(NetworkModel, TheLimitWarnsOnceUntilItOrTheCycleChanges)
{
    const auto store = [](quint64 bytes) {
        DataUsage usage;
        usage.add({bytes - 1, 1}, QDate::currentDate());
        RecordFile file(DataUsage::defaultFile());
        usage.save(file);
    };
    const auto alertedCycle = [] { return Settings::standard().get<double>("networkAlertedCycle"); };

    store(4'999'999'999);
    NetworkModel().setLimitGB(5);
    NetworkModel().save();
    EXPECT_FALSE(alertedCycle());

    store(5'000'000'000);
    NetworkModel network;
    network.save();
    const auto first = alertedCycle();
    EXPECT_TRUE(first);

    network.setResetDay(2);
    network.save();
    EXPECT_THAT(alertedCycle(), AllOf(Ne(std::nullopt), Ne(first)));

    network.setLimitGB(0);
    network.save();
    EXPECT_FALSE(alertedCycle());
}

TEST_F(OnLan, TheSummaryFollowsTheNetworkAndStopsPingingWhenHidden)
{
    NetworkModel network;
    network.run();
    NetworkScreen screen(network, "Resumen");
    EXPECT_TRUE(screen.shows("Ethernet · Ethernet (eth0) ★"));
    screen.press("Mostrar en Mbps");
    EXPECT_TRUE(screen.shows("0.00 Mbps"));
    EXPECT_TRUE(eventually([&] { return network.gatewayLatency().average() && network.internetLatency().average(); }));

    // Watched, three samples span a whole round of pings.
    screen.press("Diagnóstico");
    const QSignalSpy samples(&network, &NetworkModel::sampled);
    ASSERT_TRUE(eventually([&] { return samples.count() >= 1; }));
    const QByteArray pings = Home::shell("grep Icmp: /proc/net/snmp");
    ASSERT_TRUE(eventually([&] { return samples.count() >= 4; }));
    EXPECT_EQ(Home::shell("grep Icmp: /proc/net/snmp"), pings);

    screen.press("Resumen");
    Home::shell("ip link set eth0 down");
    EXPECT_TRUE(eventually([&] { return screen.texts().count("Sin conexión") == 2; }));
    EXPECT_TRUE(eventually([&] { return network.interfaces()->count() == 0; }));
    screen.press("Consultar");
    EXPECT_TRUE(screen.shows("No se pudo obtener"));
}

TEST_F(OnLan, DevicesAreScannedOnTheFirstVisitAndKeepTheNamesGivenToThem)
{
    awaitAnnouncement();
    NetworkModel network;
    const NetworkScreen screen(network, "Dispositivos");
    EXPECT_TRUE(screen.shows("Buscando dispositivos…"));
    EXPECT_TRUE(screen.shows("Dispositivos en tu red: 3"));
    EXPECT_TRUE(screen.shows("-x <b>Sala</b>"));
    EXPECT_EQ(network.lan->devices()->rows().front().displayName(), "Tu router");

    screen.press("Cambiar nombre");
    EXPECT_TRUE(screen.shows("192.168.7.9 · 02:11:22:00:00:09"));
    ASSERT_TRUE(screen.window().activeFocusItem()->setProperty("text", " Tele "));
    screen.press("Guardar");
    screen.press("Apps");
    screen.press("Dispositivos");
    EXPECT_FALSE(network.lan->isScanning());
    EXPECT_TRUE(screen.shows("Tele"));

    // A model of a later launch adds to the stored names.
    DevicesModel().rename("10.0.0.1", "Otro");
    EXPECT_EQ(Settings::standard().get<QVariantMap>("deviceNames"),
              (QVariantMap{{"02:11:22:00:00:09", "Tele"}, {"10.0.0.1", "Otro"}}));
    network.lan->rename("02:11:22:00:00:09", " \n");
    EXPECT_TRUE(screen.shows("-x <b>Sala</b>"));
}

TEST_F(OnLan, DiagnosticsShowResultsAndFailures)
{
    NetworkModel network;
    const NetworkScreen screen(network, "Diagnóstico");
    network.diagnostics->setProperty("traceHost", "-f");
    EXPECT_TRUE(network.diagnostics->trace().isReady());
    EXPECT_THAT(screen.texts(), Not(Contains("Sin resultados.")));

    network.diagnostics->setProperty("traceHost", " zorvik.test\t");
    screen.press("Trazar");
    EXPECT_TRUE(screen.shows("1.1.1.1"));

    screen.press("Consultar");
    EXPECT_TRUE(screen.shows("Sin resultados."));
    network.diagnostics->setProperty("lookupHost", "zorvik.test ");
    network.diagnostics->setProperty("lookupType", "TXT");
    screen.press("Consultar");
    EXPECT_TRUE(screen.shows("TXT · TTL 300"));
    EXPECT_TRUE(screen.shows("\"two words\""));

    screen.press("Medir ahora");
    EXPECT_TRUE(screen.shows("No se pudo hacer la prueba."));
    screen.press("Vaciar caché de DNS");
    EXPECT_TRUE(screen.shows("No se pudo vaciar la caché."));
}

TEST(DiagnosticsModel, BarsAreScaledToTheSlowestHopAndMissingFiguresLeftOut)
{
    const auto share = [](double value) { return Field(&HopRow::share, value); };
    EXPECT_THAT(DiagnosticsModel::rowsOf({{1, "a", 10}, {2, {}, {}}, {3, "b", 40}}),
                ElementsAre(share(0.25), share(0), share(1)));
    EXPECT_THAT(DiagnosticsModel::rowsOf({{1, "a", 0.5}}), ElementsAre(share(0.5)));
    EXPECT_THAT(DiagnosticsModel::rowsOf(SpeedResult{250, 20.04, {}, 900}),
                ElementsAre(FieldsAre(_, "Bajada", "250.0 Mbps"), FieldsAre(_, "Subida", "20.0 Mbps"),
                            FieldsAre(_, "Respuesta con la red ocupada", "900 RPM")));
}

TEST_F(OnLan, AnOpenProgramKeepsItsPlaceWhileItsSocketsChange)
{
    Server server(R"(
clients = [socket.socket(type=socket.SOCK_DGRAM)]
clients[0].connect(("1.1.1.1", 53))
for _ in range(60):
    clients.append(socket.create_connection(("127.0.0.1", port)))
ready()
input()
clients.append(socket.create_connection(("127.0.0.1", port)))
ready()
input()
server.close()
for client in clients: client.close()
ready())");
    NetworkModel network;
    const NetworkScreen screen(network, "Apps");
    screen.press("dev server");
    EXPECT_TRUE(screen.shows("1.1.1.1 : 53"));
    screen.press("Buscar el nombre de las direcciones remotas (DNS)");
    EXPECT_TRUE(screen.shows("zorvik.test : 53"));
    EXPECT_TRUE(screen.shows("Internet"));

    auto *list = qobject_cast<QQuickItem *>(screen.find(QAccessible::List));
    ASSERT_TRUE(list);
    list->setProperty("contentY", 900);
    const int rows = list->property("count").toInt();
    server.proceed();
    EXPECT_TRUE(eventually([&] { return list->property("count") == rows + 1; }));
    EXPECT_EQ(list->property("contentY"), 900);

    server.proceed();
    EXPECT_TRUE(screen.shows("Sin conexiones visibles."));
}

TEST_F(OnLan, AServerIsClosedPolitelyAndOneThatIgnoresItByForce)
{
    NetworkModel network;
    Server polite;
    const NetworkScreen screen(network, "Puertos locales");
    ASSERT_TRUE(screen.shows(polite.port()));
    screen.press("Copiar URL");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "http://localhost:" + polite.port());

    screen.press("Cerrar");
    EXPECT_TRUE(screen.shows("dev server usa el puerto " + polite.port() + ". Perderás lo que no haya guardado."));
    EXPECT_TRUE(polite.isRunning());
    screen.press("Cerrar");
    EXPECT_TRUE(screen.shows("Programa cerrado."));
    EXPECT_FALSE(polite.isRunning());
    EXPECT_TRUE(screen.shows("No hay puertos abiertos"));

    Server deaf("signal.signal(signal.SIGTERM, signal.SIG_IGN)\nready()");
    screen.press("Cerrar");
    EXPECT_TRUE(screen.shows("¿Cerrar este programa?"));
    screen.press("Cerrar");
    EXPECT_TRUE(screen.shows("El programa sigue abierto"));
    EXPECT_TRUE(deaf.isRunning());
    screen.press("Forzar el cierre");
    EXPECT_TRUE(screen.shows("Programa cerrado."));
    EXPECT_FALSE(deaf.isRunning());

    {
        const Server gone;
        ASSERT_TRUE(screen.shows(gone.port()));
        screen.press("Cerrar");
    }
    screen.press("Cerrar");
    EXPECT_TRUE(screen.shows("No se pudo cerrar el programa."));
}
