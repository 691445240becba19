#pragma once

#include <QAccessibleObject>

class QQuickItem;

/// What assistive technology is told of one of our own controls, said as Qt Quick says it, from the control's
/// `Accessible` properties: its place among the items that stand for themselves, its frame, its name and its state.
/// Qt Quick 6.4 tells it that every item is enabled; this says when the control is dimmed, itself or by what holds it.
class AccessibleItem : public QAccessibleObject {
public:
    /// Whether the item says anything of itself, and is not `Accessible.ignored`.
    [[nodiscard]] static bool isAccessible(const QQuickItem *item);

    [[nodiscard]] QWindow *window() const override;
    [[nodiscard]] QAccessibleInterface *parent() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;

protected:
    explicit AccessibleItem(QQuickItem *item);
    [[nodiscard]] QQuickItem *item() const;
    /// What QML's `Accessible` says of the item.
    [[nodiscard]] QObject *attached() const;

private:
    [[nodiscard]] QList<QQuickItem *> children() const;
};
