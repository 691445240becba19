#include "../Stage.h"
#include "Support/Testing.h"

#include <QQuickItem>
#include <QTest>

TEST(SplitPanes, TheArrowsMoveTheDividerAlongItsDirectionWithinTheMinimumsOfBoth)
{
    struct Case {
        Qt::Orientation orientation;
        QVariant firstExtent;
        Qt::Key forward;
        Qt::Key across;
        const char *position;
        const char *length;
    };
    const Case cases[] = {
        {Qt::Horizontal, 290, Qt::Key_Right, Qt::Key_Down, "x", "width"},
        {Qt::Vertical, {}, Qt::Key_Down, Qt::Key_Right, "y", "height"},
    };
    for (const Case &test : cases) {
        QVariantMap properties{{"orientation", test.orientation}, {"minimumFirst", 160}, {"minimumSecond", 320}};
        if (test.firstExtent.isValid())
            properties.insert("firstExtent", test.firstExtent);
        const Stage stage("Theme/SplitPanes.qml", properties);
        auto *divider = qobject_cast<QQuickItem *>(stage.find(QAccessible::Separator));
        ASSERT_TRUE(divider);
        divider->forceActiveFocus();
        const auto at = [&] { return divider->property(test.position).toDouble(); };
        auto *panes = divider->parentItem();
        const double room = panes->property(test.length).toDouble() - divider->property(test.length).toDouble();
        const double start = at();

        QTest::keyClick(&stage.window(), test.across);
        EXPECT_EQ(at(), start);
        QTest::keyClick(&stage.window(), test.forward);
        EXPECT_EQ(at(), start + 20);
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(&stage.window(), test.forward);
        EXPECT_EQ(at(), room - 320);
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(&stage.window(), test.forward == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Up);
        EXPECT_EQ(at(), 160);

        // A given extent stays as the panes grow; a share grows with them.
        QTest::keyClick(&stage.window(), test.forward);
        panes->setProperty(test.length, panes->property(test.length).toDouble() + 200);
        EXPECT_EQ(at(), test.firstExtent.isValid() ? 180 : std::round(180 / room * (room + 200)));
    }
}
