#include "ZorvikPlatform/LoginItem.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/SystemError.h"
#include "ZorvikPlatform/Places.h"

#include <glib.h>
#include <unistd.h>

namespace {

constexpr auto group = G_KEY_FILE_DESKTOP_GROUP;

/// As one word of a desktop entry's command line, whatever it holds.
QByteArray quoted(const QString &program)
{
    QByteArray word = program.toUtf8();
    for (const char special : {'\\', '"', '`', '$'})
        word.replace(special, QByteArray("\\") + special);
    return '"' + word.replace('%', "%%") + '"';
}

} // namespace

LoginItem::LoginItem(const std::string &identifier)
    : m_entry(Places().folder(Place::OwnSettings).parent_path() / "autostart" / (identifier + ".desktop"))
{
}

bool LoginItem::isEnabled() const
{
    const auto text = FileSystem::read(m_entry);
    g_autoptr(GKeyFile) entry = g_key_file_new();
    if (!text || !g_key_file_load_from_data(entry, text->constData(), text->size(), G_KEY_FILE_NONE, nullptr))
        return false;

    // A desktop's settings switch an entry off in one of these two ways, and leave the file.
    const auto says = [&](const char *key, bool value) {
        return g_key_file_has_key(entry, group, key, nullptr)
            && bool(g_key_file_get_boolean(entry, group, key, nullptr)) == value;
    };
    return g_key_file_has_key(entry, group, "Exec", nullptr) && !says("Hidden", true)
        && !says("X-GNOME-Autostart-enabled", false);
}

std::expected<void, QString> LoginItem::enable(const QString &program) const
{
    g_autoptr(GKeyFile) entry = g_key_file_new();
    g_key_file_set_string(entry, group, "Type", "Application");
    g_key_file_set_string(entry, group, "Name", "Zorvik");
    g_key_file_set_string(entry, group, "Exec", quoted(program).constData());
    const g_autofree char *text = g_key_file_to_data(entry, nullptr, nullptr);

    const auto folder = FileSystem::createFolder(m_entry.parent_path());
    return folder ? FileSystem::writeAtomically(m_entry, text) : folder;
}

std::expected<void, QString> LoginItem::disable() const
{
    if (unlink(m_entry.c_str()) != 0 && errno != ENOENT)
        return systemError();
    return {};
}
