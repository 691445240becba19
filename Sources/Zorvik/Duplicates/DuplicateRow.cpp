#include "Zorvik/Duplicates/DuplicateRow.h"

#include "Zorvik/Support/RowIds.h"
#include "ZorvikCore/Text/Format.h"

namespace {

void forEachGroup(std::span<const DuplicateRow> rows, const auto &visit)
{
    for (size_t first = 0; first < rows.size(); first += rows[first].group->files.size())
        visit(*rows[first].group, rows.subspan(first, rows[first].group->files.size()));
}

} // namespace

DuplicateRow::List DuplicateRow::listOf(std::vector<DuplicateGroup> groups)
{
    List rows;
    for (DuplicateGroup &found : groups) {
        const auto group = std::make_shared<const DuplicateGroup>(std::move(found));
        qint64 id = newRowIds(std::ssize(group->files));
        for (size_t index = 0; index < group->files.size(); ++index)
            rows.push_back({.id = id++, .group = group, .index = index});
    }
    return rows;
}

DuplicateRow::List DuplicateRow::without(const List &rows, const DuplicateFinder::Selection &gone)
{
    const auto stays = [&gone](const DuplicateRow &row) { return !gone.contains(row.file().id); };
    List left;
    forEachGroup(rows, [&](const DuplicateGroup &old, std::span<const DuplicateRow> members) {
        if (std::ranges::count_if(members, stays) < 2)
            return;
        const auto group = std::make_shared<DuplicateGroup>(old.id);
        for (const DuplicateRow &row : members) {
            if (!stays(row))
                continue;
            left.push_back({.id = row.id,
                            .group = group,
                            .index = group->files.size(),
                            .isMarked = row.isMarked,
                            .needsCheck = true});
            group->files.push_back(row.file());
        }
    });
    return left;
}

std::vector<ScanItem> DuplicateRow::removal(const List &rows)
{
    std::vector<ScanItem> items;
    forEachGroup(rows, [&](const DuplicateGroup &group, std::span<const DuplicateRow> members) {
        DuplicateFinder::Selection selected;
        for (const DuplicateRow &row : members) {
            if (row.isMarked)
                selected.insert(row.file().id);
        }
        std::ranges::move(DuplicateFinder::removal(group, selected), std::back_inserter(items));
    });
    return items;
}

QString DuplicateRow::modified() const
{
    if (!file().modified)
        return {};
    return L10n::tr("Modificado: %@",
                    Format::date(*file().modified, Format::DateStyle::Abbreviated, Format::TimeStyle::Shortened));
}

QString DuplicateRow::heading() const
{
    if (!isOriginal())
        return {};
    return L10n::tr("%lld archivos iguales · se recuperan %@", group->files.size(),
                    Format::fileSize(group->recoverableBytes()));
}

DuplicateFinder::Selection selectionOf(std::span<const ScanItem> items)
{
    DuplicateFinder::Selection selection;
    for (const ScanItem &item : items)
        selection.insert(item.url.native());
    return selection;
}
