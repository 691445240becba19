#include "Zorvik/Theme/AccessibleApplication.h"

#include <QGuiApplication>
#include <QWindow>

QAccessibleInterface *AccessibleApplication::create(const QString & /*className*/, QObject *object)
{
    return object == QCoreApplication::instance() ? new AccessibleApplication : nullptr;
}

QList<QAccessibleInterface *> AccessibleApplication::ownMenus() const
{
    QList<QAccessibleInterface *> menus;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->type() != Qt::Popup || !window->isVisible())
            continue;
        // A menu that a window opened names that window, or the menu that it came from, as its own.
        QAccessibleInterface *menu = window->accessibleRoot();
        const QAccessibleInterface *owner = menu ? menu->parent() : nullptr;
        if (owner && owner->object() == object())
            menus.append(menu);
    }
    return menus;
}

int AccessibleApplication::childCount() const
{
    return QAccessibleApplication::childCount() + int(ownMenus().size());
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface *child) const
{
    if (const int index = QAccessibleApplication::indexOfChild(child); index >= 0)
        return index;
    const int menu = int(ownMenus().indexOf(child));
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
}

QAccessibleInterface *AccessibleApplication::child(int index) const
{
    const int windows = QAccessibleApplication::childCount();
    if (index < windows)
        return QAccessibleApplication::child(index);
    const QList<QAccessibleInterface *> menus = ownMenus();
    return index - windows < menus.size() ? menus[index - windows] : nullptr;
}
