#include "Zorvik/Theme/AccessibleButton.h"

#include "Zorvik/Theme/AbstractButton.h"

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

bool isAccessible(const QQuickItem *item)
{
    const QObject *attached = accessibleOf(item);
    return attached && !attached->property("ignored").toBool();
}

/// The items that stand for themselves below `item`: an item that does not passes its own on.
void collectAccessible(const QQuickItem *item, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (isAccessible(child))
            found.append(child);
        else
            collectAccessible(child, found);
    }
}

} // namespace

QAccessibleInterface *AccessibleButton::create(const QString & /*className*/, QObject *object)
{
    auto *button = qobject_cast<AbstractButton *>(object);
    return button && isAccessible(button) ? new AccessibleButton(button) : nullptr;
}

AccessibleButton::AccessibleButton(QQuickItem *button)
    : QAccessibleObject(button)
{
}

QQuickItem *AccessibleButton::item() const
{
    return static_cast<QQuickItem *>(object());
}

QWindow *AccessibleButton::window() const
{
    return item()->window();
}

QAccessibleInterface *AccessibleButton::parent() const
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

QList<QQuickItem *> AccessibleButton::children() const
{
    QList<QQuickItem *> found;
    collectAccessible(item(), found);
    return found;
}

QAccessibleInterface *AccessibleButton::child(int index) const
{
    const QList<QQuickItem *> items = children();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index]) : nullptr;
}

int AccessibleButton::childCount() const
{
    return int(children().size());
}

int AccessibleButton::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(children().indexOf(child->object())) : -1;
}

QRect AccessibleButton::rect() const
{
    const QQuickItem *button = item();
    if (!button->window() || !button->isVisible() || qFuzzyIsNull(button->opacity()))
        return {};
    const QRectF scene = button->mapRectToScene(button->boundingRect());
    return {button->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QString AccessibleButton::text(QAccessible::Text kind) const
{
    const QObject *attached = accessibleOf(item());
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

QAccessible::Role AccessibleButton::role() const
{
    const QObject *attached = accessibleOf(item());
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::Button;
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state;
    const QQuickItem *button = item();
    const QObject *attached = accessibleOf(button);
    const auto says = [attached](const char *name) { return attached && attached->property(name).toBool(); };
    state.checkable = says("checkable");
    state.checked = says("checked");
    state.checkStateMixed = says("checkStateMixed");
    state.selectable = says("selectable");
    state.selected = says("selected");
    state.pressed = says("pressed");
    state.defaultButton = says("defaultButton");
    const QRect shown = rect();
    const QWindow *window = button->window();
    state.invisible = shown.isNull() || !window || !window->isVisible();
    state.offscreen = window && !QRect(window->mapToGlobal(QPoint()), window->size()).intersects(shown);
    state.disabled = !button->isEnabled();
    // A dimmed item cannot take the focus, whatever the view says.
    state.focusable = (says("focusable") || button->activeFocusOnTab()) && button->isEnabled();
    state.focused = says("focused") || button->hasActiveFocus();
    return state;
}

void *AccessibleButton::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names{pressAction()};
    if (const QAccessible::Role role = this->role(); role == QAccessible::CheckBox || role == QAccessible::RadioButton)
        names.prepend(toggleAction());
    if (state().focusable)
        names.append(setFocusAction());
    return names;
}

void AccessibleButton::doAction(const QString &name)
{
    if (name == setFocusAction()) {
        item()->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // The view answers each action through its handler, `Accessible.onPressAction` and the like, which knows whether
    // the button may be pressed now.
    QObject *attached = accessibleOf(item());
    if (attached && (name == pressAction() || name == toggleAction()))
        QMetaObject::invokeMethod(attached, name == pressAction() ? "pressAction" : "toggleAction");
}

QStringList AccessibleButton::keyBindingsForAction(const QString & /*name*/) const
{
    return {};
}
