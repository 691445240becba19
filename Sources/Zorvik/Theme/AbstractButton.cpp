#include "Zorvik/Theme/AbstractButton.h"

#include "Zorvik/Support/Assign.h"

#include <QAccessible>

using namespace std::chrono_literals;

namespace {

constexpr auto repeatDelay = 300ms;
constexpr auto repeatInterval = 100ms;

} // namespace

AbstractButton::AbstractButton(QQuickItem *parent)
    : Control(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFocusPolicy(Qt::StrongFocus);
    m_repeat.callOnTimeout(this, [this] {
        m_hasRepeated = true;
        m_repeat.setInterval(repeatInterval);
        Q_EMIT clicked();
    });
}

bool AbstractButton::presses(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Space || event.key() == Qt::Key_Select) && event.modifiers() == Qt::NoModifier;
}

void AbstractButton::press()
{
    m_hasRepeated = false;
    setPressed(true);
    if (m_autoRepeats)
        m_repeat.start(repeatDelay);
}

void AbstractButton::release(bool clicks)
{
    const bool wasPressed = m_isPressed;
    m_repeat.stop();
    setPressed(false);
    m_isKeyPress = false;
    if (wasPressed && clicks && !m_hasRepeated)
        Q_EMIT clicked();
}

void AbstractButton::setPressed(bool isPressed)
{
    assign(m_isPressed, isPressed, this, &AbstractButton::pressedChanged);
}

void AbstractButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_isKeyPress)
        return event->ignore();
    if (focusPolicy() & Qt::ClickFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    press();
}

void AbstractButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_isKeyPress)
        return;
    // Dragged off it, it lets go, and dragged back it is pressed again.
    const bool isOver = contains(event->position());
    setPressed(isOver);
    if (!isOver)
        m_repeat.stop();
    else if (m_autoRepeats && !m_repeat.isActive())
        m_repeat.start(m_hasRepeated ? repeatInterval : repeatDelay);
}

void AbstractButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_isKeyPress)
        return event->ignore();
    release(contains(event->position()));
}

void AbstractButton::mouseUngrabEvent()
{
    // A list that scrolls takes the pointer from it.
    if (!m_isKeyPress)
        release(false);
}

void AbstractButton::keyPressEvent(QKeyEvent *event)
{
    if (!presses(*event))
        return Control::keyPressEvent(event);
    if (!event->isAutoRepeat() && !m_isPressed) {
        m_isKeyPress = true;
        press();
    }
}

void AbstractButton::keyReleaseEvent(QKeyEvent *event)
{
    if (!presses(*event))
        return Control::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && m_isKeyPress)
        release(true);
}

void AbstractButton::focusOutEvent(QFocusEvent *event)
{
    Control::focusOutEvent(event);
    if (m_isKeyPress)
        release(false);
}

void AbstractButton::itemChange(ItemChange change, const ItemChangeData &data)
{
    Control::itemChange(change, data);
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue)
        release(false);
    // Qt Quick tells no one, so a screen reader would go on offering a button that has just been dimmed.
    if (change == ItemEnabledHasChanged && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.disabled = true;
        changed.focusable = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}
