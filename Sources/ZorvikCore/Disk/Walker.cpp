#include "ZorvikCore/Disk/Walker.h"

#include "ZorvikCore/Tasks/RaceDetector.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>

namespace Walker {

/// An open folder on the way from the root to an entry. Its children are opened through it, so neither the length of
/// a path nor a folder that is swapped meanwhile can lead the walk astray.
struct Level {
    std::shared_ptr<const Level> parent;
    std::string name; ///< The root's is its whole path.
    quint32 index = 0;
    int depth = 0;
    size_t branch = 0;
    Folder folder;

    [[nodiscard]] Path path() const { return parent ? parent->path() /= name : Path(name); }

    /// Of the entry that is its `index`th.
    [[nodiscard]] size_t branchOf(quint32 index) const { return depth == 0 ? index - 1 : branch; }
};

namespace {

/// How many folders a parallel walk sets aside for other threads at most.
constexpr size_t parallelShelf = 32;

QThreadPool &helpers()
{
    static QThreadPool pool;
    return pool;
}

/// One walk. Every thread goes depth first, and leaves subfolders on a short shelf for the others while it has room.
class Walk {
public:
    using Ended = std::function<void(size_t branch)>;

    Walk(const Options &options, const Visitor &visit, size_t shelfSize, Ended ended = {})
        : m_options(options)
        , m_visit(visit)
        , m_shelfSize(shelfSize)
        , m_ended(std::move(ended))
    {
    }

    Outcome run(const Path &root)
    {
        return perform(root, [this](const auto &level) { list(level); });
    }

    Outcome run(const Path &root, std::span<const Path> branches, size_t width)
    {
        m_branches = branches;
        m_unfinished = std::vector<std::atomic<size_t>>(branches.size());
        return perform(root, [this, width](const auto &level) {
            m_root = level;
            const std::scoped_lock taking(m_branchLock);
            while (m_taken < width) {
                std::optional<Subfolder> branch = takeBranch();
                if (!branch)
                    break;
                // Beneath any subfolders, so that the first branches are entered in order.
                const std::scoped_lock lock(m_lock);
                m_shelf.push_front(std::move(*branch));
                askForHelp();
            }
        });
    }

private:
    /// A folder to list, or an entry of the root to visit before that.
    struct Subfolder {
        std::shared_ptr<const Level> parent;
        std::string name;
        quint32 index;
        bool isVisited = true;
    };

    template <typename Start>
    Outcome perform(const Path &root, const Start &start)
    {
        const auto stop = [this] { m_isStopped = true; };
        const std::stop_callback onStop(m_options.stop, stop);
        const std::stop_callback onShutdown(Shutdown::token(), stop);

        auto folder = Folder::open(root);
        if (!folder)
            return Outcome::Incomplete;
        start(std::make_shared<Level>(nullptr, root.native(), 0, 0, 0, std::move(*folder)));

        std::unique_lock lock(m_lock);
        do {
            clearShelf(lock);
            m_changed.wait(lock, [this] { return !m_shelf.empty() || m_helpers == 0; });
        } while (!m_shelf.empty());

        if (m_isStopped)
            return Outcome::Stopped;
        return m_isComplete ? Outcome::Complete : Outcome::Incomplete;
    }

    void list(const std::shared_ptr<const Level> &level)
    {
        quint32 index = 0;
        const bool isListed = level->folder.list([&](const char *name, std::optional<FileType> type) {
            if (m_isStopped)
                return false;
            if (m_options.skipsHidden && name[0] == '.')
                return true;

            const Entry entry(*level, ++index, name, type);
            const Step step = m_visit(entry);
            if (step == Step::Stop)
                m_isStopped = true;
            if (step == Step::Continue && enters(entry)) {
                if (Subfolder subfolder{level, name, index}; !shelve(subfolder))
                    enter(std::move(subfolder));
            }
            return true;
        });
        if (!isListed)
            m_isComplete = false;
    }

    [[nodiscard]] bool enters(const Entry &entry) const
    {
        if (entry.type() != FileType::Folder || (m_options.skipsPackageContents && entry.isPackage()))
            return false;
        return !m_options.staysOnVolume || !entry.status() || !entry.status()->isMountRoot;
    }

    void enter(Subfolder subfolder)
    {
        // Each level takes a descriptor and some stack. No tree is this deep by anything but accident or malice.
        constexpr int deepest = 1000;
        const int depth = subfolder.parent->depth + 1;
        auto folder = depth <= deepest ? subfolder.parent->folder.openChild(subfolder.name.c_str()) : std::nullopt;
        if (!folder) {
            m_isComplete = false;
            return;
        }
        const size_t branch = subfolder.parent->branchOf(subfolder.index);
        list(std::make_shared<Level>(std::move(subfolder.parent), std::move(subfolder.name), subfolder.index, depth,
                                     branch, std::move(*folder)));
    }

    bool shelve(Subfolder &subfolder)
    {
        const std::scoped_lock lock(m_lock);
        if (m_shelf.size() >= m_shelfSize)
            return false;
        if (!m_unfinished.empty())
            ++m_unfinished[subfolder.parent->branchOf(subfolder.index)];
        m_shelf.push_back(std::move(subfolder));
        askForHelp();
        return true;
    }

