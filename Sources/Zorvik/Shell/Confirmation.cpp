#include "Zorvik/Shell/Confirmation.h"

void Confirmation::ask(const QString &title, const QString &explanation, SharedItems items, Removal removal)
{
    m_title = title;
    m_explanation = explanation;
    m_items = std::move(items);
    m_removal = std::move(removal);
    m_notRecommended = int(std::ranges::count(m_items, Safety::Keep, &ScanItem::safety));
    m_totalSize = totalSize(m_items);
    m_rows.setRows(ItemEntry::listOf(m_items));
    Q_EMIT changed();
}

void Confirmation::confirm()
{
    const Removal removal = m_removal;
    SharedItems items = std::move(m_items);
    cancel();
    if (removal)
        removal(std::move(items));
}

void Confirmation::cancel()
{
    m_removal = nullptr;
    m_items.clear();
    m_rows.setRows({});
    Q_EMIT changed();
}
