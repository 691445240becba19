#include "Zorvik/Theme/FocusKeeper.h"

#include "Zorvik/Theme/Control.h"

namespace {

/// The item and what holds it, outermost first.
QList<const QQuickItem *> lineage(const QQuickItem *item)
{
    QList<const QQuickItem *> items;
    for (; item; item = item->parentItem())
        items.prepend(item);
    return items;
}

/// Whether `item` comes before `other` in the order of the window's items, which Tab follows.
bool precedes(const QQuickItem *item, const QQuickItem *other)
{
    const QList<const QQuickItem *> first = lineage(item);
    const QList<const QQuickItem *> second = lineage(other);
    qsizetype shared = 0;
    while (shared < first.size() && shared < second.size() && first[shared] == second[shared])
        ++shared;
    if (shared == 0 || shared == second.size())
        return false;
    if (shared == first.size())
        return true;
    const QList<QQuickItem *> siblings = first[shared - 1]->childItems();
    return siblings.indexOf(first[shared]) < siblings.indexOf(second[shared]);
}

} // namespace

FocusKeeper::FocusKeeper(QObject *parent)
    : QObject(parent)
{
}

void FocusKeeper::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window)
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::follow);
    follow();
    Q_EMIT windowChanged();
}

void FocusKeeper::moveNear(QQuickItem *item)
{
    lose(item, true);
}

void FocusKeeper::follow()
{
    QQuickItem *now = m_window ? m_window->activeFocusItem() : nullptr;
    if (now == m_holder)
        return;
    // When a control is dimmed or goes, Qt gives the focus to what holds it. Where the control stood is noted now,
    // while that can still be read.
    if (m_holder)
        lose(m_holder, m_showsRing);
    hold(now && now->activeFocusOnTab() ? now : nullptr);
}

void FocusKeeper::hold(QQuickItem *item)
{
    if (m_holder)
        disconnect(m_holder, nullptr, this, nullptr);
    m_holder = item;
    m_showsRing = item && item->property("visualFocus").toBool();
    if (!item)
        return;
    // A hidden control keeps the focus in Qt Quick, and so its keys.
    connect(item, &QQuickItem::visibleChanged, this, [this, item] {
        if (!item->isVisible())
            lose(item, m_showsRing);
    });
    // It shows its ring only once its focus has come in, and loses it on the way out, when it no longer counts.
    if (auto *control = qobject_cast<Control *>(item)) {
        connect(control, &Control::visualFocusChanged, this, [this, control] {
            if (control->hasActiveFocus())
                m_showsRing = control->hasVisualFocus();
        });
    }
}

void FocusKeeper::lose(QQuickItem *item, bool showedRing)
{
    m_lost = item;
    m_lostShowedRing = showedRing;
    m_trail.clear();
    for (QQuickItem *holder = item ? item->parentItem() : nullptr; holder; holder = holder->parentItem())
        m_trail.append(holder);
    // Once all that changes at once has changed, and Qt has finished with the item.
    if (!std::exchange(m_isDue, true))
        QMetaObject::invokeMethod(this, &FocusKeeper::rescue, Qt::QueuedConnection);
}

bool FocusKeeper::isStop(const QQuickItem *item) const
{
    return item && item->window() == m_window && item->isVisible() && item->isEnabled() && item->activeFocusOnTab();
}

void FocusKeeper::rescue()
{
    m_isDue = false;
    const QPointer<QQuickItem> lost = std::exchange(m_lost, {});
    const QList<QPointer<QQuickItem>> trail = std::exchange(m_trail, {});
    if (!m_window || isStop(lost))
        return;
    // Unless something else has taken it since.
    QQuickItem *now = m_window->activeFocusItem();
    if (now && now != m_window->contentItem() && now != lost && !trail.contains(now))
        return;
    if (now && now != lost && isStop(now))
        return;
    if (std::ranges::any_of(trail,
                            [](const QQuickItem *holder) { return holder && holder->inherits("QQuickOverlay"); }))
        return;
    // From where it was: itself while it is still in the window, or else the innermost of what held it that is.
    QQuickItem *place = lost && lost->window() == m_window ? lost.get() : nullptr;
    for (const QPointer<QQuickItem> &holder : trail) {
        if (!place && holder && holder->window() == m_window)
            place = holder;
    }
    if (QQuickItem *nearest = place ? this->nearest(place) : nullptr)
        nearest->forceActiveFocus(m_lostShowedRing ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

QQuickItem *FocusKeeper::nearest(QQuickItem *item) const
{
    QQuickItem *next = item->nextItemInFocusChain(true);
    if (next != item && isStop(next) && !precedes(next, item))
        return next;
    QQuickItem *previous = item->nextItemInFocusChain(false);
    if (previous != item && isStop(previous))
        return previous;
    return next != item && isStop(next) ? next : nullptr;
}
