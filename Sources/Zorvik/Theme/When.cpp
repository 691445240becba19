#include "Zorvik/Theme/When.h"

When::When(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Layouts and positioners pass over it, as they pass over a Repeater.
    setVisible(false);
}

When::~When()
{
    drop();
}

void When::setActive(bool isActive)
{
    if (std::exchange(m_isActive, isActive) == isActive)
        return;
    follow();
    Q_EMIT activeChanged();
}

void When::setDelegate(QQmlComponent *delegate)
{
    if (std::exchange(m_delegate, delegate) == delegate)
        return;
    drop();
    follow();
}

void When::componentComplete()
{
    QQuickItem::componentComplete();
    follow();
}

void When::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        place();
}

void When::follow()
{
    if (!isComponentComplete())
        return;
    if (!m_isActive || !m_delegate)
        return drop();
    if (m_object)
        return;
    // A component of a Bound file is made in the context that it was written in, and no other.
    QQmlContext *context = m_delegate->creationContext() ? m_delegate->creationContext() : qmlContext(this);
    m_object = m_delegate->beginCreate(context);
    if (!m_object)
        qFatal("%s", qPrintable(m_delegate->errorString()));
    if (!qobject_cast<QQuickItem *>(m_object))
        m_object->setParent(this);
    place();
    m_delegate->completeCreate();
    Q_EMIT objectChanged();
}

void When::place()
{
    if (auto *item = qobject_cast<QQuickItem *>(m_object)) {
        item->setParentItem(parentItem());
        if (parentItem())
            item->stackBefore(this);
    }
}

/// Later, since what turns it off may be a handler of the very object that goes.
void When::drop()
{
    if (!m_object)
        return;
    if (auto *item = qobject_cast<QQuickItem *>(m_object))
        item->setParentItem(nullptr);
    std::exchange(m_object, nullptr)->deleteLater();
    Q_EMIT objectChanged();
}
