#pragma once

#include "Zorvik/Theme/AccessibleItem.h"

/// What assistive technology is told of a button, and how it presses one. A dimmed button is said to be dimmed, so
/// that a screen reader does not offer it as one to press.
class AccessibleButton final : public AccessibleItem, public QAccessibleActionInterface {
public:
    /// For QAccessible::installFactory: it stands for every AbstractButton that is not `Accessible.ignored`.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override;

private:
    using AccessibleItem::AccessibleItem;
};
