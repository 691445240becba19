// The rules by which DuplicateFinder chooses among the files of one group.

#include "ZorvikCore/Disk/Duplicates/DuplicateFinder.h"
#include "ZorvikPlatform/FileSystem.h"

#include <QRegularExpression>

namespace {

/// Nothing unless the file is still as the search saw it.
std::optional<FileIdentity> intact(const DuplicateFile &file)
{
    const auto status = FileSystem::status(file.url());
    if (!status || status->type != FileType::Regular || status->modified != file.modified)
        return std::nullopt;
    return status->identity;
}

} // namespace

bool DuplicateFinder::looksLikeCopy(const Path &url)
{
    static const QRegularExpression ending(R"((\(\d+\)|[ _-]cop(y|ia)( \d+)?)$)",
                                           QRegularExpression::UseUnicodePropertiesOption);
    return ending.match(displayPath(url.stem()).toLower()).hasMatch();
}

std::vector<DuplicateFile> DuplicateFinder::originalFirst(std::vector<DuplicateFile> files)
{
    using Rank = std::tuple<bool, Date, qsizetype, std::string_view>;
    std::vector<std::pair<Rank, DuplicateFile *>> ranked;
    ranked.reserve(files.size());
    for (DuplicateFile &file : files) {
        const qsizetype characters = QString::fromStdString(file.id).toUcs4().size();
        ranked.emplace_back(Rank(looksLikeCopy(file.url()), file.modified.value_or(Date::max()), characters, file.id),
                            &file);
    }
    std::ranges::sort(ranked);

    std::vector<DuplicateFile> ordered;
    ordered.reserve(files.size());
    for (const auto &[rank, file] : ranked)
        ordered.push_back(std::move(*file));
    return ordered;
}

std::vector<ScanItem> DuplicateFinder::removal(const DuplicateGroup &group, const Selection &selected)
{
    std::vector<const DuplicateFile *> marked;
    std::vector<const DuplicateFile *> unmarked;
    for (const DuplicateFile &file : group.files)
        (selected.contains(file.id) ? marked : unmarked).push_back(&file);
    if (marked.empty())
        return {};

    const auto firstIntact = [](std::span<const DuplicateFile *const> files) {
        std::optional<FileIdentity> identity;
        for (auto file = files.begin(); file != files.end() && !identity; ++file)
            identity = intact(**file);
        return identity;
    };
    // Known by identity, because a folder that has become a link can make two of the names lead to one file.
    const std::optional<FileIdentity> kept = firstIntact(unmarked).or_else([&] { return firstIntact(marked); });
    if (!kept)
        return {};

    std::vector<ScanItem> items;
    for (const DuplicateFile *file : marked) {
        const std::optional<FileIdentity> identity = intact(*file);
        if (identity ? identity != kept : FileSystem::isMissing(file->url())) {
            items.push_back({.url = file->url(),
                             .size = file->size,
                             .category = L10n::tr("Duplicado"),
                             .safety = Safety::Safe,
                             .note = L10n::tr("Hay otra copia idéntica que se conserva")});
        }
    }
    return items;
}
