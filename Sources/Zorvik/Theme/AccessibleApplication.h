#pragma once

#include <QAccessibleObject>

/// What assistive technology is told of the program as a whole: its windows, as Qt tells them, and besides them every
/// menu that is open on its own, such as the tray's. Qt leaves every menu out of them, as one that a window opened is
/// reached through that window, so a menu that no window opened could only be used by pointer.
class AccessibleApplication final : public QAccessibleApplication {
public:
    /// For QAccessible::installFactory: it stands for the application.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;

private:
    AccessibleApplication() = default;
    /// The menus that are open and say that they belong to the program itself.
    [[nodiscard]] QList<QAccessibleInterface *> ownMenus() const;
};
