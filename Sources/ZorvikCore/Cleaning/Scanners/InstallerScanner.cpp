#include "ZorvikCore/Cleaning/Scanners/InstallerScanner.h"

#include "ZorvikCore/Applications/AppScanner.h"
#include "ZorvikCore/Cleaning/PathGuard.h"
#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/PropertyList.h"
#include "ZorvikPlatform/Unicode.h"

namespace {

constexpr L10n::Key diskImage = "Imagen de disco"_key;
constexpr L10n::Key package = "Instalador"_key;
constexpr L10n::Key archive = "Archivo comprimido"_key;

constexpr std::pair<const char *, L10n::Key> endings[] = {
    {".dmg", diskImage},  {".iso", diskImage},  {".pkg", package}, {".mpkg", package},
    {".zip", archive},    {".tar.gz", archive}, {".tgz", archive}, {".tar.bz2", archive},
    {".tar.xz", archive}, {".rar", archive},    {".7z", archive},
};

std::optional<L10n::Key> categoryOf(const Path &url)
{
    const QString name = displayName(url).toLower();
    for (const auto &[ending, category] : endings) {
        if (name.endsWith(ending))
            return category;
    }
    return std::nullopt;
}

/// The letters and numbers of a name, in lower case.
QStringList squashed(const QString &name)
{
    QStringList characters = Unicode::characters(name.toLower().normalized(QString::NormalizationForm_C));
    characters.removeIf([](const QString &character) { return !QChar::isLetterOrNumber(character.toUcs4().first()); });
    return characters;
}

QStringList installedAppNames()
{
    QStringList names;
    for (const InstalledApp &app : AppScanner(Places::userHome()).installedApps())
        names.append(app.name);
    return names;
}

} // namespace

InstallerScanner::InstallerScanner(const Path &home, std::optional<QStringList> installedApps,
                                   std::optional<QSet<QString>> mountedImages)
    : m_folders{Places(home).folder(Place::Downloads), Places(home).folder(Place::Desktop)}
    , m_installedApps(installedApps ? std::move(*installedApps) : installedAppNames())
    , m_mountedImages(mountedImages ? std::move(*mountedImages) : currentlyMounted())
{
    if (resolved(m_folders.front()) == resolved(m_folders.back()))
        m_folders.pop_back();
}

std::vector<ScanItem> InstallerScanner::scan(qint64 archiveAgeDays, Date now) const
{
    std::vector<ScanItem> items;
    for (const Path &folder : m_folders) {
        for (const Path &url : Walker::list(folder, {.skipsHidden = true})) {
            const auto category = categoryOf(url);
            if (!category || PathGuard::isCloudPlaceholder(url))
                continue;
            const qint64 size = FileSizer::size(url);
            const auto lastUsed = FileDates::lastUsed(url);
            const qint64 age = Dates::wholeDays(lastUsed.value_or(now), now);
            const bool isArchive = category == archive;
            if (size <= 0 || (isArchive && age < archiveAgeDays))
                continue;
            const auto [safety, note] = advice(url, isArchive, age);
            items.push_back({url, size, L10n::tr(*category), lastUsed, safety, note});
        }
    }
    return largestFirst(std::move(items));
}

QSet<QString> InstallerScanner::currentlyMounted()
{
    return mountedImages(Command::output("/usr/bin/hdiutil", {"info", "-plist"}).toUtf8());
}

QSet<QString> InstallerScanner::mountedImages(const QByteArray &data)
{
    const QVariant images = PropertyList::parse(data).value_or(QVariantMap()).value("images");
    QSet<QString> paths;
    for (const QVariantMap &image : PropertyList::asListOf<QVariantMap>(images).value_or(QList<QVariantMap>())) {
        if (const auto path = PropertyList::as<QString>(image.value("image-path")))
            paths.insert(displayPath(resolved(path->toStdString())));
    }
    return paths;
}

std::optional<QString> InstallerScanner::installedMatch(const QString &fileName, const QStringList &apps)
{
    constexpr qsizetype shortestName = 4;
    const QStringList installer = squashed(fileName.left(fileName.lastIndexOf(u'.')));

    std::optional<QString> match;
    for (const QString &app : apps) {
        const QStringList name = squashed(app);
        if (name.size() < shortestName || installer.mid(0, name.size()) != name)
            continue;
        if (!match || Unicode::characters(app).size() > Unicode::characters(*match).size())
            match = app;
    }
    return match;
}

Advice InstallerScanner::advice(const Path &url, bool isArchive, qint64 age) const
{
    if (m_mountedImages.contains(displayPath(resolved(url))))
        return {Safety::Keep, L10n::tr("Está montado ahora: expúlsalo en el Finder antes de borrarlo")};
    if (isArchive)
        return {Safety::Review, L10n::tr("Sin abrir hace %lld días; comprueba que no lo necesites", age)};
    if (const auto app = installedMatch(displayName(url), m_installedApps))
        return {Safety::Safe, L10n::tr("Ya tienes instalada %@: el instalador no hace falta", *app)};
    if (age < 30)
        return {Safety::Review, L10n::tr("Es reciente: bórralo si ya instalaste la app")};
    return {Safety::Safe, L10n::tr("Instalador sin usar; se puede volver a descargar")};
}
