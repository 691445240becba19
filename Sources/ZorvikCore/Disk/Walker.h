#pragma once

#include "ZorvikPlatform/FileSystem.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <stop_token>
#include <vector>

/// The one way to look into folders. It leaves access dates alone, follows no link below the root, passes over what
/// it cannot read, and needs no more memory for a large tree than for a small one.
namespace Walker {

struct Options {
    bool skipsHidden = false;
    bool skipsPackageContents = false;
    bool staysOnVolume = false; ///< A mount root is visited but not entered.
    std::stop_token stop;
};

struct Level;

/// Valid only during the visit.
class Entry {
public:
    Entry(const Level &level, quint32 index, const char *name, std::optional<FileType> type);

    [[nodiscard]] std::string_view name() const { return m_name; }
    [[nodiscard]] Path path() const;

    /// 1 for the entries of the root.
    [[nodiscard]] int depth() const;

    /// Which entry of the root this one is or lies below: its place, from 0, in the root's listing or among the
    /// branches of walkEach().
    [[nodiscard]] size_t branch() const;

    /// Usually known without asking for the status.
    [[nodiscard]] FileType type() const;
    [[nodiscard]] bool isPackage() const;

    /// Read when first asked for. Nothing when the entry has vanished or may not be examined.
    [[nodiscard]] const std::optional<FileStatus> &status() const;

    /// Sorts entries into the order in which walk() meets them.
    using Position = std::vector<quint32>;
    [[nodiscard]] Position position() const;

private:
    const Level &m_level;
    quint32 m_index;
    const char *m_name;
    std::optional<FileType> m_type;
    mutable std::optional<std::optional<FileStatus>> m_status;
};

enum class Step { Continue, SkipContents, Stop };
using Visitor = std::function<Step(const Entry &)>;

enum class Outcome {
    Complete,
    Incomplete, ///< Some folder, perhaps the root, could not be listed.
    Stopped,    ///< By the visitor, the token or the end of the program.
};

/// Visits everything below `root` on the calling thread, depth first and in listing order.
Outcome walk(const Path &root, const Options &options, const Visitor &visit);

/// The same entries in no order, on several threads at once. Walks that run side by side share those threads.
Outcome walkInParallel(const Path &root, const Options &options, const Visitor &visit);

/// Visits each of `branches`, entries directly inside `folder` as list() gives them, and everything below them, as
/// walkInParallel() does and on the same threads, so that the last ones under way share all of them. At most `width`
/// branches are under way at once, taken in order. `ended(branch)` is called, one call at a time, as soon as
/// `branches[branch]` and all below it have been visited, and the next branch is taken once it has returned. After a
/// stop no branch is taken, yet those under way still end.
Outcome walkEach(const Path &folder, std::span<const Path> branches, size_t width, const Options &options,
                 const Visitor &visit, const std::function<void(size_t branch)> &ended);

/// The entries directly inside `folder`, in listing order. Nothing when it cannot be listed.
[[nodiscard]] std::optional<std::vector<Path>> tryList(const Path &folder, const Options &options = {});

/// The same, with a folder that cannot be listed counting as empty.
[[nodiscard]] std::vector<Path> list(const Path &folder, const Options &options = {});

[[nodiscard]] bool canList(const Path &folder);

/// What `pick` makes of the entries below `root`: as fast as walkInParallel(), in the order of walk(). `pick` returns
/// an optional and runs on several threads at once, as does `enters`, which can keep the walk out of a folder.
template <std::invocable<const Entry &> Pick>
[[nodiscard]] auto collect(const Path &root, const Options &options, const Pick &pick,
                           const std::function<bool(const Entry &)> &enters = {})
{
    using Item = std::invoke_result_t<Pick, const Entry &>::value_type;
    using Found = std::pair<Entry::Position, Item>;

    std::mutex lock;
    std::vector<Found> found;
    walkInParallel(root, options, [&](const Entry &entry) {
        if (std::optional<Item> item = pick(entry)) {
            Found placed(entry.position(), std::move(*item));
            const std::scoped_lock guard(lock);
            found.push_back(std::move(placed));
        }
        return enters && entry.type() == FileType::Folder && !enters(entry) ? Step::SkipContents : Step::Continue;
    });
    std::ranges::sort(found, {}, &Found::first);

    std::vector<Item> items;
    items.reserve(found.size());
    for (Found &placed : found)
        items.push_back(std::move(placed.second));
    return items;
}

} // namespace Walker
