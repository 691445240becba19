#include "../Stage.h"
#include "Support/Testing.h"
#include "Zorvik/Monitoring/OptimizerModel.h"
#include "Zorvik/Monitoring/StatusModel.h"

#include <QQuickItem>
#include <QSemaphore>

namespace {

/// What the items below `item` really draw as text, once any markup has been read.
QStringList drawnTexts(QQuickItem *item)
{
    QStringList texts;
    if (QString text; item->isVisible() && item->inherits("QQuickTextEdit")) {
        QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0),
                                  Q_ARG(int, item->property("length").toInt()));
        texts << text.replace(QChar::ParagraphSeparator, u'\n');
    }
    for (QQuickItem *child : item->childItems())
        texts << drawnTexts(child);
    return texts;
}

/// Whether each bar below `item` fills any of itself.
QList<bool> fills(QQuickItem *item)
{
    QList<bool> filled;
    if (QString(item->metaObject()->className()).startsWith("NeonTrack"))
        filled << item->childItems().first()->isVisible();
    for (QQuickItem *child : item->childItems())
        filled << fills(child);
    return filled;
}

} // namespace

TEST(StatusModel, CallsABatteryHealthyOnlyWhenItsCapacityIsKnown)
{
    const auto card = [](std::optional<qint64> capacity) {
        const ShownBattery battery{.health = {.maximumCapacity = capacity}};
        return std::tuple(battery.capacity(), battery.isWorn(), battery.note());
    };
    EXPECT_THAT(card(80), FieldsAre("80 %", false, "Tu batería está en buen estado."));
    EXPECT_THAT(card(79), FieldsAre("79 %", true, "La batería está desgastada. Conviene revisarla."));
    EXPECT_THAT(card({}), FieldsAre("—", false, "Sin datos"));
}

TEST(StatusModel, TruncatesItsFiguresAndTranslatesOnlyAGoodVerdict)
{
    ShownHardware hardware{{.system = "OS", .uptime = 97'199s, .diskTotal = 1000, .diskFree = 1}};
    EXPECT_EQ(hardware.diskPercent(), "99 %");
    EXPECT_EQ(hardware.footer(), "OS · Encendida hace 1 días y 2 horas");
    EXPECT_EQ(hardware.diskHealth(), "Sin datos");
    hardware.diskStatus = "Verified";
    EXPECT_EQ(hardware.diskHealth(), "Correcta");
    hardware.diskStatus = "Failing";
    EXPECT_EQ(hardware.diskHealth(), "Failing");
}

TEST(MonitorView, WaitsForARealSampleAndStopsItsLoopsWhenHidden)
{
    const Stage stage("Monitoring/MonitorView.qml", {});
    QQuickItem *view = stage.window().contentItem()->childItems().last();
    const auto loops = view->property("model").value<QObject *>()->findChildren<Loop *>();
    EXPECT_FALSE(stage.texts().contains("Ahora mismo"));

    EXPECT_TRUE(stage.shows("Ahora mismo"));
    EXPECT_THAT(stage.texts().filter("% CPU"), SizeIs(AllOf(Ge(1), Le(8))));
    EXPECT_THAT(loops, AllOf(SizeIs(2), Each(Property(&Loop::isRunning, true))));

    stage.window().hide();
    EXPECT_THAT(loops, Each(Property(&Loop::isRunning, false)));
}

TEST(OptimizerView, WithoutTheModelTheActionsAreShownAsPlainText)
{
    const QString name = "[click](http:x) **b** <i>";
    std::atomic<double> cpu = 95;
    OptimizerModel model(nullptr, [&] { return SystemSnapshot{.uptime = days(8), .processes = {{1, cpu, 1, name}}}; });
    const Stage stage("Monitoring/OptimizerView.qml", {{"model", QVariant::fromValue(&model)}});
    EXPECT_TRUE(stage.shows(name + " está usando 95% de CPU."));
    EXPECT_FALSE(stage.texts().contains("Cerrar"));

    stage.press("Analizar con IA");
    EXPECT_TRUE(stage.shows("La IA no está disponible en este momento."));
    const QString advice = "• Reinicia la Mac: lleva 8 días encendida.\n• El proceso " + name
        + " está usando mucho procesador. No lo cierres a la fuerza; si sigue así, reinicia la Mac.";
    EXPECT_THAT(drawnTexts(stage.window().contentItem()), ElementsAre(advice));

    cpu = 0;
    const QmlTask refresh = model.refresh();
    ASSERT_TRUE(eventually([&] { return refresh.isReady(); }));
    EXPECT_THAT(model.findings(), SizeIs(1));
    EXPECT_EQ(model.advice(), advice);
}

TEST(OptimizerView, AGaugeOfNothingInUseOrOfAnUnknownWholeIsEmpty)
{
    OptimizerModel model(nullptr, [] { return SystemSnapshot{.totalMemory = 4, .usedMemory = 1}; });
    const Stage stage("Monitoring/OptimizerView.qml", {{"model", QVariant::fromValue(&model)}});
    ASSERT_TRUE(stage.shows("Disco usado"));
    EXPECT_TRUE(eventually([&] { return fills(stage.window().contentItem()) == QList{true, false}; }));
}

TEST(OptimizerModel, AReaderThatHangsHoldsNothingUpAndItsLateAnswerIsDropped)
{
    QSemaphore release;
    std::atomic<int> readings = 0;
    OptimizerModel model(nullptr, [&] {
        const int number = ++readings;
        if (number == 1)
            release.acquire();
        return SystemSnapshot{.totalMemory = number};
    });
    const QmlTask hanging = model.refresh();
    ASSERT_TRUE(eventually([&] { return readings == 1; }));

    model.analyze();
    EXPECT_TRUE(eventually([&] { return !model.isThinking(); }));
    EXPECT_EQ(model.advice(), "Tu Mac está en buen estado. No necesitas hacer nada ahora.");
    EXPECT_EQ(model.error(), "");

    release.release();
    ASSERT_TRUE(eventually([&] { return hanging.isReady(); }));
    EXPECT_EQ(model.totalMemory(), 2);
}
