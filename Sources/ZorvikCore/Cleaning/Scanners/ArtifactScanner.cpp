#include "ZorvikCore/Cleaning/Scanners/ArtifactScanner.h"

#include "ZorvikCore/Cleaning/Scanners/BuildFolders.h"
#include "ZorvikCore/Disk/FileSizer.h"

#include <unordered_map>
#include <unordered_set>

using Walker::Step;

namespace {

constexpr int deepestListed = 7;
constexpr int filesDated = 4000;
constexpr qint64 idleDays = 30;

/// The newest change among the project's own files, or among the first few thousand of a large one.
std::optional<Date> lastChange(const Path &project)
{
    std::optional<Date> newest;
    int counted = 0;
    Walker::walk(project, {}, [&](const Walker::Entry &entry) {
        if (entry.type() == FileType::Folder)
            return entry.name() == ".git" || BuildFolders::named(entry.name()) ? Step::SkipContents : Step::Continue;
        if (entry.name() == ".DS_Store" || !entry.status())
            return Step::Continue;
        newest = std::max(newest, std::optional(entry.status()->modified));
        return ++counted < filesDated ? Step::Continue : Step::Stop;
    });
    return newest;
}

QString ageText(std::optional<qint64> age)
{
    if (!age)
        return L10n::tr("sin fecha");
    return *age <= 0 ? "cambiado hoy" : L10n::tr("sin cambios hace %lld días", *age);
}

ScanItem describe(const Path &url, qint64 size, std::optional<Date> changed, Date now)
{
    const BuildFolders::Kind &kind = *BuildFolders::named(url.filename().native());
    const auto age = changed.transform([now](Date date) { return Dates::wholeDays(date, now); });
    const QString note =
        L10n::tr("Proyecto %@, %@. %@", displayName(url.parent_path()), ageText(age), L10n::tr(kind.howToRebuild));
    return {url, size, displayName(url), changed, age >= idleDays ? kind.whenIdle : Safety::Keep, note};
}

} // namespace

ArtifactScanner::ArtifactScanner(std::vector<Path> roots, PathGuard pathGuard)
    : m_roots(std::move(roots))
    , m_pathGuard(std::move(pathGuard))
{
}

std::vector<ScanItem> ArtifactScanner::scan(Date now, std::stop_token stop) const
{
    std::vector<ScanItem> items;
    std::unordered_set<Path> reported;
    std::unordered_map<Path, std::optional<Date>> projectDates;

    for (const Path &root : m_roots) {
        if (m_pathGuard.blockReason(root / "x"))
            continue;
        for (const Path &url : buildFoldersIn(root, stop)) {
            const qint64 size = reported.insert(located(url)).second ? FileSizer::size(url, {.stop = stop}) : 0;
            if (size <= 0)
                continue;
            const auto [project, isNew] = projectDates.try_emplace(url.parent_path());
            if (isNew)
                project->second = lastChange(project->first);
            items.push_back(describe(url, size, project->second, now));
        }
    }
    return largestFirst(std::move(items));
}

std::vector<Path> ArtifactScanner::buildFoldersIn(const Path &root, std::stop_token stop) const
{
    std::vector<Path> found;
    Walker::walk(root, {.stop = std::move(stop)}, [&](const Walker::Entry &entry) {
        if (entry.type() != FileType::Folder || entry.isPackage())
            return Step::SkipContents;
        const std::string_view name = entry.name();
        if (const auto *kind = BuildFolders::named(name); kind && BuildFolders::isArtifact(entry.path(), *kind)) {
            if (!m_pathGuard.blockReason(entry.path()))
                found.push_back(entry.path());
            return Step::SkipContents;
        }
        const bool holdsNoProjects = name.starts_with('.') || name == "Library" || name == "node_modules";
        return holdsNoProjects || entry.depth() > deepestListed ? Step::SkipContents : Step::Continue;
    });
    return found;
}
