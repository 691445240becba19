#include "../Stage.h"
#include "Support/Testing.h"

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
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

        CheckBox { objectName: "inside"; text: "Inside"; isOn: parent.enabled }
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
    QAccessibleInterface &checkBox = accessible(stage, "inside");
    EXPECT_THAT(checkBox.actionInterface()->actionNames(), Contains(QString("Toggle")));
    EXPECT_TRUE(checkBox.state().checkable);
    EXPECT_FALSE(checkBox.state().checked);

    // Pressed as a screen reader does, the dimmed one does nothing, whatever it is asked.
    accessible(stage, "dimmed").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(stage.view().property("clicks"), 0);
    stage.press("Usable");
    EXPECT_EQ(stage.view().property("clicks"), 1);

    stage.view().setProperty("isOn", true);
    for (const char *name : {"dimmed", "inside", "icon"})
        EXPECT_FALSE(accessible(stage, name).state().disabled) << name;
    EXPECT_TRUE(checkBox.state().checked);
    stage.press("Dimmed");
    EXPECT_EQ(stage.view().property("clicks"), 2);
}

namespace {

constexpr auto lists = R"(
import QtQuick
import Zorvik

Item {
    function sort() { rows.move(0, rows.count - 1, 1); rows.move(4, 1, 2); }
    function filter() { rows.remove(2, 3); rows.insert(1, { name: "new" }); rows.insert(1, { name: "newer" }); }
    function scrollDown() { list.view.positionViewAtIndex(50, ListView.Beginning); strip.positionViewAtIndex(50, ListView.Beginning); }
    function scrollUp() { list.view.positionViewAtIndex(45, ListView.Beginning); strip.positionViewAtIndex(45, ListView.Beginning); }

    ListModel { id: rows }

    RowList {
        id: list

        width: 400
        height: 400
        model: rows
        delegate: ListRow { required property string name; height: 40; text: name }
    }

    // Side by side, as a photo group's cards are.
    ListView {
        id: strip

        y: 450
        width: 400
        height: 40
        orientation: ListView.Horizontal
        currentIndex: -1
        model: rows
        delegate: ListRow { required property string name; width: 40; height: 40; text: "across " + name }

        ReadingOrder { items: strip.contentItem }
    }

    Column {
        x: 450

        Repeater {
            model: rows

            ListRow { required property string name; height: 40; text: "repeated " + name }
        }
    }

    Component.onCompleted: {
        for (let row = 0; row < 100; ++row)
            rows.append({ name: "row " + row });
    }
}
)";

/// The rows' names, in the order that assistive technology reads them.
QStringList readNames(const Stage &stage, const QString &prefix)
{
    return stage.texts().filter(QRegularExpression("^" + prefix + "(row \\d+|new|newer)$"));
}

/// The model's names, in its order.
QStringList modelNames(const Stage &stage, const QString &prefix)
{
    const auto *rows = stage.view().findChild<QAbstractItemModel *>();
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names.append(prefix + rows->data(rows->index(row, 0), rows->roleNames().key("name")).toString());
    return names;
}

} // namespace

TEST(Accessibility, TheRowsAreReadInTheOrderInWhichTheyStand)
{
    const std::vector<std::vector<const char *>> cases{{"sort"}, {"filter"}, {"scrollDown", "scrollUp"}};
    for (const auto &changes : cases) {
        const Stage stage(lists);
        std::ignore = QTest::qWaitForWindowExposed(&stage.window());
        for (const char *change : changes) {
            QMetaObject::invokeMethod(&stage.view(), change);
            QTest::qWait(50);
        }
        for (const QString prefix : {"", "across ", "repeated "}) {
            const QStringList wanted = modelNames(stage, prefix);
            // The rows that have items, one run of the model's, in its order however they came.
            const auto isInOrder = [&] {
                const QStringList read = readNames(stage, prefix);
                return !read.isEmpty() && wanted.mid(wanted.indexOf(read.first()), read.size()) == read;
            };
            EXPECT_TRUE(eventually(isInOrder))
                << changes.back() << ": " << PrintToString(readNames(stage, prefix).join(", "));
        }
    }
}