    /// With the lock held.
    void askForHelp()
    {
        m_changed.notify_one();
        if (m_helpers + 1 < m_threads && helpers().tryStart(RaceDetector::Handed([this] { help(); })))
            ++m_helpers;
    }

    void help()
    {
        std::unique_lock lock(m_lock);
        clearShelf(lock);
        --m_helpers;
        m_changed.notify_one();
    }

    void clearShelf(std::unique_lock<std::mutex> &lock)
    {
        while (!m_shelf.empty()) {
            std::optional<Subfolder> next = std::move(m_shelf.back());
            m_shelf.pop_back();
            lock.unlock();
            while (next)
                next = take(std::move(*next));
            lock.lock();
        }
    }

    /// Lists a shelved folder, or visits a branch and walks it. Should that have ended its branch, the next branch
    /// comes back, for this thread to take up: only a branch that holds folders wants the others.
    [[nodiscard]] std::optional<Subfolder> take(Subfolder subfolder)
    {
        const size_t branch = subfolder.parent->branchOf(subfolder.index);
        if (subfolder.isVisited) {
            enter(std::move(subfolder));
        } else {
            const Entry entry(*subfolder.parent, subfolder.index, subfolder.name.c_str(), std::nullopt);
            const Step step = m_visit(entry);
            if (step == Step::Stop)
                m_isStopped = true;
            if (step == Step::Continue && enters(entry))
                enter(std::move(subfolder));
        }
        if (m_unfinished.empty() || --m_unfinished[branch] > 0)
            return std::nullopt;

        const std::scoped_lock lock(m_branchLock);
        m_ended(branch);
        return takeBranch();
    }

    /// With the branch lock held. A branch is unfinished for as long as its own entry or a folder of it waits on the
    /// shelf or is being walked.
    [[nodiscard]] std::optional<Subfolder> takeBranch()
    {
        if (m_isStopped || m_taken == m_branches.size())
            return std::nullopt;
        const size_t branch = m_taken++;
        m_unfinished[branch] = 1;
        const std::string &path = m_branches[branch].native();
        return Subfolder{m_root, path.substr(path.rfind('/') + 1), quint32(branch + 1), false};
    }

    const Options &m_options;
    const Visitor &m_visit;
    const size_t m_shelfSize;
    const Ended m_ended;
    const int m_threads = helpers().maxThreadCount();
    std::atomic<bool> m_isStopped = false;
    std::atomic<bool> m_isComplete = true;

    std::span<const Path> m_branches;
    std::shared_ptr<const Level> m_root;
    std::vector<std::atomic<size_t>> m_unfinished; ///< Of each branch; empty in a walk of the whole root.
    std::mutex m_branchLock;                       ///< For taking and ending branches.
    size_t m_taken = 0;

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Subfolder> m_shelf;
    int m_helpers = 0;
};

} // namespace

Entry::Entry(const Level &level, quint32 index, const char *name, std::optional<FileType> type)
    : m_level(level)
    , m_index(index)
    , m_name(name)
    , m_type(type)
{
}

Path Entry::path() const
{
    return m_level.path() /= m_name;
}

int Entry::depth() const
{
    return m_level.depth + 1;
}

size_t Entry::branch() const
{
    return m_level.branchOf(m_index);
}

FileType Entry::type() const
{
    if (m_type)
        return *m_type;
    return status() ? status()->type : FileType::Other;
}

bool Entry::isPackage() const
{
    return type() == FileType::Folder && FileSystem::isPackageName(m_name);
}

const std::optional<FileStatus> &Entry::status() const
{
    if (!m_status)
        m_status.emplace(m_level.folder.statusOfChild(m_name));
    return *m_status;
}

Entry::Position Entry::position() const
{
    Position position(size_t(depth()), m_index);
    for (const Level *level = &m_level; level->parent; level = level->parent.get())
        position[size_t(level->depth - 1)] = level->index;
    return position;
}

Outcome walk(const Path &root, const Options &options, const Visitor &visit)
{
    return Walk(options, visit, 0).run(root);
}

Outcome walkInParallel(const Path &root, const Options &options, const Visitor &visit)
{
    return Walk(options, visit, parallelShelf).run(root);
}

Outcome walkEach(const Path &folder, std::span<const Path> branches, size_t width, const Options &options,
                 const Visitor &visit, const std::function<void(size_t branch)> &ended)
{
    return Walk(options, visit, parallelShelf, ended).run(folder, branches, width);
}

std::optional<std::vector<Path>> tryList(const Path &folder, const Options &options)
{
    std::vector<Path> paths;
    const Outcome outcome = walk(folder, options, [&](const Entry &entry) {
        paths.push_back(folder / entry.name());
        return Step::SkipContents;
    });
    return outcome == Outcome::Complete ? std::optional(std::move(paths)) : std::nullopt;
}

std::vector<Path> list(const Path &folder, const Options &options)
{
    return tryList(folder, options).value_or(std::vector<Path>());
}

bool canList(const Path &folder)
{
    return walk(folder, {}, [](const Entry &) { return Step::Stop; }) != Outcome::Incomplete;
}

} // namespace Walker
