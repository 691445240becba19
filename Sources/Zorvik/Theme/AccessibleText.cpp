#include "Zorvik/Theme/AccessibleText.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBoundaryFinder>

#include <algorithm>

QString AccessibleText::shown() const
{
    return item()->property("text").toString();
}

QList<int> AccessibleText::lineStarts() const
{
    return {0};
}

int AccessibleText::clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

QAccessible::State AccessibleText::state() const
{
    QAccessible::State state = AccessibleItem::state();
    const bool isReadOnly = item()->property("readOnly").toBool();
    state.editable = !isReadOnly;
    state.readOnly = isReadOnly;
    return state;
}

void *AccessibleText::interface_cast(QAccessible::InterfaceType type)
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

QString AccessibleText::text(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    return shown().mid(start, clamped(endOffset) - start);
}

int AccessibleText::characterCount() const
{
    return int(shown().size());
}

int AccessibleText::cursorPosition() const
{
    return clamped(item()->property("cursorPosition").toInt());
}

void AccessibleText::setCursorPosition(int position)
{
    item()->setProperty("cursorPosition", clamped(position));
}

int AccessibleText::selectionCount() const
{
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start == end ? 0 : 1;
}

void AccessibleText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = selectionIndex == 0 ? clamped(item()->property("selectionStart").toInt()) : 0;
    *endOffset = selectionIndex == 0 ? clamped(item()->property("selectionEnd").toInt()) : 0;
}

void AccessibleText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "deselect");
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, clamped(startOffset)), Q_ARG(int, clamped(endOffset)));
}

QRect AccessibleText::characterRect(int offset) const
{
    QRectF place;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, place), Q_ARG(int, clamped(offset)));
    const QQuickWindow *window = item()->window();
    if (!window)
        return {};
    const QRectF scene = item()->mapRectToScene(place);
    return {window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

int AccessibleText::offsetAtPoint(const QPoint &point) const
{
    // The nearest position on the nearest line; the texts told so are short.
    int nearest = -1;
    std::pair<int, int> distance;
    for (int offset = 0; offset <= characterCount(); ++offset) {
        const QRect place = characterRect(offset);
        const int above = std::max({0, place.top() - point.y(), point.y() - place.bottom()});
        if (const std::pair away{above, std::abs(place.x() - point.x())}; nearest < 0 || away < distance) {
            nearest = offset;
            distance = away;
        }
    }
    return rect().contains(point) ? nearest : -1;
}

void AccessibleText::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString AccessibleText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = clamped(offset);
    *endOffset = clamped(offset);
    return {};
}

QList<int> AccessibleText::boundaries(const QString &text, QAccessible::TextBoundaryType boundary) const
{
    if (text.isEmpty())
        return {0};
    QList<int> found;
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
    case QAccessible::LineBoundary:
        found = lineStarts();
        break;
    case QAccessible::ParagraphBoundary:
        found = {0};
        for (qsizetype end = text.indexOf(u'\n'); end >= 0 && end + 1 < text.size(); end = text.indexOf(u'\n', end + 1))
            found.append(int(end + 1));
        break;
    default:
        found = {0};
    }
    if (type) {
        found = {0};
        QTextBoundaryFinder finder(*type, text);
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
            found.append(int(next));
    }
    if (found.back() != text.size())
        found.append(int(text.size()));
    return found;
}

QString AccessibleText::piece(int offset, QAccessible::TextBoundaryType boundary, int step, int *startOffset,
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

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                         int *endOffset) const
{
    return piece(offset, boundary, -1, startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                        int *endOffset) const
{
    return piece(offset, boundary, 1, startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                     int *endOffset) const
{
    return piece(offset, boundary, 0, startOffset, endOffset);
}

QStringList AccessibleText::actionNames() const
{
    return state().focusable ? QStringList{setFocusAction()} : QStringList{};
}

void AccessibleText::doAction(const QString &name)
{
    if (name == setFocusAction() && state().focusable)
        item()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList AccessibleText::keyBindingsForAction(const QString & /*name*/) const
{
    return {};
}
