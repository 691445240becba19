#include "Zorvik/Theme/Control.h"

#include "Zorvik/Support/Assign.h"

// No focus scope: a control asked for the focus takes it itself, rather than handing it on to whatever in it had it
// last, which a row would do with the button on it that was pressed.
Control::Control(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void Control::setPadding(double padding)
{
    if (std::exchange(m_padding, padding) == padding)
        return;
    arrange();
    Q_EMIT paddingChanged();
}

void Control::setSidePadding(std::optional<double> &side, double padding)
{
    if (std::exchange(side, padding) == padding)
        return;
    arrange();
    Q_EMIT paddingChanged();
}

void Control::setBackground(QQuickItem *background)
{
    if (m_background == background)
        return;
    if (m_background)
        m_background->setParentItem(nullptr);
    m_background = background;
    if (background) {
        background->setParentItem(this);
        // Under everything else in it, unless it says otherwise.
        if (qFuzzyIsNull(background->z()))
            background->setZ(-1);
    }
    arrange();
    Q_EMIT backgroundChanged();
}

void Control::setContentItem(QQuickItem *contentItem)
{
    if (m_contentItem == contentItem)
        return;
    if (m_contentItem) {
        disconnect(m_contentItem, nullptr, this, nullptr);
        m_contentItem->setParentItem(nullptr);
    }
    m_contentItem = contentItem;
    if (contentItem) {
        contentItem->setParentItem(this);
        connect(contentItem, &QQuickItem::implicitWidthChanged, this, &Control::implicitContentSizeChanged);
        connect(contentItem, &QQuickItem::implicitHeightChanged, this, &Control::implicitContentSizeChanged);
    }
    arrange();
    Q_EMIT contentItemChanged();
    Q_EMIT implicitContentSizeChanged();
}

double Control::implicitContentWidth() const
{
    return m_contentItem ? m_contentItem->implicitWidth() : 0;
}

double Control::implicitContentHeight() const
{
    return m_contentItem ? m_contentItem->implicitHeight() : 0;
}

void Control::setHoverEnabled(bool isEnabled)
{
    if (std::exchange(m_isHoverEnabled, isEnabled) == isEnabled)
        return;
    setAcceptHoverEvents(isEnabled);
    if (!isEnabled)
        setHovered(false);
    Q_EMIT hoverEnabledChanged();
}

void Control::setHovered(bool isHovered)
{
    assign(m_isHovered, isHovered, this, &Control::hoveredChanged);
}

void Control::setFocusPolicy(Qt::FocusPolicy policy)
{
    if (std::exchange(m_focusPolicy, policy) == policy)
        return;
    setActiveFocusOnTab(policy & Qt::TabFocus);
    Q_EMIT focusPolicyChanged();
}

bool Control::hasVisualFocus() const
{
    return hasActiveFocus()
        && (m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason
            || m_focusReason == Qt::ShortcutFocusReason);
}

void Control::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

void Control::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue)
        setHovered(false);
}

// Hover events go on to the items below, so that a card stays lit while the pointer is over a button on it.
void Control::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(m_isHoverEnabled);
    event->ignore();
}

void Control::hoverMoveEvent(QHoverEvent *event)
{
    setHovered(m_isHoverEnabled && contains(event->position()));
    event->ignore();
}

void Control::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->ignore();
}

void Control::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    // Coming back to the window, or from a pop-up, keeps the ring that it had.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusReason = event->reason();
    Q_EMIT visualFocusChanged();
}

void Control::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    Q_EMIT visualFocusChanged();
}

void Control::arrange()
{
    if (m_background) {
        m_background->setPosition({0, 0});
        m_background->setSize(size());
    }
    if (m_contentItem) {
        m_contentItem->setPosition({leftPadding(), topPadding()});
        m_contentItem->setSize({std::max(0.0, width() - leftPadding() - rightPadding()),
                                std::max(0.0, height() - topPadding() - bottomPadding())});
    }
}
