#include "Zorvik/Theme/ReadingOrder.h"

#include <algorithm>

ReadingOrder::ReadingOrder(QObject *parent)
    : QObject(parent)
{
}

void ReadingOrder::setItems(QQuickItem *items)
{
    if (m_items == items)
        return;
    if (m_items)
        disconnect(m_items, nullptr, this, nullptr);
    m_items = items;
    if (items)
        connect(items, &QQuickItem::childrenChanged, this, &ReadingOrder::follow);
    follow();
    Q_EMIT itemsChanged();
}

void ReadingOrder::follow()
{
    if (!m_items)
        return;
    // A row that moves keeps its item, which only changes place.
    for (QQuickItem *child : m_items->childItems()) {
        connect(child, &QQuickItem::xChanged, this, &ReadingOrder::schedule, Qt::UniqueConnection);
        connect(child, &QQuickItem::yChanged, this, &ReadingOrder::schedule, Qt::UniqueConnection);
    }
    schedule();
}

// Once the view has laid out all that changed at once.
void ReadingOrder::schedule()
{
    if (!std::exchange(m_isDue, true))
        QMetaObject::invokeMethod(this, &ReadingOrder::restack, Qt::QueuedConnection);
}

void ReadingOrder::restack()
{
    m_isDue = false;
    if (!m_items)
        return;
    const QList<QQuickItem *> children = m_items->childItems();
    if (children.size() < 2)
        return;
    QList<QQuickItem *> read = children;
    std::ranges::stable_sort(read, {}, [](const QQuickItem *item) { return std::pair(item->y(), item->x()); });
    if (read == children)
        return;
    for (qsizetype at = 1; at < read.size(); ++at)
        read[at]->stackAfter(read[at - 1]);
}
