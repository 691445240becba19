#include "../Stage.h"
#include "Support/Testing.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr auto controls = R"(
import QtQuick
import Zorvik

Item {
    property int clicks: 0
    property int repeats: 0

    Control {
        objectName: "card"
        x: 10; y: 10; width: 200; height: 120
        padding: 10
        leftPadding: 30
        hoverEnabled: true
        background: Rectangle { objectName: "background" }
        contentItem: Item { objectName: "content"; implicitWidth: 50; implicitHeight: 20 }

        AbstractButton {
            objectName: "button"
            x: 40; y: 40; width: 80; height: 40
            hoverEnabled: true
            onClicked: ++clicks
        }
    }

    AbstractButton {
        objectName: "repeating"
        x: 250; y: 10; width: 60; height: 40
        autoRepeat: true
        onClicked: ++repeats
    }

    Flickable {
        id: list

        objectName: "list"
        x: 10; y: 150; width: 200; height: 100
        contentHeight: 1000

        ScrollBar { objectName: "bar"; view: list }
    }
}
)";

/// The controls in a window, shown.
class Shown : public Stage {
public:
    Shown()
        : Stage(controls)
    {
        std::ignore = QTest::qWaitForWindowExposed(&window());
    }

    [[nodiscard]] QQuickItem &item(const char *name) const { return *view().findChild<QQuickItem *>(name); }
    [[nodiscard]] int count(const char *what) const { return view().property(what).toInt(); }

    /// The window's point at the middle of the item.
    [[nodiscard]] QPoint middle(const char *name) const
    {
        const QQuickItem &shown = item(name);
        return shown.mapToScene({shown.width() / 2, shown.height() / 2}).toPoint();
    }
};

} // namespace

TEST(Control, PaddingPlacesTheContentAndAButtonOnTheCardKeepsItLit)
{
    const Shown shown;
    QQuickItem &card = shown.item("card");
    const QQuickItem &content = shown.item("content");
    const QQuickItem &background = shown.item("background");
    EXPECT_EQ(QRectF(content.position(), content.size()), QRectF(30, 10, 160, 100));
    EXPECT_EQ(QRectF(background.position(), background.size()), QRectF(0, 0, 200, 120));
    EXPECT_LT(background.z(), 0);
    EXPECT_EQ(card.property("implicitContentWidth"), 50);

    // A side of its own beats the horizontal padding, which beats the padding.
    card.setProperty("horizontalPadding", 4);
    EXPECT_EQ(QRectF(content.position(), content.size()), QRectF(30, 10, 166, 100));
    card.setProperty("padding", 0);
    EXPECT_EQ(QRectF(content.position(), content.size()), QRectF(30, 0, 166, 120));

    QTest::mouseMove(&shown.window(), shown.middle("button"));
    EXPECT_TRUE(eventually([&] { return shown.item("button").property("hovered").toBool(); }));
    EXPECT_TRUE(card.property("hovered").toBool());
    QTest::mouseMove(&shown.window(), {390, 290});
    EXPECT_TRUE(eventually([&] { return !card.property("hovered").toBool(); }));
    EXPECT_FALSE(shown.item("button").property("hovered").toBool());
}

