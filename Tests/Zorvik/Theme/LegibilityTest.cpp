#include "../Stage.h"
#include "Frame.h"
#include "Support/Testing.h"
#include "Zorvik/Contacts/ContactRows.h"
#include "Zorvik/Junk/FileListModel.h"
#include "Zorvik/Shell/Section.h"
#include "Zorvik/Support/ShownItem.h"
#include "Zorvik/Theme/Neon.h"

#include <QTest>

// What a person sees, read from the pixels: every text and symbol stands out from what lies around it, and each
// advice has a colour of its own. Names and properties can all be right while the screen shows an empty pill.

namespace {

/// Where the pointer or the keyboard leaves the control before the picture is taken.
enum class State { Resting, Hovered, Pressed, Focused };

struct Subject {
    const char *what;
    QString file;
    QVariantMap properties;
    State state = State::Resting;
    /// A row's or a screen's size; a control keeps its natural size.
    int width = 0;
    int height = 0;
};

/// The relative luminance of a colour on the screen, 0 for black and 1 for white.
double luminance(QColor colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// From 1, for two equal colours, to 21, for black on white.
double contrast(QColor a, QColor b)
{
    // The list form returns values: the pair form would hold references to the two temporaries.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

/// One text or symbol as drawn.
struct Ink {
    QString what;
    /// Of its most distinct pixel against what lies behind it.
    double contrast = 1;
    QColor colour;
    /// On a control that is disabled, which is meant to recede.
    bool isDimmed = false;
};

/// The commonest colour of the thin band just around the rectangle: what the text or symbol stands on.
QColor behind(const QImage &frame, QRect area)
{
    std::map<QRgb, int> counts;
    const QRect band = area.adjusted(-2, -2, 2, 2) & frame.rect();
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (!area.contains(x, y))
                ++counts[frame.pixel(x, y)];
        }
    }
    const auto commonest = std::ranges::max_element(counts, {}, [](const auto &count) { return count.second; });
    return QColor(commonest->first);
}

/// The texts and symbols under `root` that are shown, each with its most distinct pixel.
std::vector<Ink> inksOf(const QImage &frame, const QQuickItem &root)
{
    std::vector<Ink> inks;
    std::function<void(const QQuickItem &)> visit = [&](const QQuickItem &item) {
        if (!item.isVisible() || item.opacity() == 0)
            return;
        const bool isText = item.inherits("QQuickText") || item.inherits("PaintedLabel");
        const QString content = item.property(isText ? "text" : "name").toString();
        if ((isText || item.inherits("SymbolIcon")) && !content.isEmpty()) {
            const QRect area = item.mapRectToScene(item.boundingRect()).toAlignedRect() & frame.rect();
            Ink ink{.what = QString("%1 “%2”").arg(isText ? "text" : "symbol", content), .isDimmed = !item.isEnabled()};
            const QColor ground = behind(frame, area);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (const double seen = contrast(frame.pixelColor(x, y), ground); seen > ink.contrast)
                        ink = {ink.what, seen, frame.pixelColor(x, y), ink.isDimmed};
                }
            }
            inks.push_back(ink);
        }
        for (const QQuickItem *child : item.childItems())
            visit(*child);
    };
    visit(root);
    return inks;
}

/// A subject shown alone on the window's background, in the state that it asks for, and what it looks like then.
struct Shown {
    Stage stage;
    QImage frame;
    QRect area;

    Shown(const Subject &subject, Stage::Form form)
        : stage(subject.file, subject.properties, form)
    {
        QQuickItem &item = stage.view();
        // A spinner turns with the clock, so no two pictures of it are the same.
        for (QQuickItem *spinner : item.findChildren<QQuickItem *>()) {
            if (QString(spinner->metaObject()->className()).startsWith("Spinner"))
                spinner->setVisible(false);
        }
        item.setPosition({20, 20});
        item.setSize({subject.width > 0 ? subject.width : item.implicitWidth(),
                      subject.height > 0 ? subject.height : item.implicitHeight()});
        frame = frameOf(stage.window());
        area = item.mapRectToScene(item.boundingRect()).toAlignedRect().adjusted(-4, -4, 4, 4);
        const QPoint middle = area.center();
        switch (subject.state) {
        case State::Resting:
            break;
        case State::Hovered:
            // From outside, since a window that opens under the pointer is not entered.
            QTest::mouseMove(&stage.window(), {2, 2});
            QTest::mouseMove(&stage.window(), middle);
            EXPECT_TRUE(eventually([&] { return item.property("hovered").toBool(); })) << subject.what;
            break;
        case State::Pressed:
            QTest::mousePress(&stage.window(), Qt::LeftButton, {}, middle);
            break;
        case State::Focused:
            item.forceActiveFocus(Qt::TabFocusReason);
            break;
        }
        frame = frameOf(stage.window());
        if (subject.state == State::Pressed)
            QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, middle);
    }
};