namespace {

constexpr auto fields = R"(
import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    function mask() { later.echoMode = TextInput.Password; }

    // Marked as Qt Quick marks it while a screen reader runs, when it withholds the field's name.
    TextField {
        objectName: "masked"; placeholderText: "Secreto"; echoMode: TextInput.Password; text: "s3cr3t"
        Accessible.passwordEdit: true
    }
    TextField { objectName: "hidden"; placeholderText: "Oculto"; echoMode: TextInput.NoEcho; text: "s3cr3t" }
    TextField { id: later; objectName: "later"; placeholderText: "Luego"; text: "s3cr3t" }
    TextField { objectName: "plain"; placeholderText: "Nombre"; text: "Ana Ruiz" }
}
)";

} // namespace

TEST(Accessibility, AMaskedFieldKeepsItsNameAndNeverTellsItsText)
{
    const Stage stage(fields);
    std::ignore = QTest::qWaitForWindowExposed(&stage.window());
    // Asked before it is masked, as a screen reader may well be.
    QAccessibleInterface &later = accessible(stage, "later");
    ASSERT_EQ(later.text(QAccessible::Value), "s3cr3t");
    QMetaObject::invokeMethod(&stage.view(), "mask");
    for (const char *name : {"masked", "hidden", "later"}) {
        auto *field = stage.view().findChild<QQuickItem *>(name);
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, 1), Q_ARG(int, 4));
        QAccessibleInterface &masked = accessible(stage, name);
        EXPECT_TRUE(masked.state().passwordEdit) << name;
        EXPECT_EQ(masked.role(), QAccessible::EditableText) << name;
        EXPECT_EQ(masked.text(QAccessible::Name), field->property("placeholderText")) << name;
        ASSERT_NE(masked.textInterface(), nullptr) << name;
        // As many bullets as it shows, or none where it shows none.
        const QString shown = field->property("displayText").toString();
        EXPECT_EQ(masked.text(QAccessible::Value), shown) << name;
        EXPECT_EQ(masked.textInterface()->text(0, masked.textInterface()->characterCount()), shown) << name;
        EXPECT_EQ(masked.textInterface()->selectionCount(), shown.isEmpty() ? 0 : 1) << name;
    }
    const QStringList read = stage.readable();
    // Nothing else on the stage holds a 3, or is one letter long.
    const auto clear = std::ranges::find_if(read, [](const QString &text) {
        return text.contains('3') || (text.size() == 1 && QString("s3cr3t").contains(text));
    });
    EXPECT_EQ(clear, read.end()) << PrintToString(read.join(" | "));
    EXPECT_THAT(read, Contains(QString("Ana Ruiz")));

    // A plain field tells its text piece by piece, up to its very end.
    QAccessibleTextInterface &plain = *accessible(stage, "plain").textInterface();
    struct Piece {
        int offset;
        QAccessible::TextBoundaryType boundary;
        int step;
        QString text;
        int start;
    };
    for (const auto &[offset, boundary, step, text, start] : std::vector<Piece>{
             {1, QAccessible::WordBoundary, 0, "Ana", 0},
             {8, QAccessible::WordBoundary, 0, "Ruiz", 4},
             {-1, QAccessible::WordBoundary, -1, " ", 3},
             {0, QAccessible::WordBoundary, 1, " ", 3},
             {7, QAccessible::CharBoundary, 0, "z", 7},
             {8, QAccessible::CharBoundary, 0, "", -1},
             {8, QAccessible::CharBoundary, -1, "z", 7},
             {0, QAccessible::CharBoundary, -1, "", -1},
             {2, QAccessible::LineBoundary, 0, "Ana Ruiz", 0},
             {9, QAccessible::CharBoundary, 0, "", -1},
         }) {
        int from = 0;
        int to = 0;
        const QString found = step == 0 ? plain.textAtOffset(offset, boundary, &from, &to)
            : step < 0                  ? plain.textBeforeOffset(offset, boundary, &from, &to)
                                        : plain.textAfterOffset(offset, boundary, &from, &to);
        EXPECT_EQ(found, text) << offset << " " << boundary << " " << step;
        EXPECT_EQ(from, start) << offset << " " << boundary << " " << step;
    }
}