TEST(AbstractButton, ItClicksWhenLetGoOverItOrOnSpaceButNeverOnReturn)
{
    const Shown shown;
    QQuickItem &button = shown.item("button");
    const QPoint middle = shown.middle("button");

    QTest::mouseClick(&shown.window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(shown.count("clicks"), 1);
    // Clicked, it takes the focus, but shows no ring.
    EXPECT_TRUE(button.hasActiveFocus());
    EXPECT_FALSE(button.property("visualFocus").toBool());

    // Dragged off before it is let go, it does not click.
    QTest::mousePress(&shown.window(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(button.property("pressed").toBool());
    QTest::mouseMove(&shown.window(), middle + QPoint(200, 0));
    EXPECT_FALSE(button.property("pressed").toBool());
    QTest::mouseRelease(&shown.window(), Qt::LeftButton, {}, middle + QPoint(200, 0));
    EXPECT_EQ(shown.count("clicks"), 1);

    // Tabbed to, it shows its ring.
    shown.item("repeating").forceActiveFocus(Qt::TabFocusReason);
    button.forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(button.property("visualFocus").toBool());
    QTest::keyPress(&shown.window(), Qt::Key_Space);
    EXPECT_TRUE(button.property("pressed").toBool());
    EXPECT_EQ(shown.count("clicks"), 1);
    QTest::keyRelease(&shown.window(), Qt::Key_Space);
    EXPECT_EQ(shown.count("clicks"), 2);
    QTest::keyClick(&shown.window(), Qt::Key_Return);
    QTest::keyClick(&shown.window(), Qt::Key_Enter);
    EXPECT_EQ(shown.count("clicks"), 2);

    // Losing the focus while Space is down lets it go without a click.
    QTest::keyPress(&shown.window(), Qt::Key_Space);
    shown.item("repeating").forceActiveFocus(Qt::TabFocusReason);
    EXPECT_FALSE(button.property("pressed").toBool());
    EXPECT_FALSE(button.property("visualFocus").toBool());
    QTest::keyRelease(&shown.window(), Qt::Key_Space);
    EXPECT_EQ(shown.count("clicks"), 2);
}

TEST(AbstractButton, HeldDownItClicksAgainAndAgainAndLettingGoAddsNone)
{
    const Shown shown;
    const QPoint middle = shown.middle("repeating");

    QTest::mouseClick(&shown.window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(shown.count("repeats"), 1);

    QTest::mousePress(&shown.window(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(shown.count("repeats"), 1);
    ASSERT_TRUE(eventually([&] { return shown.count("repeats") >= 4; }));
    QTest::mouseRelease(&shown.window(), Qt::LeftButton, {}, middle);
    const int held = shown.count("repeats");
    QTest::qWait(250);
    EXPECT_EQ(shown.count("repeats"), held);
}

TEST(ScrollBar, DraggingTheThumbOrClickingBesideItScrollsTheView)
{
    const Shown shown;
    QQuickItem &list = shown.item("list");
    const QQuickItem &bar = shown.item("bar");
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.parentItem(), &list); // rather than the content, which scrolls
    const auto contentY = [&] { return list.property("contentY").toDouble(); };

    // The thumb is a tenth of the track of 96 px, as a tenth of the content is shown, and at the top.
    const QPoint thumb = bar.mapToScene({bar.width() / 2, 2 + 4}).toPoint();
    QTest::mousePress(&shown.window(), Qt::LeftButton, {}, thumb);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&shown.window(), thumb + QPoint(0, 10 * step));
    QTest::mouseRelease(&shown.window(), Qt::LeftButton, {}, thumb + QPoint(0, 40));
    // 40 px of the 86.4 that the thumb can travel, of the 900 that the content can.
    EXPECT_EQ(contentY(), std::round(40 / 86.4 * 900));

    const double dragged = contentY();
    QTest::mouseClick(&shown.window(), Qt::LeftButton, {}, bar.mapToScene({bar.width() / 2, 95}).toPoint());
    EXPECT_EQ(contentY(), dragged + 100);
    QTest::mouseClick(&shown.window(), Qt::LeftButton, {}, bar.mapToScene({bar.width() / 2, 3}).toPoint());
    EXPECT_EQ(contentY(), dragged);

    list.setProperty("contentHeight", 100);
    EXPECT_FALSE(bar.isVisible());
}

// Left on the button, the pointer shows its hint between two clicks. Each click counts, and the hint is the button's
// description rather than a second thing of the same name, which would be pressed in its place.
TEST(Stepper, EachClickCountsWithTheHintShownBelowTheButtonWhichAloneBearsItsName)
{
    const Stage stage(R"(
import QtQuick
import Zorvik

Item {
    Stepper {
        objectName: "stepper"
        x: 20; y: 20
        value: 1; from: 1; to: 31
        onChosen: day => value = day
    }
}
)");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window()));
    const auto items = stage.view().findChildren<QQuickItem *>();
    const auto more =
        std::ranges::find(items, QString("Aumentar"), [](auto *item) { return item->property("text").toString(); });
    ASSERT_NE(more, items.end());
    const QPoint middle = (*more)->mapToScene({(*more)->width() / 2, (*more)->height() / 2}).toPoint();
    const auto day = [&] { return stage.view().findChild<QObject *>("stepper")->property("value").toInt(); };
    const auto isHintShown = [&] {
        const auto objects = stage.view().findChildren<QObject *>();
        return std::ranges::any_of(objects, [](const QObject *object) {
            return QString(object->metaObject()->className()).startsWith("HintBubble")
                && object->property("opened").toBool();
        });
    };

    QTest::mouseMove(&stage.window(), middle);
    for (int click = 1; click <= 4; ++click) {
        ASSERT_TRUE(eventually(isHintShown));
        EXPECT_EQ(stage.texts().count("Aumentar"), 1);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(*more)->text(QAccessible::Description), "Aumentar");
        QTest::mouseClick(&stage.window(), Qt::LeftButton, {}, middle);
        EXPECT_EQ(day(), 1 + click) << click;
    }

    // Held, it still repeats.
    QTest::mousePress(&stage.window(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(eventually([&] { return day() >= 8; }));
    QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, middle);
}
