#pragma once

#include <QAccessibleObject>

class QQuickItem;

/// What assistive technology is told of a button. Qt Quick 6.4 tells it that every item is enabled, so a screen reader
/// would offer a dimmed button as one to press; this says that it is not, and says the rest as Qt Quick does, from the
/// button's `Accessible` properties.
class AccessibleButton final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    /// For QAccessible::installFactory: it stands for every AbstractButton that is not `Accessible.ignored`.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QWindow *window() const override;
    [[nodiscard]] QAccessibleInterface *parent() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override;

private:
    explicit AccessibleButton(QQuickItem *button);
    [[nodiscard]] QQuickItem *item() const;
    [[nodiscard]] QList<QQuickItem *> children() const;
};
