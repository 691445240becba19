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
        m_openFolders = std::vector<std::atomic<size_t>>(branches.size());
        return perform(root, [this, width](const auto &level) {
            m_root = level;
            for (size_t taken = 0; taken < width; ++taken)
                takeBranch();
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
                opened(level->branchOf(index));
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
        if (!subfolder.isVisited) {
            visitBranch(std::move(subfolder));
            return;
        }
        // Each level takes a descriptor and some stack. No tree is this deep by anything but accident or malice.
        constexpr int deepest = 1000;
        const int depth = subfolder.parent->depth + 1;
        const size_t branch = subfolder.parent->branchOf(subfolder.index);
        auto folder = depth <= deepest ? subfolder.parent->folder.openChild(subfolder.name.c_str()) : std::nullopt;
        if (folder) {
            list(std::make_shared<Level>(std::move(subfolder.parent), std::move(subfolder.name), subfolder.index, depth,
                                         branch, std::move(*folder)));
        } else {
            m_isComplete = false;
        }
        closed(branch);
    }

    bool shelve(Subfolder &subfolder)
    {
        const std::scoped_lock lock(m_lock);
        if (m_shelf.size() >= m_shelfSize)
            return false;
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
            Subfolder subfolder = std::move(m_shelf.back());
            m_shelf.pop_back();
            lock.unlock();
            enter(std::move(subfolder));
            lock.lock();
        }
    }

    /// A branch is under way for as long as it has folders left to list, and until its own entry has been visited.
    void takeBranch()
    {
        const std::scoped_lock lock(m_lock);
        if (m_isStopped || m_taken == m_branches.size())
            return;
        const size_t branch = m_taken++;
        m_openFolders[branch] = 1;
        // Past the shelf's size, since taking it at once could nest one branch's end inside another's. Beneath the
        // subfolders, so that branches are entered in the order in which they were taken.
        m_shelf.push_front({m_root, m_branches[branch].filename().native(), quint32(branch + 1), false});
        askForHelp();
    }

    void visitBranch(Subfolder subfolder)
    {
        const size_t branch = subfolder.index - 1;
        const Entry entry(*subfolder.parent, subfolder.index, subfolder.name.c_str(), std::nullopt);
        const Step step = m_visit(entry);
        if (step == Step::Stop)
            m_isStopped = true;
        if (step == Step::Continue && enters(entry)) {
            opened(branch);
            subfolder.isVisited = true;
            enter(std::move(subfolder));
        }
        closed(branch);
    }

    void opened(size_t branch)
    {
        if (!m_openFolders.empty())
            ++m_openFolders[branch];
    }

    void closed(size_t branch)
    {
        if (m_openFolders.empty() || --m_openFolders[branch] > 0)
            return;
        {
            const std::scoped_lock lock(m_endedLock);
            m_ended(branch);
        }
        takeBranch();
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
    std::vector<std::atomic<size_t>> m_openFolders; ///< Of each branch; empty in a walk of the whole root.
    std::mutex m_endedLock;

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Subfolder> m_shelf;
    int m_helpers = 0;
    size_t m_taken = 0;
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
    constexpr size_t shelfSize = 32;
    return Walk(options, visit, shelfSize).run(root);
}

Outcome walkEach(const Path &folder, std::span<const Path> branches, size_t width, const Options &options,
                 const Visitor &visit, const std::function<void(size_t branch)> &ended)
{
    constexpr size_t shelfSize = 32;
    return Walk(options, visit, shelfSize, ended).run(folder, branches, width);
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
