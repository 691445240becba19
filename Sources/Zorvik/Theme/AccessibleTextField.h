#pragma once

#include "Zorvik/Theme/AccessibleItem.h"

/// What assistive technology is told of a text field, and how it moves in one. A masked field keeps its name, and
/// tells of its text only what it shows: its bullets, or nothing where it shows nothing. Qt Quick 6.4 hands out the
/// text itself, which a screen reader would speak and any program of the session could read.
class AccessibleTextField final : public AccessibleItem,
                                  public QAccessibleTextInterface,
                                  public QAccessibleActionInterface {
public:
    /// For QAccessible::installFactory: it stands for every TextField that is not `Accessible.ignored`, whatever its
    /// echo mode is or becomes.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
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
    // Qt's own versions of these never return for the last word of a text, or for a text of bullets.
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                           int *endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                          int *endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                                       int *endOffset) const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override;

private:
    using AccessibleItem::AccessibleItem;
    [[nodiscard]] bool isMasked() const;
    /// The text as the field shows it. Its offsets are those of the text itself.
    [[nodiscard]] QString shown() const;
    [[nodiscard]] int clamped(int offset) const;
    /// The piece of the shown text that is `step` pieces away from the one at `offset`.
    [[nodiscard]] QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int *startOffset,
                                int *endOffset) const;
};
