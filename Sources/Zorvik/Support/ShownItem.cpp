#include "Zorvik/Support/ShownItem.h"

#include "Zorvik/Support/RowIds.h"
#include "ZorvikCore/Text/Format.h"

SharedItems shared(std::vector<ScanItem> items)
{
    const auto storage = std::make_shared<const std::vector<ScanItem>>(std::move(items));
    SharedItems handles;
    handles.reserve(storage->size());
    for (const ScanItem &item : *storage)
        handles.emplace_back(storage, &item);
    return handles;
}

std::vector<ScanItem> unshared(const SharedItems &items)
{
    std::vector<ScanItem> copies;
    copies.reserve(items.size());
    for (const SharedItem &item : items)
        copies.push_back(*item);
    return copies;
}

qint64 totalSize(const SharedItems &items)
{
    return totalSize(items | std::views::transform(&SharedItem::operator*));
}

QString ShownItem::place() const
{
    return L10n::tr("%@ · %@", item->category, displayPath(item->url.parent_path()));
}

QString ShownItem::detail() const
{
    QStringList parts;
    if (item->lastUsed)
        parts << L10n::tr("Último uso: %@", Format::date(*item->lastUsed, Format::DateStyle::Abbreviated));
    if (item->note)
        parts << *item->note;
    return parts.join(" · ");
}

SharedItem ShownItem::blank()
{
    static const auto item = std::make_shared<const ScanItem>();
    return item;
}

std::vector<ItemEntry> ItemEntry::listOf(const SharedItems &items)
{
    qint64 id = newRowIds(std::ssize(items));

    std::vector<ItemEntry> entries;
    entries.reserve(items.size());
    for (const SharedItem &item : items)
        entries.push_back({id++, item});
    return entries;
}
