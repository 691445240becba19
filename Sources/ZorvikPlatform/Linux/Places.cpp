#include "ZorvikPlatform/Places.h"

#include "ZorvikPlatform/FileSystem.h"

#include <QByteArrayList>

#include <pwd.h>
#include <unistd.h>

namespace {

struct UserFolder {
    Place place;
    const char *macName;
    const char *key; ///< In user-dirs.dirs.
};

constexpr UserFolder userFolders[] = {
    {Place::Downloads, "Downloads", "XDG_DOWNLOAD_DIR"},
    {Place::Documents, "Documents", "XDG_DOCUMENTS_DIR"},
    {Place::Desktop, "Desktop", "XDG_DESKTOP_DIR"},
    {Place::Movies, "Movies", "XDG_VIDEOS_DIR"},
    {Place::Music, "Music", "XDG_MUSIC_DIR"},
    {Place::Pictures, "Pictures", "XDG_PICTURES_DIR"},
};

std::optional<Path> absolutePathIn(const char *variable)
{
    const Path path = qgetenv(variable).toStdString();
    return path.is_absolute() ? std::optional(standardized(path)) : std::nullopt;
}

/// The text of a double-quoted shell word, given what follows its opening quotation mark.
std::string unquoted(QByteArrayView word)
{
    std::string text;
    for (qsizetype i = 0; i < word.size() && word[i] != '"'; ++i)
        text += word[i] == '\\' && i + 1 < word.size() ? word[++i] : word[i];
    return text;
}

} // namespace

Places::Places(const Path &home)
    : m_home(standardized(home))
{
}

Path Places::userHome()
{
    if (const auto home = absolutePathIn("HOME"))
        return *home;
    static const Path registered = [] {
        const passwd *account = getpwuid(geteuid());
        return standardized(account ? account->pw_dir : "/nonexistent");
    }();
    return registered;
}

Path Places::temporaryFolder()
{
    return absolutePathIn("TMPDIR").value_or("/tmp");
}

std::optional<Place> Places::named(std::string_view name)
{
    const auto *found = std::ranges::find(userFolders, name, &UserFolder::macName);
    return found == std::end(userFolders) ? std::nullopt : std::optional(found->place);
}

Path Places::folder(Place place) const
{
    const auto macOrCounterpart = [&](const char *macPath) {
        const Path own = m_home / macPath;
        return FileSystem::exists(own) ? own : counterpart(place).value_or(own);
    };

    switch (place) {
    case Place::Caches:
        return macOrCounterpart("Library/Caches");
    case Place::OwnFiles:
        return macOrCounterpart("Library/Application Support") / "Zorvik";
    case Place::OwnSettings:
        return configFolder() / "Zorvik";
    case Place::Trash:
        return dataFolder() / "Trash/files";
    default:
        return macOrCounterpart(std::ranges::find(userFolders, place, &UserFolder::place)->macName);
    }
}

Places::Protections Places::protections() const
{
    const Path config = configFolder();
    const Path data = dataFolder();
    const Path caches = baseFolder("XDG_CACHE_HOME", ".cache");

    Protections protections{
        .systemTrees = {"/boot", "/lib", "/lib32", "/lib64", "/libx32", "/libexec", "/proc", "/sys", "/snap", "/run"},
        .mainFolders = {config, data, caches, baseFolder("XDG_STATE_HOME", ".local/state"), m_home / ".config",
                        m_home / ".local", m_home / ".local/share", m_home / ".local/state", data / "Trash",
                        data / "Trash/files", data / "Trash/info"},
        .personalTrees = {data / "keyrings", data / "kwalletd", data / "pki", m_home / ".pki", data / "evolution",
                          config / "evolution", caches / "evolution", data / "akonadi", data / "local-mail",
                          data / "contacts", data / "geary", m_home / ".thunderbird", m_home / "Maildir"},
        .caches = caches,
        .homes = "/home",
        .removableMedia = "/run/media",
    };
    for (const UserFolder &known : userFolders) {
        if (const auto folder = userFolder(known.key))
            protections.mainFolders.push_back(*folder);
    }
    if (const auto folder = userFolder("XDG_PUBLICSHARE_DIR"))
        protections.mainFolders.push_back(*folder);
    return protections;
}

std::optional<Path> Places::counterpart(Place place) const
{
    if (place == Place::OwnFiles)
        return dataFolder();
    const auto folder = place == Place::Caches
        ? baseFolder("XDG_CACHE_HOME", ".cache")
        : userFolder(std::ranges::find(userFolders, place, &UserFolder::place)->key);

    // Naming the home is the convention for "there is no such folder".
    const auto holdsHome = [home = resolved(m_home)](const Path &real) { return real == home || isInside(home, real); };
    return folder && !holdsHome(resolved(*folder)) ? folder : std::nullopt;
}

std::optional<Path> Places::userFolder(const char *key) const
{
    const QByteArray start = QByteArray(key) + "=\"";
    std::optional<Path> folder;
    for (const QByteArray &rawLine : FileSystem::read(configFolder() / "user-dirs.dirs").value_or("").split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (!line.startsWith(start))
            continue;
        const std::string value = unquoted(line.sliced(start.size()));
        if (constexpr std::string_view home = "$HOME"; value == home || value.starts_with("$HOME/"))
            folder = standardized(m_home.native() + value.substr(home.size()));
        else if (value.starts_with('/'))
            folder = standardized(value);
    }
    return folder;
}

Path Places::baseFolder(const char *variable, const char *fallback) const
{
    const auto chosen = m_home == userHome() ? absolutePathIn(variable) : std::nullopt;
    return chosen.value_or(m_home / fallback);
}

Path Places::configFolder() const
{
    return baseFolder("XDG_CONFIG_HOME", ".config");
}

Path Places::dataFolder() const
{
    return baseFolder("XDG_DATA_HOME", ".local/share");
}
