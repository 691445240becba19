#include "../Stage.h"
#include "Support/Testing.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr auto controls = R"(
import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    property bool showsMiddle: true
    property bool middleIsEnabled: true
    property bool makesLoaded: true
    property bool showsLast: true

    Button { text: "Antes" }
    Button { text: "Medio"; visible: showsMiddle; enabled: middleIsEnabled }
    Loader { active: makesLoaded; sourceComponent: Button { text: "Cargado" } }
    Button { text: "Último"; visible: showsLast }
}
)";

struct Loss {
    const char *holder;
    const char *change;
    const char *nearest;
    const char *afterTab;
};

} // namespace

TEST(Focus, WhenTheControlThatHasItGoesItMovesToTheNearestOneStillThere)
{
    const std::vector<Loss> losses{
        {"Medio", "showsMiddle", "Cargado", "Último"},
        {"Medio", "middleIsEnabled", "Cargado", "Último"},
        {"Cargado", "makesLoaded", "Último", "Antes"},
        // The last one's nearest is the one before it, not the first of the window.
        {"Último", "showsLast", "Cargado", "Antes"},
    };
    for (const auto &[holder, change, nearest, afterTab] : losses) {
        const Stage stage(controls);
        QQuickWindow &window = stage.window();
        ASSERT_TRUE(stage.activate());
        while (stage.focused() != holder)
            QTest::keyClick(&window, Qt::Key_Tab);

        stage.view().setProperty(change, false);
        EXPECT_TRUE(stage.hasFocus(nearest)) << change << ": " << PrintToString(stage.focused());
        EXPECT_TRUE(window.activeFocusItem()->property("visualFocus").toBool()) << change;
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_TRUE(stage.hasFocus(afterTab)) << change << ": " << PrintToString(stage.focused());
    }
}

namespace {

constexpr auto scrolling = R"(
import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    Button { text: "Antes" }

    ScrollView {
        Layout.fillHeight: false
        Layout.preferredHeight: 60
        Button { text: "Dentro"; Layout.preferredHeight: 200 }
    }

    ScrollView {
        Layout.fillHeight: false
        Layout.preferredHeight: 60
        Accessible.name: "Texto"
        Label { text: "Solo texto"; Layout.preferredHeight: 200 }
    }

    Button { text: "Después" }
}
)";

} // namespace

TEST(Focus, AScrollingAreaIsATabStopOnlyWhereNothingInItTakesTheFocus)
{
    const Stage stage(scrolling);
    ASSERT_TRUE(stage.activate());
    QStringList stops;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(&stage.window(), Qt::Key_Tab);
        stops << stage.focused();
    }
    EXPECT_THAT(stops, ElementsAre("Antes", "Dentro", "Texto", "Después"));
}
