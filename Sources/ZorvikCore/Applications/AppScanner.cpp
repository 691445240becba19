#include "ZorvikCore/Applications/AppScanner.h"

#include "ZorvikCore/Applications/AppBundle.h"
#include "ZorvikCore/Applications/MachO.h"
#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Unicode.h"

namespace {

std::optional<QString> architectureOf(const AppBundle &bundle)
{
    const auto executable = File::open(bundle.executable());
    if (!executable)
        return std::nullopt;

    const auto types = MachO::processorTypes(executable->read(0, MachO::headerSize).value_or(QByteArray()));
    const bool hasArm = std::ranges::count(types, MachO::arm64) > 0;
    const bool hasIntel = std::ranges::count(types, MachO::x86_64) > 0;
    if (hasArm)
        return hasIntel ? "Universal" : "Apple Silicon";
    return hasIntel ? std::optional<QString>("Intel") : std::nullopt;
}

std::optional<InstalledApp> describe(const Path &url)
{
    const AppBundle bundle(url);
    const auto identifier = bundle.identifier();
    if (!identifier || identifier->startsWith("com.apple."))
        return std::nullopt;
    return InstalledApp{
        .url = url,
        .name = displayPath(url.stem()),
        .bundleID = *identifier,
        .version = bundle.version(),
        .architecture = architectureOf(bundle),
        .lastUsed = std::nullopt, // Nothing on this host records when a bundle was opened.
    };
}

} // namespace

AppScanner::AppScanner(Path home, std::optional<std::vector<Path>> applicationFolders)
    : m_home(std::move(home))
    , m_applicationFolders(applicationFolders.value_or(std::vector<Path>{"/Applications", m_home / "Applications"}))
{
}

std::vector<InstalledApp> AppScanner::installedApps() const
{
    std::vector<InstalledApp> apps;
    for (const Path &folder : m_applicationFolders) {
        for (const Path &bundle : Walker::list(folder)) {
            if (auto app = AppBundle::isNamedAsOne(bundle) ? describe(bundle) : std::nullopt)
                apps.push_back(std::move(*app));
        }
    }
    const auto precedes = [locale = L10n::locale()](const QString &left, const QString &right) {
        return std::is_lt(Unicode::compareIgnoringCase(left, right, locale));
    };
    std::ranges::stable_sort(apps, precedes, &InstalledApp::name);
    return apps;
}

std::optional<QString> AppScanner::architecture(const Path &bundle)
{
    return architectureOf(AppBundle(bundle));
}
