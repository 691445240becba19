#include "Zorvik/Theme/AccessibleItem.h"

#include <QQuickWindow>

namespace {

/// What QML's `Accessible` says of the item, if it says anything. It is the item's child.
QObject *accessibleOf(const QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

/// The items that stand for themselves below `item`: an item that does not passes its own on.
void collectAccessible(const QQuickItem *item, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (AccessibleItem::isAccessible(child))
            found.append(child);
        else
            collectAccessible(child, found);
    }
}

} // namespace

bool AccessibleItem::isAccessible(const QQuickItem *item)
{
    const QObject *attached = accessibleOf(item);
    return attached && !attached->property("ignored").toBool();
}

AccessibleItem::AccessibleItem(QQuickItem *item)
    : QAccessibleObject(item)
{
}

QQuickItem *AccessibleItem::item() const
{
    return static_cast<QQuickItem *>(object());
}

QObject *AccessibleItem::attached() const
{
    return accessibleOf(item());
}

QWindow *AccessibleItem::window() const
{
    return item()->window();
}

QAccessibleInterface *AccessibleItem::parent() const
{
    QQuickWindow *window = item()->window();
    const QQuickItem *top = window ? window->contentItem() : nullptr;
    QQuickItem *parent = item()->parentItem();
    while (parent && parent != top && !isAccessible(parent))
        parent = parent->parentItem();
    if (!parent)
        return nullptr;
    // The window's own root is no part of what is told: the window stands in its place.
    return QAccessible::queryAccessibleInterface(parent == top ? static_cast<QObject *>(window) : parent);
}

QList<QQuickItem *> AccessibleItem::children() const
{
    QList<QQuickItem *> found;
    collectAccessible(item(), found);
    return found;
}

QAccessibleInterface *AccessibleItem::child(int index) const
{
    const QList<QQuickItem *> items = children();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index]) : nullptr;
}

int AccessibleItem::childCount() const
{
    return int(children().size());
}

int AccessibleItem::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(children().indexOf(child->object())) : -1;
}

QRect AccessibleItem::rect() const
{
    const QQuickItem *control = item();
    if (!control->window() || !control->isVisible() || qFuzzyIsNull(control->opacity()))
        return {};
    const QRectF scene = control->mapRectToScene(control->boundingRect());
    return {control->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QString AccessibleItem::text(QAccessible::Text kind) const
{
    const QObject *attached = this->attached();
    if (!attached)
        return {};
    switch (kind) {
    case QAccessible::Name:
        return attached->property("name").toString();
    case QAccessible::Description:
        return attached->property("description").toString();
    default:
        return {};
    }
}

QAccessible::Role AccessibleItem::role() const
{
    const QObject *attached = this->attached();
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

QAccessible::State AccessibleItem::state() const
{
    QAccessible::State state;
    const QQuickItem *control = item();
    const QObject *attached = this->attached();
    const auto says = [attached](const char *name) { return attached && attached->property(name).toBool(); };
    state.checkable = says("checkable");
    state.checked = says("checked");
    state.checkStateMixed = says("checkStateMixed");
    state.selectable = says("selectable");
    state.selected = says("selected");
    state.pressed = says("pressed");
    state.defaultButton = says("defaultButton");
    const QRect shown = rect();
    const QWindow *window = control->window();
    state.invisible = shown.isNull() || !window || !window->isVisible();
    state.offscreen = window && !QRect(window->mapToGlobal(QPoint()), window->size()).intersects(shown);
    state.disabled = !control->isEnabled();
    // A dimmed item cannot take the focus, whatever the view says.
    state.focusable = (says("focusable") || control->activeFocusOnTab()) && control->isEnabled();
    state.focused = says("focused") || control->hasActiveFocus();
    return state;
}