QVariantMap with(QVariantMap properties, const QVariantMap &more)
{
    properties.insert(more);
    return properties;
}

std::vector<Subject> buttons()
{
    const std::vector<std::pair<const char *, QVariantMap>> styles{
        {"bordered", {{"text", "Buscar otra vez"}}},
        {"prominent", {{"text", "Borrar lo marcado (2 KB)"}, {"prominent", true}}},
        // Dark text on a light tint.
        {"prominent on gold", {{"text", "Buscar ahora"}, {"prominent", true}, {"tint", QColor(Neon::gold)}}},
        {"flat", {{"text", "Cancelar"}, {"flat", true}}},
        {"destructive", {{"text", "Borrar"}, {"destructive", true}}},
        {"destructive prominent", {{"text", "Borrar"}, {"destructive", true}, {"prominent", true}}},
        {"with a symbol", {{"text", "Vaciar la Papelera"}, {"symbol", "trash"}}},
        {"symbol alone", {{"text", "Aumentar"}, {"symbol", "plus"}, {"iconOnly", true}}},
    };
    std::vector<Subject> subjects;
    for (const auto &[style, properties] : styles) {
        subjects.push_back({style, "Theme/Button.qml", properties});
        subjects.push_back({style, "Theme/Button.qml", with(properties, {{"enabled", false}})});
        for (const State state : {State::Hovered, State::Pressed, State::Focused})
            subjects.push_back({style, "Theme/Button.qml", properties, state});
    }
    return subjects;
}

QVariant fileItem(Safety safety)
{
    return QVariant::fromValue(ShownItem{std::make_shared<const ScanItem>(ScanItem{
        .url = Home::path("Library/Caches/com.example.mail"),
        .size = 48'000'000,
        .category = "Cachés de aplicaciones",
        .safety = safety,
        .note = "Puede guardar tu sesión iniciada",
    })});
}

QVariantMap photo(Safety safety)
{
    return {{"side", 150},
            {"photoId", ""},
            {"isBest", safety == Safety::Keep},
            {"safety", int(safety)},
            {"sizeLine", "4032 × 3024 · 3,2 MB"},
            {"scoreLine", "Puntuación 72 · Nitidez 140"},
            {"date", ""},
            {"isMarked", safety == Safety::Safe}};
}

QVariantMap contact(Safety safety)
{
    const ShownCard card{.name = "Ana Ruiz", .badge = "iCloud", .details = "ana@example.com", .hasPhoto = false};
    return {{"card", QVariant::fromValue(card)},
            {"reason", "Sin teléfono"},
            {"safety", int(safety)},
            {"isReadOnly", false},
            {"isMarked", false}};
}

/// Caches that were found, one that can go and one that may hold a sign-in.
FileListModel &scannedList()
{
    static const std::unique_ptr<FileListModel> list = [] {
        auto scanned = std::make_unique<FileListModel>(std::vector{Home::path(".cache")}, [] {
            return std::vector<ScanItem>{
                {.url = Home::file(".cache/com.example.notes", 600),
                 .size = 3'000'000,
                 .category = "Caché",
                 .safety = Safety::Safe,
                 .note = "La app lo vuelve a crear sola"},
                {.url = Home::file(".cache/google-chrome", 900),
                 .size = 5'000'000,
                 .category = "Caché",
                 .safety = Safety::Keep,
                 .note = "Podrías tener que volver a iniciar sesión"},
            };
        });
        QCoro::waitFor(scanned->scan());
        return scanned;
    }();
    return *list;
}

QVariantList choices()
{
    return {QVariantMap{{"label", "Nombre"}, {"value", 1}}, QVariantMap{{"label", "Tamaño"}, {"value", 2}}};
}

