#include "ZorvikCore/Applications/OrphanScanner.h"

#include "ZorvikCore/Applications/AppBundle.h"
#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"

#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *folders[] = {
    "Application Support",     "Caches",       "Preferences", "Containers", "Group Containers",
    "Saved Application State", "HTTPStorages", "WebKit",
};

/// Bundles are looked for in an application folder and in two levels of folders below it.
constexpr int deepestBundle = 3;

/// "com.acme" of "com.acme.writer".
QString vendorPrefix(const QString &identifier)
{
    return identifier.section(u'.', 0, 1, QString::SectionSkipEmpty);
}

/// Whether one is the other, or a component of it.
bool areRelated(const QString &one, const QString &other)
{
    const auto extends = [](const QString &longer, const QString &shorter) {
        return longer.startsWith(shorter) && (longer.size() == shorter.size() || longer[shorter.size()] == u'.');
    };
    return extends(one, other) || extends(other, one);
}

} // namespace

OrphanScanner::OrphanScanner(Path home, std::optional<std::vector<Path>> applicationFolders, IsKnown isKnown)
    : m_home(std::move(home))
    , m_applicationFolders(applicationFolders.value_or(
          std::vector<Path>{"/Applications", "/System/Applications", m_home / "Applications"}))
    , m_isKnown(std::move(isKnown))
{
}

std::vector<Path> OrphanScanner::allowedRoots() const
{
    std::vector<Path> roots;
    for (const char *folder : folders)
        roots.push_back(m_home / "Library" / folder);
    return roots;
}

std::vector<ScanItem> OrphanScanner::scan() const
{
    const QStringList installed = installedIDs();
    if (installed.isEmpty())
        return {};
    QSet<QString> vendors;
    for (const QString &identifier : installed)
        vendors.insert(vendorPrefix(identifier));

    const auto mayHaveOwner = [&](const QString &identifier) {
        const QString lower = identifier.toLower();
        return lower.contains("com.apple"_L1) || vendors.contains(vendorPrefix(lower))
            || std::ranges::any_of(installed, std::bind_front(areRelated, lower)) || m_isKnown(identifier);
    };

    std::vector<ScanItem> items;
    for (const Path &folder : allowedRoots()) {
        for (const Path &url : Walker::list(folder)) {
            const auto identifier = bundleID(displayName(url));
            const qint64 size = !identifier || mayHaveOwner(*identifier) ? 0 : FileSizer::size(url);
            if (size > 0) {
                items.push_back({url, size, displayName(folder), FileDates::lastUsed(url), Safety::Review,
                                 L10n::tr("No encontramos la app %@", *identifier)});
            }
        }
    }
    return largestFirst(std::move(items));
}

std::optional<QString> OrphanScanner::bundleID(QString entryName)
{
    static const QRegularExpression teamCode(R"(\A[\p{Lu}\p{N}]{10}\z)");
    static const QStringList domains{"com", "org", "net", "io", "app", "co", "me", "dev", "us", "de"};

    for (const QLatin1StringView suffix : {".plist"_L1, ".savedState"_L1, ".binarycookies"_L1}) {
        if (entryName.endsWith(suffix))
            entryName.chop(suffix.size());
    }
    if (constexpr auto group = "group."_L1; entryName.startsWith(group))
        entryName.remove(0, group.size());

    QStringList pieces = entryName.split(u'.');
    if (teamCode.match(pieces.first()).hasMatch())
        pieces.removeFirst();
    if (pieces.size() < 3 || !domains.contains(pieces.first().toLower()) || pieces.contains(QString()))
        return std::nullopt;
    return pieces.join(u'.');
}

QStringList OrphanScanner::installedIDs() const
{
    QStringList identifiers;
    for (const Path &folder : m_applicationFolders) {
        Walker::walk(folder, {}, [&identifiers](const Walker::Entry &entry) {
            if (!AppBundle::isNamedAsOne(entry.name()))
                return entry.depth() < deepestBundle ? Walker::Step::Continue : Walker::Step::SkipContents;
            if (const auto identifier = AppBundle(entry.path()).identifier())
                identifiers.append(identifier->toLower());
            return Walker::Step::SkipContents;
        });
    }
    return identifiers;
}
