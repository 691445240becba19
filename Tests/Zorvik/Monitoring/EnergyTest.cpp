#include "../Stage.h"
#include "../Theme/Frame.h"
#include "Support/Testing.h"
#include "Zorvik/Monitoring/EnergyChart.h"
#include "Zorvik/Monitoring/EnergyHistory.h"
#include "ZorvikCore/Storage/Json.h"

#include <QPainter>

namespace {

void setBattery(const QByteArray &status, int watts)
{
    const Path battery = "sys/class/power_supply/BAT0";
    Home::write(battery / "type", "Battery");
    Home::write(battery / "capacity", "50");
    Home::write(battery / "status", status);
    Home::write(battery / "power_now", QByteArray::number(watts * 1'000'000));
}

/// A model whose clocks the test moves.
struct Meter {
    EnergyModel model{Settings::standard(), Home::path()};
    EnergyModel::Moment now{.date = Dates::reference};

    void tick(std::chrono::seconds awake = 30s, std::chrono::seconds suspended = 0s)
    {
        now = {now.date + awake + suspended, now.awake + awake};
        const auto task = model.tick(now);
        ASSERT_TRUE(eventually([&] { return task.isReady(); }));
    }
};

/// Days by their age, with their kilowatt-hours and seconds measured.
void store(std::initializer_list<std::tuple<int, double, int>> days)
{
    QJsonArray stored;
    for (const auto &[age, kWh, measured] : days) {
        const Date date = Dates::fromDateTime(QDate::currentDate().addDays(-age).startOfDay());
        stored.append(QJsonObject{{"date", Json::from(date)}, {"kWh", kWh}, {"measured", measured}});
    }
    Settings::standard().set("energyLog", Json::serialize(QJsonObject{{"days", stored}}));
}

auto holds(double wattSeconds, std::chrono::seconds measured)
{
    return ElementsAre(FieldsAre(Dates::reference, DoubleEq(wattSeconds / 3'600'000), measured));
}

} // namespace

TEST(EnergyModel, CreditsTheTimeAwakeOnBatteryWithTheReadingAtItsStart)
{
    Meter meter;
    meter.tick();
    setBattery("Discharging", 10);
    meter.tick();
    EXPECT_EQ(meter.model.watts(), 10);
    EXPECT_FALSE(Settings::standard().get<QByteArray>("energyLog"));

    setBattery("Discharging", 20);
    meter.tick();
    EXPECT_THAT(meter.model.log().days(), holds(300, 30s));
    meter.tick(30s, 1h);
    EXPECT_THAT(meter.model.log().days(), holds(300, 30s));

    setBattery("Charging", 45);
    meter.tick(30s, 2min);
    meter.tick();
    EXPECT_FALSE(meter.model.watts());
    EXPECT_THAT(EnergyModel().log().days(), holds(900, 60s));
}

TEST(EnergyModel, SetsADamagedLogAsideBeforeStoringANewOne)
{
    Settings::standard().set("energyLog", QByteArray(R"({"days":[{"date":0,)"));
    setBattery("Discharging", 10);
    Meter meter;
    meter.tick();
    meter.tick();

    EXPECT_THAT(EnergyModel().log().days(), holds(300, 30s));
    EXPECT_EQ(Settings::standard().get<QByteArray>("energyLog.damaged"), R"({"days":[{"date":0,)");
}

TEST(EnergyView, ThePeriodChangesTheDaysButNotTheTotals)
{
    store({{364, 5.0, 3600}, {29, 0.1, 3599}, {7, 1.0, 60}, {3, 0.0999, 59}});
    EnergyModel model;
    const Stage stage("Monitoring/EnergyView.qml", {{"model", QVariant::fromValue(&model)}});
    const auto totals = IsSupersetOf({"No disponible en este equipo", "0,0000 kWh", "0,0999 kWh", "1,20 kWh"});

    EXPECT_THAT(stage.texts(), totals);
    EXPECT_THAT(stage.texts().filter("medido"), ElementsAre("0,0999 kWh · medido: menos de 1 min"));

    stage.press("1 año");
    EXPECT_THAT(stage.texts(), totals);
    EXPECT_THAT(stage.texts().filter("medido"),
                ElementsAre(_, "1,00 kWh · medido: 1 min", "0,10 kWh · medido: 59 min", "5,00 kWh · medido: 1,0 h"));

    EnergyHistory history;
    history.setModel(&model);
    EXPECT_THAT(history.property("bars").value<QList<double>>(), ElementsAre(0, 0, 0, 0.0999, 0, 0, 0));
}

TEST(EnergyView, TheFigureIsGroupedAndRoundedAsTheLocaleWritesIt)
{
    struct Case {
        double kWh;
        const char *spanish;
        const char *english;
    };
    const Case cases[] = {
        {0, "0,0000 kWh", "0.0000 kWh"},
        {0.0999, "0,0999 kWh", "0.0999 kWh"},
        {0.125, "0,12 kWh", "0.12 kWh"},
        {1000.125, "1000,12 kWh", "1,000.12 kWh"},
        {12'345.678, "12.345,68 kWh", "12,345.68 kWh"},
        {1'234'567.891, "1.234.567,89 kWh", "1,234,567.89 kWh"},
    };
    for (const auto language : {L10n::Language::Spanish, L10n::Language::English}) {
        L10n::setLanguage(language);
        for (const Case &energy : cases)
            EXPECT_EQ(formatEnergy(energy.kWh), language == L10n::Language::Spanish ? energy.spanish : energy.english);
    }
}

TEST(EnergyView, TheChartDrawsEveryMarkWithinItself)
{
    // The scale's widest marks, and the screen's width in a window of 1180 and of 860 points, beside the sidebar.
    for (const double tallest : {0.00015, 12'345.0}) {
        store({{0, tallest, 30}});
        EnergyModel model;
        const Stage stage("Monitoring/EnergyView.qml", {{"model", QVariant::fromValue(&model)}});
        auto *chart = stage.view().findChild<EnergyChart *>();
        ASSERT_TRUE(chart);
        for (const int width : {930, 610}) {
            stage.view().setWidth(width);
            for (const QString period : {"7 días", "30 días", "1 año"}) {
                stage.press(period);
                frameOf(stage.window());

                // Painted with room around it, where nothing may land: the screen would cut it off.
                constexpr int room = 40;
                QImage picture(chart->size().toSize() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                painter.translate(room, room);
                chart->paint(&painter);
                painter.end();

                const QRectF bounds(QPointF(room, room), chart->size());
                std::array<int, 2> inked{};
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x) {
                        if (qAlpha(picture.pixel(x, y)) > 0)
                            ++inked[bounds.contains(QPointF(x + 0.5, y + 0.5)) ? 0 : 1];
                    }
                }
                EXPECT_GT(inked[0], 0);
                EXPECT_EQ(inked[1], 0) << tallest << " kWh, " << width << " wide, " << period.toStdString();
            }
        }
    }
}
