#include "Zorvik/Theme/AccessibleButton.h"

#include "Zorvik/Theme/AbstractButton.h"

QAccessibleInterface *AccessibleButton::create(const QString & /*className*/, QObject *object)
{
    auto *button = qobject_cast<AbstractButton *>(object);
    return button && isAccessible(button) ? new AccessibleButton(button) : nullptr;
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
    QObject *attached = this->attached();
    if (attached && (name == pressAction() || name == toggleAction()))
        QMetaObject::invokeMethod(attached, name == pressAction() ? "pressAction" : "toggleAction");
}

QStringList AccessibleButton::keyBindingsForAction(const QString & /*name*/) const
{
    return {};
}
