#include "ZorvikCore/Disk/Duplicates/DuplicateFinder.h"

#include "ZorvikCore/Disk/Duplicates/ContentHash.h"
#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikCore/Tasks/ParallelLoop.h"
#include "ZorvikPlatform/Shutdown.h"

#include <set>

namespace {

/// A file that shares its length with another.
struct Suspect {
    DuplicateFile *file = nullptr;
    qint64 length = 0;
    std::optional<Sha256::Digest> hash; ///< Of its ends at first, and of all of it in the end.
};

/// Sorts the items by falling key, and gives the runs of two or more that share one.
template <typename Item>
std::vector<std::span<Item>> alike(std::span<Item> items, const auto &key)
{
    std::ranges::sort(items, std::greater(), key);
    std::vector<std::span<Item>> runs;
    for (auto first = items.begin(), end = first; first != items.end(); first = end) {
        end = std::find_if(first, items.end(), [&](const Item &item) { return key(item) != key(*first); });
        if (end - first >= 2)
            runs.emplace_back(first, end);
    }
    return runs;
}

std::vector<std::span<Suspect>> sharingEnds(std::vector<Suspect> &suspects, const std::stop_token &stop)
{
    ParallelLoop(suspects.size(), ParallelLoop::idealThreads(), [&](size_t index) {
        if (Suspect &suspect = suspects[index]; !stop.stop_requested())
            suspect.hash = ContentHash::edges(suspect.file->url(), suspect.length);
    }).waitForAll();
    std::erase_if(suspects, [](const Suspect &suspect) { return !suspect.hash; });
    return alike(std::span(suspects), [](const Suspect &suspect) { return std::tie(suspect.length, suspect.hash); });
}

/// The files are hashed ahead of the group that is being reported, so that no thread waits for another's long file.
std::vector<DuplicateGroup> confirmed(const std::vector<std::span<Suspect>> &candidateGroups,
                                      const DuplicateFinder::Progress &progress, const std::stop_token &stop)
{
    std::vector<Suspect *> queue;
    for (const std::span<Suspect> suspects : candidateGroups) {
        for (Suspect &suspect : suspects)
            queue.push_back(&suspect);
    }
    ParallelLoop hashing(queue.size(), ParallelLoop::idealThreads(), [&](size_t index) {
        queue[index]->hash = stop.stop_requested() ? std::nullopt : ContentHash::whole(queue[index]->file->url(), stop);
    });

    std::vector<DuplicateGroup> groups;
    for (size_t number = 0, hashed = 0; const std::span<Suspect> suspects : candidateGroups) {
        if (stop.stop_requested())
            break;
        progress(L10n::tr("Confirmando grupo %lld de %lld…", ++number, candidateGroups.size()));
        hashing.waitFor(hashed += suspects.size());

        for (const std::span<Suspect> twins : alike(suspects, std::mem_fn(&Suspect::hash))) {
            if (!twins.front().hash)
                continue;
            std::vector<DuplicateFile> files;
            for (const Suspect &twin : twins)
                files.push_back(std::move(*twin.file));
            groups.push_back({ContentHash::hex(*twins.front().hash), DuplicateFinder::originalFirst(std::move(files))});
        }
    }
    return groups;
}

} // namespace

DuplicateFinder::DuplicateFinder(qint64 minimumSize, PathGuard pathGuard)
    : m_minimumSize(minimumSize)
    , m_pathGuard(std::move(pathGuard))
{
}

std::vector<DuplicateGroup> DuplicateFinder::scan(std::span<const Path> folders, const Progress &progress,
                                                  const std::stop_token &stop) const
{
    std::stop_source ending;
    const auto end = [&ending] { ending.request_stop(); };
    const std::stop_callback onStop(stop, end);
    const std::stop_callback onShutdown(Shutdown::token(), end);

    progress(L10n::tr("Listando archivos…"));
    std::vector<Candidate> candidates = files(folders, ending.get_token());
    std::vector<Suspect> suspects;
    for (const std::span<Candidate> run : alike(std::span(candidates), std::mem_fn(&Candidate::logicalSize))) {
        for (Candidate &candidate : run)
            suspects.push_back({.file = &candidate.file, .length = candidate.logicalSize});
    }

    progress(L10n::tr("Comparando %lld archivos del mismo tamaño…", suspects.size()));
    auto groups = confirmed(sharingEnds(suspects, ending.get_token()), progress, ending.get_token());
    if (ending.stop_requested())
        return {};
    std::ranges::stable_sort(groups, std::greater(), &DuplicateGroup::recoverableBytes);
    return groups;
}

std::vector<DuplicateFinder::Candidate> DuplicateFinder::files(std::span<const Path> folders,
                                                               const std::stop_token &stop) const
{
    using Found = std::pair<Candidate, FileIdentity>;
    const auto pick = [this](const Walker::Entry &entry) -> std::optional<Found> {
        if (entry.type() != FileType::Regular || !entry.status() || entry.status()->length < m_minimumSize)
            return std::nullopt;
        const Path url = entry.path();
        if (PathGuard::isCloudPlaceholder(url) || m_pathGuard.blockReason(url))
            return std::nullopt;
        const FileStatus &status = *entry.status();
        return Found{{{url.native(), status.allocatedSize, status.modified}, status.length}, status.identity};
    };
    const auto enters = [](const Walker::Entry &entry) {
        return std::ranges::count(skippedFolders, entry.name()) == 0;
    };
    const Walker::Options options{.skipsHidden = true, .skipsPackageContents = true, .stop = stop};

    std::vector<Candidate> candidates;
    std::unordered_set<size_t> seenPaths; // As hashes, for memory's sake: a collision could only leave a file out.
    std::set<FileIdentity> seenFiles;
    for (const Path &folder : folders) {
        if (m_pathGuard.blockReason(folder / "x"))
            continue;
        // The walk follows no link, so only the folder's own path can hold one.
        const std::string realFolder = resolved(folder) / "";
        const size_t folderLength = (folder / "").native().size();
        for (auto &[candidate, identity] : Walker::collect(folder, options, pick, enters)) {
            const size_t realPath = std::hash<std::string>()(realFolder + candidate.file.id.substr(folderLength));
            if (seenPaths.insert(realPath).second && seenFiles.insert(identity).second)
                candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}
