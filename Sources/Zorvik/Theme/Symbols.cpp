#include "Zorvik/Theme/Symbols.h"

#include <QDebug>

namespace {

// clang-format off
constexpr Symbols::Entry entries[] = {
    {"app.dashed", "select_all", 0xe162},
    {"apple.logo", "laptop_mac", 0xe320},
    {"archivebox.fill", "archive", 0xe149},
    {"arrow.clockwise", "refresh", 0xe5d5},
    {"arrow.down", "arrow_downward", 0xe5db},
    {"arrow.up", "arrow_upward", 0xe5d8},
    {"battery.100percent", "battery_full", 0xe1a4},
    {"battery.100percent.bolt", "battery_charging_full", 0xe1a3},
    {"bolt.fill", "bolt", 0xea0b},
    {"bolt.horizontal", "electric_bolt", 0xec1c},
    {"cable.connector", "settings_ethernet", 0xe8be},
    {"checkmark", "check", 0xe5ca},
    {"checkmark.circle.fill", "check_circle", 0xe86c},
    {"checkmark.seal", "verified", 0xef76},
    {"checkmark.shield.fill", "verified_user", 0xe8e8},
    {"chevron.down", "expand_more", 0xe5cf},
    {"chevron.left", "chevron_left", 0xe5cb},
    {"chevron.left.forwardslash.chevron.right", "code", 0xe86f},
    {"chevron.right", "chevron_right", 0xe5cc},
    {"chevron.up.chevron.down", "unfold_more", 0xe5d7},
    {"circle", "radio_button_unchecked", 0xe836},
    {"clock", "schedule", 0xe8b5},
    {"clock.arrow.circlepath", "history", 0xe889},
    {"cpu", "memory", 0xe322},
    {"doc.badge.ellipsis", "description", 0xe873},
    {"doc.fill", "insert_drive_file", 0xe24d},
    {"doc.on.doc.fill", "file_copy", 0xe173},
    {"doc.text.fill", "article", 0xef42},
    {"exclamationmark.shield", "gpp_maybe", 0xf014},
    {"exclamationmark.triangle", "warning_amber", 0xf083},
    {"exclamationmark.triangle.fill", "warning", 0xe002},
    {"externaldrive.fill", "dns", 0xe875},
    {"eye", "visibility", 0xe8f4},
    {"figure.run", "directions_run", 0xe566},
    {"film.fill", "movie", 0xe02c},
    {"flag.fill", "flag", 0xe153},
    {"folder.badge.plus", "create_new_folder", 0xe2cc},
    {"folder.badge.questionmark", "folder_off", 0xeb83},
    {"folder.fill", "folder", 0xe2c7},
    {"folder.fill.badge.gearshape", "folder_special", 0xe617},
    {"gauge.with.dots.needle.67percent", "speed", 0xe9e4},
    {"gearshape.fill", "settings", 0xe8b8},
    {"hammer", "hardware", 0xea59},
    {"hammer.fill", "hardware", 0xea59},
    {"hand.raised.fill", "pan_tool", 0xe925},
    {"heart.fill", "favorite", 0xe87d},
    {"hifispeaker", "speaker", 0xe32d},
    {"house.fill", "home", 0xe88a},
    {"icloud", "cloud_queue", 0xe2c2},
    {"icloud.fill", "cloud", 0xe2bd},
    {"info.circle", "info_outline", 0xe88f},
    {"info.circle.fill", "info", 0xe88e},
    {"internaldrive", "storage", 0xe1db},
    {"iphone", "smartphone", 0xe32c},
    {"laptopcomputer", "laptop_mac", 0xe320},
    {"largecircle.fill.circle", "radio_button_checked", 0xe837},
    {"list.bullet.rectangle", "list_alt", 0xe0ee},
    {"list.bullet.rectangle.fill", "receipt_long", 0xef6e},
    {"lock.shield", "security", 0xe32a},
    {"lock.shield.fill", "shield", 0xe9e0},
    {"macwindow", "web_asset", 0xe069},
    {"magnifyingglass", "search", 0xe8b6},
    {"memorychip", "developer_board", 0xe30d},
    {"minus", "remove", 0xe15b},
    {"minus.magnifyingglass", "zoom_out", 0xe900},
    {"moon.stars.fill", "nights_stay", 0xea46},
    {"music.note", "music_note", 0xe405},
    {"network", "language", 0xe894},
    {"network.slash", "public_off", 0xf1ca},
    {"pencil", "edit", 0xe3c9},
    {"person.2.fill", "people", 0xe7fb},
    {"person.crop.circle", "person_outline", 0xe7ff},
    {"person.crop.circle.fill", "account_circle", 0xe853},
    {"personalhotspot", "wifi_tethering", 0xe1e2},
    {"photo.fill", "image", 0xe3f4},
    {"photo.stack.fill", "photo_library", 0xe413},
    {"plus", "add", 0xe145},
    {"plus.circle.fill", "add_circle", 0xe147},
    {"plus.magnifyingglass", "zoom_in", 0xe8ff},
    {"power", "power_settings_new", 0xe8ac},
    {"powerplug.fill", "power", 0xe63c},
    {"printer", "print", 0xe8ad},
    {"questionmark", "question_mark", 0xeb8b},
    {"questionmark.circle", "help_outline", 0xe8fd},
    {"questionmark.circle.fill", "help", 0xe887},
    {"shippingbox.fill", "inventory_2", 0xe1a1},
    {"sparkles", "auto_awesome", 0xe65f},
    {"square.and.arrow.up", "ios_share", 0xe6b8},
    {"square.grid.3x3.fill", "dashboard", 0xe871},
    {"star.fill", "star", 0xe838},
    {"text.bubble.fill", "chat", 0xe0b7},
    {"trash", "delete_outline", 0xe92e},
    {"trash.fill", "delete", 0xe872},
    {"tv", "tv", 0xe333},
    {"waveform.path.ecg", "monitor_heart", 0xeaa2},
    {"wifi", "wifi", 0xe63e},
    {"wifi.router", "router", 0xe328},
    {"wifi.slash", "wifi_off", 0xe648},
    {"wrench.and.screwdriver.fill", "handyman", 0xf10b},
    {"xmark", "close", 0xe5cd},
    {"xmark.app.fill", "disabled_by_default", 0xf230},
    {"xmark.circle.fill", "cancel", 0xe5c9},
    {"xmark.octagon.fill", "dangerous", 0xe99a},
};
// clang-format on

} // namespace

std::span<const Symbols::Entry> Symbols::all()
{
    return entries;
}

QString Symbols::glyph(const QString &name)
{
    const auto *entry = std::ranges::find(entries, name.toStdString(), &Entry::name);
    if (entry != std::end(entries))
        return QChar(entry->codePoint);
    if (!name.isEmpty())
        qWarning() << "There is no symbol named" << name;
    return {};
}

QFont Symbols::outlineFont()
{
    QFont font(family);
    font.setPixelSize(64);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
