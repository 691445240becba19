#include "Support/Testing.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace {

constexpr auto view = R"(
import QtQuick
import Zorvik

Column {
    property alias active: when.active
    readonly property QtObject object: when.object

    Item { objectName: "first"; width: 10; height: 10 }
    When {
        id: when

        Item {
            objectName: "shown"
            width: 10
            height: 10

            function turnOff() { when.active = false; }
        }
    }
    Item { objectName: "last"; width: 10; height: 10 }
}
)";

QStringList names(const QQuickItem &column)
{
    QStringList names;
    for (const QQuickItem *item : column.childItems()) {
        if (item->isVisible())
            names.append(item->objectName());
    }
    return names;
}

} // namespace

TEST(When, ItsItemStandsWhereItIsWrittenOnlyWhileActiveAndMayEndItself)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/");
    QQmlComponent component(&engine);
    component.setData(view, QUrl::fromLocalFile("When.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto &column = *qobject_cast<QQuickItem *>(object.get());

    EXPECT_EQ(names(column), QStringList({"first", "last"}));
    column.setProperty("active", true);
    EXPECT_EQ(names(column), QStringList({"first", "shown", "last"}));
    QMetaObject::invokeMethod(&column, "forceLayout");
    auto *shown = column.property("object").value<QQuickItem *>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->y(), 10); // Placed by the column, as the second.

    // Its own function turns it off: it goes once that has returned.
    const QPointer<QQuickItem> gone = shown;
    QMetaObject::invokeMethod(shown, "turnOff");
    EXPECT_EQ(names(column), QStringList({"first", "last"}));
    EXPECT_FALSE(column.property("object").value<QObject *>());
    QTRY_VERIFY(!gone);
}
