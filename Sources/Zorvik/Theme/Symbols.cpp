#include "Zorvik/Theme/Symbols.h"

#include <QDebug>

namespace {

// clang-format off
constexpr Symbols::Entry entries[] = {
    {"app.dashed", "select_all"},
    {"apple.logo", "laptop_mac"},
    {"archivebox.fill", "archive"},
    {"arrow.clockwise", "refresh"},
    {"arrow.down", "arrow_downward"},
    {"arrow.up", "arrow_upward"},
    {"battery.100percent", "battery_full"},
    {"battery.100percent.bolt", "battery_charging_full"},
    {"bolt.fill", "bolt"},
    {"bolt.horizontal", "electric_bolt"},
    {"cable.connector", "settings_ethernet"},
    {"checkmark", "check"},
    {"checkmark.circle.fill", "check_circle"},
    {"checkmark.seal", "verified"},
    {"checkmark.shield.fill", "verified_user"},
    {"chevron.down", "expand_more"},
    {"chevron.left", "chevron_left"},
    {"chevron.left.forwardslash.chevron.right", "code"},
    {"chevron.right", "chevron_right"},
    {"chevron.up.chevron.down", "unfold_more"},
    {"circle", "radio_button_unchecked"},
    {"clock", "schedule"},
    {"clock.arrow.circlepath", "history"},
    {"cpu", "memory"},
    {"doc.badge.ellipsis", "description"},
    {"doc.fill", "insert_drive_file"},
    {"doc.on.doc.fill", "file_copy"},
    {"doc.text.fill", "article"},
    {"exclamationmark.shield", "gpp_maybe"},
    {"exclamationmark.triangle", "warning_amber"},
    {"exclamationmark.triangle.fill", "warning"},
    {"externaldrive.fill", "dns"},
    {"eye", "visibility"},
    {"figure.run", "directions_run"},
    {"film.fill", "movie"},
    {"flag.fill", "flag"},
    {"folder.badge.plus", "create_new_folder"},
    {"folder.badge.questionmark", "folder_off"},
    {"folder.fill", "folder"},
    {"folder.fill.badge.gearshape", "folder_special"},
    {"gauge.with.dots.needle.67percent", "speed"},
    {"gearshape.fill", "settings"},
    {"hammer", "hardware"},
    {"hammer.fill", "hardware"},
    {"hand.raised.fill", "pan_tool"},
    {"heart.fill", "favorite"},
    {"hifispeaker","speaker"},
    {"house.fill", "home"},
    {"icloud", "cloud_queue"},
    {"icloud.fill", "cloud"},
    {"info.circle", "info_outline"},
    {"info.circle.fill", "info"},
    {"internaldrive", "storage"},
    {"iphone", "smartphone"},
    {"laptopcomputer","laptop_mac"},
    {"largecircle.fill.circle", "radio_button_checked"},
    {"list.bullet.rectangle", "list_alt"},
    {"list.bullet.rectangle.fill", "receipt_long"},
    {"lock.shield", "security"},
    {"lock.shield.fill", "shield"},
    {"macwindow", "web_asset"},
    {"magnifyingglass", "search"},
    {"memorychip", "developer_board"},
    {"minus", "remove"},
    {"minus.magnifyingglass", "zoom_out"},
    {"moon.stars.fill", "nights_stay"},
    {"music.note", "music_note"},
    {"network", "language"},
    {"network.slash", "public_off"},
    {"pencil", "edit"},
    {"person.2.fill", "people"},
    {"person.crop.circle", "person_outline"},
    {"person.crop.circle.fill", "account_circle"},
    {"personalhotspot","wifi_tethering"},
    {"photo.fill", "image"},
    {"photo.stack.fill", "photo_library"},
    {"plus", "add"},
    {"plus.circle.fill", "add_circle"},
    {"plus.magnifyingglass", "zoom_in"},
    {"power", "power_settings_new"},
    {"powerplug.fill", "power"},
    {"printer",    "print"},
    {"questionmark","question_mark"},
    {"questionmark.circle", "help_outline"},
    {"questionmark.circle.fill", "help"},
    {"shippingbox.fill", "inventory_2"},
    {"sparkles", "auto_awesome"},
    {"square.and.arrow.up", "ios_share"},
    {"square.grid.3x3.fill", "dashboard"},
    {"star.fill", "star"},
    {"text.bubble.fill", "chat"},
    {"trash", "delete_outline"},
    {"trash.fill", "delete"},
    {"tv",         "tv"},
    {"waveform.path.ecg", "monitor_heart"},
    {"wifi", "wifi"},
    {"wifi.router", "router"},
    {"wifi.slash", "wifi_off"},
    {"wrench.and.screwdriver.fill", "handyman"},
    {"xmark", "close"},
    {"xmark.app.fill", "disabled_by_default"},
    {"xmark.circle.fill", "cancel"},
    {"xmark.octagon.fill", "dangerous"},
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
        return entry->ligature;
    if (!name.isEmpty())
        qWarning() << "There is no symbol named" << name;
    return {};
}
