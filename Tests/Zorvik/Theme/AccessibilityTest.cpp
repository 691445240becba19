#include "../Stage.h"
#include "Support/Testing.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

namespace {

constexpr auto controls = R"(
import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    property bool isOn: false
    property int clicks: 0

    Button { objectName: "dimmed"; text: "Dimmed"; enabled: isOn; onClicked: ++clicks }
    Button { objectName: "usable"; text: "Usable"; onClicked: ++clicks }
    RowLayout {
        enabled: isOn

        CheckBox { objectName: "inside"; text: "Inside" }
        IconButton { objectName: "icon"; text: "Icon"; symbol: "trash" }
    }
}
)";

QAccessibleInterface &accessible(const Stage &stage, const char *name)
{
    return *QAccessible::queryAccessibleInterface(stage.view().findChild<QQuickItem *>(name));
}

} // namespace

TEST(Accessibility, ADimmedControlIsReportedDisabledAndCannotBePressed)
{
    const Stage stage(controls);
    std::ignore = QTest::qWaitForWindowExposed(&stage.window());
    // Dimmed itself or by what holds it.
    for (const char *name : {"dimmed", "inside", "icon"}) {
        EXPECT_TRUE(accessible(stage, name).state().disabled) << name;
        EXPECT_FALSE(accessible(stage, name).state().focusable) << name;
    }
    QAccessibleInterface &usable = accessible(stage, "usable");
    EXPECT_FALSE(usable.state().disabled);
    EXPECT_TRUE(usable.state().focusable);
    EXPECT_EQ(usable.role(), QAccessible::Button);
    EXPECT_EQ(usable.parent()->object(), &stage.window());
    EXPECT_THAT(accessible(stage, "inside").actionInterface()->actionNames(), Contains(QString("Toggle")));

    // Pressed as a screen reader does, the dimmed one does nothing, whatever it is asked.
    accessible(stage, "dimmed").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(stage.view().property("clicks"), 0);
    stage.press("Usable");
    EXPECT_EQ(stage.view().property("clicks"), 1);

    stage.view().setProperty("isOn", true);
    for (const char *name : {"dimmed", "inside", "icon"})
        EXPECT_FALSE(accessible(stage, name).state().disabled) << name;
    stage.press("Dimmed");
    EXPECT_EQ(stage.view().property("clicks"), 2);
}
