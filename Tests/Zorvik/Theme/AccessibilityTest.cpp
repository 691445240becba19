#include "../Stage.h"
#include "Support/Testing.h"

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <condition_variable>
#include <thread>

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

/// Ends the run, saying what was asked, unless it is dismissed within seconds: Qt's own reading of a text by words
/// can loop for ever, and a test must then fail rather than hang.
class Watchdog {
public:
    explicit Watchdog(std::string asked)
        : m_thread([asked = std::move(asked)](const std::stop_token &dismissed) {
            std::mutex mutex;
            std::condition_variable_any never;
            std::unique_lock lock(mutex);
            never.wait_for(lock, dismissed, 10s, [] { return false; });
            if (!dismissed.stop_requested()) {
                std::cerr << asked << " never returned\n";
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }

private:
    std::jthread m_thread;
};

struct Piece {
    QString text;
    int start = 0;
    int end = 0;
};

/// The piece `step` pieces away from the one at `offset`, asked for as a screen reader asks.
Piece readPiece(QAccessibleTextInterface &text, int offset, QAccessible::TextBoundaryType boundary, int step)
{
    const Watchdog watchdog(PrintToString(text.text(0, text.characterCount())) + ": the piece " + std::to_string(step)
                            + " away from offset " + std::to_string(offset) + " by boundary "
                            + std::to_string(boundary));
    Piece piece;
    piece.text = step == 0 ? text.textAtOffset(offset, boundary, &piece.start, &piece.end)
        : step < 0         ? text.textBeforeOffset(offset, boundary, &piece.start, &piece.end)
                           : text.textAfterOffset(offset, boundary, &piece.start, &piece.end);
    return piece;
}

struct ExpectedPiece {
    int offset;
    QAccessible::TextBoundaryType boundary;
    int step;
    QString text;
    int start;
};

void expectPieces(QAccessibleTextInterface &text, const std::vector<ExpectedPiece> &pieces)
{
    for (const auto &[offset, boundary, step, wanted, start] : pieces) {
        const Piece found = readPiece(text, offset, boundary, step);
        EXPECT_EQ(found.text, wanted) << offset << " " << boundary << " " << step;
        EXPECT_EQ(found.start, start) << offset << " " << boundary << " " << step;
    }
}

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
    expectPieces(plain,
                 {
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
                 });
}

namespace {

constexpr auto texts = R"(
import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    Label { text: "Ana Ruiz" }
    Label { text: "••• → ✓" }
    Paragraph { text: "Listo. Nada que limpiar." }
    SelectableText { text: "Ana Ruiz" }
    SelectableText { text: "••••" }
    SelectableText { text: "🧹🗑️ ✓" }
    SelectableText { objectName: "help"; text: "¿Listo? Sí.\nNada que limpiar" }
    TextField { placeholderText: "Nombre"; text: "Ana Ruiz." }
    TextField { placeholderText: "Clave"; echoMode: TextInput.Password; text: "s3cr3t" }
}
)";

} // namespace

TEST(Accessibility, EveryTextIsReadPieceByPieceAndEachPieceFollowsTheLast)
{
    const Stage stage(texts);
    std::ignore = QTest::qWaitForWindowExposed(&stage.window());
    QStringList wrong;
    for (QQuickItem *item : stage.view().childItems()) {
        QAccessibleInterface &node = *QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(node.textInterface(), nullptr) << PrintToString(node.text(QAccessible::Name));
        QAccessibleTextInterface &text = *node.textInterface();
        const QString whole = text.text(0, text.characterCount());
        // Past what it tells, as far as what it shows: a screen reader may ask anywhere.
        const int size = int(std::max(whole.size(), item->property("text").toString().size()));
        const auto check = [&](const Piece &piece, int offset, QAccessible::TextBoundaryType boundary, int step) {
            const bool isNone = piece.start == -1 && piece.end == -1 && piece.text.isEmpty();
            const bool isWhole = piece.start >= 0 && piece.start < piece.end && piece.end <= whole.size()
                && piece.text == whole.mid(piece.start, piece.end - piece.start) && !piece.text.front().isLowSurrogate()
                && !piece.text.back().isHighSurrogate();
            if (!isNone && !isWhole)
                wrong.append(QString("%1 at %2 by %3, step %4: \"%5\" %6-%7")
                                 .arg(whole, QString::number(offset), QString::number(boundary), QString::number(step),
                                      piece.text, QString::number(piece.start), QString::number(piece.end)));
            return isWhole;
        };
        for (int offset = -1; offset <= size + 1; ++offset) {
            for (const auto boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                const Piece at = readPiece(text, offset, boundary, 0);
                const Piece before = readPiece(text, offset, boundary, -1);
                const Piece after = readPiece(text, offset, boundary, 1);
                const bool isAt = check(at, offset, boundary, 0);
                if (check(before, offset, boundary, -1) && isAt && before.end > at.start)
                    wrong.append(QString("%1 at %2 by %3: before overlaps").arg(whole).arg(offset).arg(boundary));
                if (check(after, offset, boundary, 1) && isAt && after.start < at.end)
                    wrong.append(QString("%1 at %2 by %3: after overlaps").arg(whole).arg(offset).arg(boundary));
            }
        }
    }
    EXPECT_THAT(wrong, IsEmpty()) << wrong.size() << " wrong, such as " << PrintToString(wrong.mid(0, 12).join("\n"));

    // A text that can be selected is otherwise told as Qt Quick tells it.
    QAccessibleInterface &edit = accessible(stage, "help");
    EXPECT_EQ(edit.role(), QAccessible::StaticText);
    EXPECT_EQ(edit.text(QAccessible::Name), "¿Listo? Sí.\nNada que limpiar");
    EXPECT_TRUE(edit.state().readOnly && !edit.state().editable && edit.state().focusable);
    EXPECT_THAT(edit.actionInterface()->actionNames(), ElementsAre(QAccessibleActionInterface::setFocusAction()));

    // Read by its lines and paragraphs, and a sentence or word at a time.
    QAccessibleTextInterface &help = *edit.textInterface();
    expectPieces(help,
                 {
                     {0, QAccessible::WordBoundary, 1, "Listo", 1},
                     {0, QAccessible::WordBoundary, -1, "", -1},
                     {14, QAccessible::WordBoundary, 0, "Nada", 12},
                     {-1, QAccessible::WordBoundary, 0, "limpiar", 21},
                     {28, QAccessible::WordBoundary, 1, "", -1},
                     {3, QAccessible::SentenceBoundary, 1, "Sí.\n", 8},
                     {14, QAccessible::SentenceBoundary, 1, "", -1},
                     {14, QAccessible::SentenceBoundary, -1, "Sí.\n", 8},
                     {3, QAccessible::LineBoundary, 1, "Nada que limpiar", 12},
                     {14, QAccessible::ParagraphBoundary, 0, "Nada que limpiar", 12},
                     {14, QAccessible::ParagraphBoundary, -1, "¿Listo? Sí.\n", 0},
                 });
}