std::vector<Subject> subjects()
{
    std::vector<Subject> all{
        {"pill", "Theme/Pill.qml", {{"text", "12 GB"}}},
        {"check box", "Theme/CheckBox.qml", {{"text", "Borrar"}, {"isOn", true}}},
        {"check box", "Theme/CheckBox.qml", {{"text", "Borrar"}, {"isOn", false}}},
        {"switch", "Theme/Switch.qml", {{"text", "Limpiar solo"}, {"detail", "Cada semana"}, {"isOn", true}}},
        {"switch", "Theme/Switch.qml", {{"text", "Limpiar solo"}, {"isOn", false}}},
        {"stepper", "Theme/Stepper.qml", {{"value", 1}, {"from", 1}, {"to", 28}}},
        {"segments", "Theme/SegmentedPicker.qml", {{"title", "Orden"}, {"options", choices()}, {"value", 2}}},
        {"picker", "Theme/Picker.qml", {{"title", "Idioma"}, {"options", choices()}, {"value", 2}}},
        {"form row", "Theme/FormRow.qml", {{"symbol", "wifi"}, {"text", "Red"}, {"detail", "Conectada"}}, {}, 600},
        {"placeholder",
         "Theme/Placeholder.qml",
         {{"symbol", "magnifyingglass"}, {"title", "Nada por aquí"}, {"detail", "Busca primero."}},
         {},
         600},
        {"icon button", "Theme/IconButton.qml", {{"text", "Vista rápida"}, {"symbol", "eye"}}},
        {"icon button", "Theme/IconButton.qml", {{"text", "Vista rápida"}, {"symbol", "eye"}}, State::Hovered},
    };
    for (const Safety safety : {Safety::Safe, Safety::Review, Safety::Keep}) {
        all.push_back({"badge", "Junk/SafetyBadge.qml", {{"safety", int(safety)}}});
        all.push_back({"file row", "Junk/ItemRow.qml", {{"item", fileItem(safety)}, {"isMarked", false}}, {}, 700});
        all.push_back({"photo card", "Photos/PhotoCard.qml", photo(safety)});
        all.push_back({"contact row", "Contacts/JunkContactRow.qml", contact(safety), {}, 700});
    }
    all.push_back({"file list",
                   "Junk/FileListPage.qml",
                   {{"model", QVariant::fromValue(&scannedList())}, {"section", Section::Caches}},
                   {},
                   890,
                   720});
    std::ranges::copy(buttons(), std::back_inserter(all));
    return all;
}

/// The level that a badge shows, by the hue of its text and symbol, as a person would name it.
QString hueName(QColor colour)
{
    const int hue = colour.hsvHue();
    if (colour.hsvSaturation() < 100 || hue < 0)
        return "grey";
    return hue < 15 || hue >= 345 ? "red" : hue < 50 ? "orange" : hue < 75 ? "yellow" : hue < 170 ? "green" : "blue";
}

/// Where two pictures of one size differ, if they do.
std::string differences(const QImage &a, const QImage &b)
{
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = {x, y};
        }
    }
    if (count == 0)
        return {};
    return QString("%1 pixels, the first at %2, %3: %4 against %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(a.pixelColor(first).name(QColor::HexArgb), b.pixelColor(first).name(QColor::HexArgb))
        .toStdString();
}

} // namespace

TEST(Legibility, EveryTextAndSymbolStandsOutFromWhatLiesBehindIt)
{
    for (const Subject &subject : subjects()) {
        const Shown shown(subject, Stage::Form::Compiled);
        const auto inks = inksOf(shown.frame, shown.stage.view());
        EXPECT_FALSE(inks.empty()) << subject.what;
        for (const Ink &ink : inks) {
            // A dimmed control is meant to recede, but not to vanish.
            EXPECT_GE(ink.contrast, ink.isDimmed ? 1.5 : 3)
                << subject.what << " in " << qPrintable(subject.file) << ": " << qPrintable(ink.what);
        }
    }
}

TEST(Legibility, EachAdviceHasAColourOfItsOwnInItsTextAndSymbol)
{
    const std::vector<std::pair<Safety, QString>> colours{
        {Safety::Safe, "green"}, {Safety::Review, "orange"}, {Safety::Keep, "red"}};
    for (const auto &[safety, colour] : colours) {
        const Shown shown({"badge", "Junk/SafetyBadge.qml", {{"safety", int(safety)}}}, Stage::Form::Compiled);
        const auto inks = inksOf(shown.frame, shown.stage.view());
        ASSERT_EQ(inks.size(), 2);
        for (const Ink &ink : inks)
            EXPECT_EQ(hueName(ink.colour), colour) << qPrintable(ink.what);
        // The capsule is that colour at a fifth or so, over the window's background.
        const QColor ground = shown.frame.pixelColor(shown.area.topLeft());
        const QColor capsule = shown.frame.pixelColor(shown.area.left() + 9, shown.area.center().y());
        const auto blend = [](float ink, float under) { return 0.18 * ink + 0.82 * under; };
        const QColor ink = inks.front().colour;
        EXPECT_NEAR(capsule.redF(), blend(ink.redF(), ground.redF()), 0.015) << qPrintable(colour);
        EXPECT_NEAR(capsule.greenF(), blend(ink.greenF(), ground.greenF()), 0.015) << qPrintable(colour);
        EXPECT_NEAR(capsule.blueF(), blend(ink.blueF(), ground.blueF()), 0.015) << qPrintable(colour);
    }
}

// The build compiles the views ahead of time, and that compiler can read an expression otherwise than the engine
// does. A view then has to look the same both ways.
TEST(Legibility, EachViewLooksTheSameCompiledAndReadFromItsText)
{
    for (const Subject &subject : subjects()) {
        const Shown compiled(subject, Stage::Form::Compiled);
        const Shown interpreted(subject, Stage::Form::Interpreted);
        ASSERT_EQ(compiled.area, interpreted.area) << subject.what;
        EXPECT_EQ(differences(compiled.frame.copy(compiled.area), interpreted.frame.copy(interpreted.area)), "")
            << subject.what << " in " << qPrintable(subject.file);
    }
}
