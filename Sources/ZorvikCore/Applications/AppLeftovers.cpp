#include "ZorvikCore/Applications/AppScanner.h"

#include "ZorvikCore/Disk/FileSizer.h"

namespace {

constexpr std::string_view groupContainers = "Group Containers";

struct LibraryFolder {
    std::string_view name;
    const char *identifierSuffix; ///< Null where nothing is named after the identifier alone.
    bool holdsNames = false;      ///< Of applications and of their developers.
};

constexpr LibraryFolder libraryFolders[] = {
    {"Application Support", "", true},
    {"Caches", "", true},
    {"Preferences", ".plist"},
    {"Logs", "", true},
    {"Containers", ""},
    {groupContainers, nullptr},
    {"Saved Application State", ".savedState"},
    {"HTTPStorages", ""},
    {"WebKit", ""},
    {"LaunchAgents", ".plist"},
};

/// The system would end the path at a NUL, and so name another entry.
bool isSafeComponent(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

/// The search for one application's files. Each location counts in the form of the first rule that takes it.
class Search {
public:
    Search(const InstalledApp &app, Path library)
        : m_app(app)
        , m_library(std::move(library))
    {
        take(app.url, L10n::tr("Aplicación"));
    }

    void takeNamedEntries(bool isNameShared)
    {
        const Path name = m_app.url.stem();
        for (const LibraryFolder &folder : libraryFolders) {
            const Path place = m_library / folder.name;
            if (folder.identifierSuffix)
                take(place / (m_app.bundleID.toStdString() + folder.identifierSuffix), displayName(place));
            if (folder.holdsNames && !isNameShared && isSafeComponent(name.native()))
                take(place / name, displayName(place));
        }
    }

    void takeGroupContainers()
    {
        // The identifier follows "group" or the code of the developer's team.
        const std::string ending = '.' + m_app.bundleID.toStdString();
        const Path place = m_library / groupContainers;
        for (const Path &entry : Walker::list(place)) {
            if (entry.filename().native().ends_with(ending))
                take(entry, displayName(place), L10n::tr("Puede compartirse con otras apps del mismo desarrollador"));
        }
    }

    void takeDeveloperFolders(const QString &vendor, bool isShared)
    {
        const QString fullName = m_app.name.toLower();
        const QStringList ownNames{fullName, QString(fullName).remove(vendor + u' ')};

        for (const LibraryFolder &folder : libraryFolders | std::views::filter(&LibraryFolder::holdsNames)) {
            const Path place = m_library / folder.name;
            for (const Path &entry : Walker::list(place)) {
                if (displayName(entry).toLower() != vendor)
                    continue;
                for (const Path &child : Walker::list(entry)) {
                    if (ownNames.contains(displayName(child).toLower()))
                        take(child, displayName(place));
                }
                if (!isShared)
                    take(entry, displayName(place), L10n::tr("Carpeta del desarrollador; revisa su contenido"));
            }
        }
    }

    /// Without those that lie inside another, which are thus never measured.
    [[nodiscard]] std::vector<ScanItem> items() const
    {
        std::vector<ScanItem> outermost;
        for (const ScanItem &item : m_taken) {
            if (std::ranges::none_of(m_taken, [&](const ScanItem &other) { return isInside(item.url, other.url); }))
                outermost.emplace_back(item).size = FileSizer::size(item.url);
        }
        return outermost;
    }

private:
    void take(const Path &url, const QString &category, const std::optional<QString> &reasonToReview = std::nullopt)
    {
        if (FileSystem::exists(url) && std::ranges::count(m_taken, url, &ScanItem::url) == 0) {
            m_taken.push_back({.url = url,
                               .category = category,
                               .safety = reasonToReview ? Safety::Review : Safety::Safe,
                               .note = reasonToReview});
        }
    }

    const InstalledApp &m_app;
    Path m_library;
    std::vector<ScanItem> m_taken;
};

} // namespace

std::vector<Path> AppScanner::allowedRoots() const
{
    std::vector<Path> roots;
    for (const LibraryFolder &folder : libraryFolders)
        roots.push_back(m_home / "Library" / folder.name);
    roots.insert(roots.end(), m_applicationFolders.begin(), m_applicationFolders.end());
    return roots;
}

std::vector<ScanItem> AppScanner::files(const InstalledApp &app, std::span<const InstalledApp> installed) const
{
    Search search(app, m_home / "Library");
    if (!isSafeComponent(app.bundleID.toStdString()) || !app.bundleID.contains(u'.'))
        return search.items();

    const auto vendor = app.vendor();
    const bool hasSharers =
        vendor && std::ranges::any_of(installed, [&](const InstalledApp &other) {
            // Telling a vendor is slow enough to matter when every application is compared with every other.
            return other.bundleID.toLower().contains(*vendor) && other.url != app.url && other.vendor() == vendor;
        });

    // For an application named like its developer, the folder of that name holds the other applications' data too.
    search.takeNamedEntries(hasSharers && app.name.toLower() == vendor);
    search.takeGroupContainers();
    if (vendor)
        search.takeDeveloperFolders(*vendor, hasSharers);
    return search.items();
}
