#include "Zorvik/DiskMap/DiskRow.h"

#include "Zorvik/Support/RowIds.h"
#include "ZorvikCore/Cleaning/FileKind.h"
#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Places.h"

namespace {

constexpr std::pair<FileKind, const char *> kindSymbols[] = {
    {FileKind::Documents, "doc.text.fill"},
    {FileKind::Images, "photo.fill"},
    {FileKind::Videos, "film.fill"},
    {FileKind::Audio, "music.note"},
    {FileKind::Archives, "archivebox.fill"},
    {FileKind::Installers, "shippingbox.fill"},
    {FileKind::Code, "chevron.left.forwardslash.chevron.right"},
};

} // namespace

std::vector<DiskRow> DiskRow::listOf(std::vector<DiskEntry> entries)
{
    struct Listing {
        std::vector<DiskEntry> entries;
        PathGuard pathGuard;
    };
    const auto listing = std::make_shared<const Listing>(std::move(entries), PathGuard(Places::userHome()));

    std::vector<DiskRow> rows;
    rows.reserve(listing->entries.size());
    for (qint64 id = newRowIds(std::ssize(listing->entries)); const DiskEntry &entry : listing->entries)
        rows.push_back({id++, {listing, &entry}, &listing->pathGuard});
    return rows;
}

QString DiskRow::symbol() const
{
    if (entry->isFolder)
        return "folder.fill";
    const auto *known = std::ranges::find(kindSymbols, fileKind(entry->url), [](const auto &row) { return row.first; });
    if (known != std::end(kindSymbols))
        return known->second;
    return FileSystem::isPackageName(entry->url.filename().native()) ? "shippingbox.fill" : "doc.fill";
}
