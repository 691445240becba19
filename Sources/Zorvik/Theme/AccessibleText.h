#pragma once

#include "Zorvik/Theme/AccessibleItem.h"

/// What assistive technology is told of a text that it reads piece by piece, and how it moves in one. The pieces are
/// split here: Qt's own reading of a field by words never returns for the last word of a text, or for a text of
/// bullets, and in a text edit it hands out the piece at an offset as the one before or after it.
class AccessibleText : public AccessibleItem, public QAccessibleTextInterface, public QAccessibleActionInterface {
public:
    using AccessibleItem::text;
    /// Editable unless the item is read-only, as both Qt Quick text items say.
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] int selectionCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                           int *endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                          int *endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                       int *endOffset) const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override;

protected:
    using AccessibleItem::AccessibleItem;
    /// The text as the item shows it, in the offsets of the item's own text.
    [[nodiscard]] virtual QString shown() const;
    /// Where each line of the shown text begins: at 0 alone, unless the item holds more than one.
    [[nodiscard]] virtual QList<int> lineStarts() const;

private:
    [[nodiscard]] int clamped(int offset) const;
    /// Where the pieces of the shown text begin, and where the last one ends.
    [[nodiscard]] QList<int> boundaries(const QString &text, QAccessible::TextBoundaryType boundary) const;
    /// The piece of the shown text that is `step` pieces away from the one at `offset`.
    [[nodiscard]] QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int *startOffset,
                                int *endOffset) const;
};
