#include "ZorvikCore/Cleaning/PathGuard.h"

#include "ZorvikCore/Cleaning/ProtectedPaths.h"
#include "ZorvikPlatform/Places.h"

using namespace Qt::StringLiterals;

namespace {

/// Names that are canonically equivalent in Unicode come out equal.
QString comparable(const Path &path)
{
    return displayPath(path).normalized(QString::NormalizationForm_C);
}

void addBothForms(QStringList &paths, const Path &path)
{
    for (const Path &form : {located(path), resolved(path)}) {
        if (const QString text = comparable(form); !paths.contains(text))
            paths.append(text);
    }
}

/// What follows `folder` in a path that lies strictly inside it.
std::optional<QStringView> below(const QString &folder, const QString &path)
{
    if (path.size() > folder.size() && path[folder.size()] == u'/' && path.startsWith(folder))
        return QStringView(path).sliced(folder.size() + 1);
    return std::nullopt;
}

bool isInTree(const QString &tree, const QString &path)
{
    return path == tree || below(tree, path);
}

bool isInUsersTemporaryFolder(const QString &path)
{
    return path.contains("/var/folders/"_L1) && path.contains("/T/"_L1) && !path.endsWith("/T"_L1);
}

bool isInMediaLibrary(QStringView relativePath)
{
    return std::ranges::any_of(ProtectedPaths::libraryEndings, [relativePath](const char *ending) {
        return relativePath.contains(QString(ending) + u'/');
    });
}

} // namespace

PathGuard::PathGuard(const Path &home)
    : m_cloudDocuments(comparable(resolved(home / "Library/Mobile Documents")))
{
    const Places places(home);
    const Places::Protections host = places.protections();

    for (const char *tree : ProtectedPaths::systemTrees)
        m_systemTrees.append(tree);
    for (const Path &tree : host.systemTrees)
        m_systemTrees.append(comparable(tree));
    m_removableMedia = comparable(host.removableMedia);
    m_homesFolders.append(u"/Users"_s);
    addBothForms(m_homesFolders, host.homes);

    QStringList mainFolders;
    for (const char *folder : ProtectedPaths::mainFolders)
        addBothForms(mainFolders, home / folder);
    for (const Path &folder : host.mainFolders)
        addBothForms(mainFolders, folder);
    m_mainFolders = {mainFolders.begin(), mainFolders.end()};

    for (const std::string_view tree : ProtectedPaths::personalTrees) {
        addBothForms(m_personalTrees, home / tree);
        if (constexpr std::string_view caches = "Library/Caches/"; tree.starts_with(caches))
            addBothForms(m_personalTrees, host.caches / tree.substr(caches.size()));
    }
    for (const Path &tree : host.personalTrees)
        addBothForms(m_personalTrees, tree);

    for (const char *container : ProtectedPaths::containers)
        addBothForms(m_containers, home / "Library" / container);
    addBothForms(m_containers, host.caches);
}

std::optional<QString> PathGuard::blockReason(const Path &url) const
{
    const QString path = comparable(located(url));
    if (auto reason = systemReason(path))
        return reason;
    if (auto reason = personalReason(path, url))
        return reason;
    if (m_homesFolders.contains(QStringView(path).first(path.lastIndexOf(u'/'))))
        return L10n::tr("Es la carpeta de un usuario");
    return std::nullopt;
}

std::vector<ScanItem> PathGuard::removable(std::vector<ScanItem> items) const
{
    std::erase_if(items, [this](const ScanItem &item) { return blockReason(item.url).has_value(); });
    return items;
}

bool PathGuard::isCloudPlaceholder(const Path &url)
{
    return url.native().ends_with(".icloud");
}

std::optional<QString> PathGuard::systemReason(const QString &path) const
{
    if (path.count(u'/') <= 1)
        return L10n::tr("Es una carpeta raíz del sistema");
    for (const QString &tree : m_systemTrees) {
        if (isInTree(tree, path) && !below(m_removableMedia, path))
            return "Pertenece a macOS ("_L1 + tree + u')';
    }
    if ((path.startsWith("/private/var/"_L1) || path.startsWith("/var/"_L1)) && !isInUsersTemporaryFolder(path))
        return L10n::tr("Pertenece a macOS");
    return std::nullopt;
}

std::optional<QString> PathGuard::personalReason(const QString &path, const Path &url) const
{
    if (m_mainFolders.contains(path))
        return L10n::tr("Es una carpeta principal de tu usuario");
    if (std::ranges::any_of(m_personalTrees, [&](const QString &tree) { return isInTree(tree, path); }))
        return L10n::tr("Contiene datos personales críticos");
    if (isSystemComponent(path))
        return L10n::tr("Es un componente de macOS");
    const auto holdsLibrary = [&](const QString &folder) {
        return isInMediaLibrary(below(folder, path).value_or(u""));
    };
    if (isInMediaLibrary(path) && std::ranges::any_of(m_mainFolders, holdsLibrary))
        return L10n::tr("Forma parte de una biblioteca de fotos o música");
    if (below(m_cloudDocuments, path) && isCloudPlaceholder(url))
        return L10n::tr("Está en iCloud sin descargar; borrarlo lo eliminaría de la nube");
    return std::nullopt;
}

bool PathGuard::isSystemComponent(const QString &path) const
{
    return std::ranges::any_of(m_containers, [&](const QString &container) {
        const QStringView inside = below(container, path).value_or(u"");
        const QStringView name = inside.left(inside.indexOf(u'/'));
        return name.startsWith("com.apple."_L1) || name.contains(".com.apple."_L1);
    });
}
