#include "Zorvik/Theme/AccessibleTextField.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// TextInput.EchoMode
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

/// Where the pieces of `text` begin, and where the last one ends. A field holds one line, and one paragraph.
QList<int> boundaries(const QString &text, QAccessible::TextBoundaryType boundary)
{
    if (text.isEmpty())
        return {0};
    std::optional<QTextBoundaryFinder::BoundaryType> type;
    switch (boundary) {
    case QAccessible::CharBoundary:
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default:
        return {0, int(text.size())};
    }
    QList<int> found{0};
    QTextBoundaryFinder finder(*type, text);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        found.append(int(next));
    if (found.back() != text.size())
        found.append(int(text.size()));
    return found;
}

} // namespace

QAccessibleInterface *AccessibleTextField::create(const QString & /*className*/, QObject *object)
{
    auto *field = object->inherits("QQuickTextField") ? qobject_cast<QQuickItem *>(object) : nullptr;
    return field && isAccessible(field) ? new AccessibleTextField(field) : nullptr;
}

bool AccessibleTextField::isMasked() const
{
    return item()->property("echoMode").toInt() != normalEcho;
}

QString AccessibleTextField::shown() const
{
    const QString text = item()->property("text").toString();
    if (!isMasked())
        return text;
    if (item()->property("echoMode").toInt() == noEcho)
        return {};
    // Made here rather than taken from the field, which may show the last letter typed for a moment.
    const QString bullet = item()->property("passwordCharacter").toString();
    return QString(text.size(), bullet.isEmpty() ? QChar(u'•') : bullet.front());
}

int AccessibleTextField::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

QString AccessibleTextField::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shown();
    const QString text = AccessibleItem::text(kind);
    // While a screen reader runs, Qt Quick withholds the name of a masked field; a field's name is its placeholder.
    return kind == QAccessible::Name && text.isEmpty() ? item()->property("placeholderText").toString() : text;
}

QAccessible::State AccessibleTextField::state() const
{
    QAccessible::State state = AccessibleItem::state();
    const bool isReadOnly = item()->property("readOnly").toBool();
    state.editable = !isReadOnly;
    state.readOnly = isReadOnly;
    state.selectableText = !isMasked();
    state.passwordEdit = isMasked();
    return state;
}

void *AccessibleTextField::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface *>(this);
    default:
        return nullptr;
    }
}

QString AccessibleTextField::text(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    return shown().mid(start, clamped(endOffset) - start);
}

int AccessibleTextField::characterCount() const
{
    return int(shown().size());
}

int AccessibleTextField::cursorPosition() const
{
    return clamped(item()->property("cursorPosition").toInt());
}

void AccessibleTextField::setCursorPosition(int position)
{
    item()->setProperty("cursorPosition", clamped(position));
}

int AccessibleTextField::selectionCount() const
{
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start == end ? 0 : 1;
}

void AccessibleTextField::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = selectionIndex == 0 ? clamped(item()->property("selectionStart").toInt()) : 0;
    *endOffset = selectionIndex == 0 ? clamped(item()->property("selectionEnd").toInt()) : 0;
}

void AccessibleTextField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "deselect");
}

void AccessibleTextField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, clamped(startOffset)), Q_ARG(int, clamped(endOffset)));
}

QRect AccessibleTextField::characterRect(int offset) const
{
    QRectF place;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, place), Q_ARG(int, clamped(offset)));
    const QQuickWindow *window = item()->window();
    if (!window)
        return {};
    const QRectF scene = item()->mapRectToScene(place);
    return {window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

int AccessibleTextField::offsetAtPoint(const QPoint &point) const
{
    // The offset of the nearest position on the line; a field is short, and holds one line.
    int nearest = -1;
    int distance = 0;
    for (int offset = 0; offset <= characterCount(); ++offset) {
        const QRect place = characterRect(offset);
        if (const int away = std::abs(place.x() - point.x()); nearest < 0 || away < distance) {
            nearest = offset;
            distance = away;
        }
    }
    return rect().contains(point) ? nearest : -1;
}

void AccessibleTextField::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString AccessibleTextField::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = clamped(offset);
    *endOffset = clamped(offset);
    return {};
}

QString AccessibleTextField::piece(int offset, QAccessible::TextBoundaryType boundary, int step, int *startOffset,
                                   int *endOffset) const
{
    const QString text = shown();
    *startOffset = -1;
    *endOffset = -1;
    if (offset == -1)
        offset = int(text.size());
    if (offset < 0 || offset > text.size())
        return {};
    const QList<int> starts = boundaries(text, boundary);
    // The piece that holds the offset; at the end, a character is none, and a word is the last one.
    qsizetype at = std::ranges::upper_bound(starts, offset) - starts.begin() - 1;
    if (offset == text.size() && boundary != QAccessible::CharBoundary)
        at = std::max<qsizetype>(0, at - 1);
    const qsizetype wanted = at + step;
    if (wanted < 0 || wanted + 1 >= starts.size())
        return {};
    *startOffset = starts[wanted];
    *endOffset = starts[wanted + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

QString AccessibleTextField::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                              int *endOffset) const
{
    return piece(offset, boundary, -1, startOffset, endOffset);
}

QString AccessibleTextField::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                             int *endOffset) const
{
    return piece(offset, boundary, 1, startOffset, endOffset);
}

QString AccessibleTextField::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                          int *endOffset) const
{
    return piece(offset, boundary, 0, startOffset, endOffset);
}

QStringList AccessibleTextField::actionNames() const
{
    return state().focusable ? QStringList{setFocusAction()} : QStringList{};
}

void AccessibleTextField::doAction(const QString &name)
{
    if (name == setFocusAction() && state().focusable)
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList AccessibleTextField::keyBindingsForAction(const QString & /*name*/) const
{
    return {};
}
