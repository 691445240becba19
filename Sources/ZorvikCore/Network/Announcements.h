#pragma once

#include <QHash>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// What devices say about themselves over multicast DNS. All of it is text chosen by strangers.
namespace NetworkDevices {

/// In order of preference, for a device that announces several under different names.
inline constexpr std::array<QStringView, 8> services{
    u"_airplay._tcp", u"_googlecast._tcp", u"_companion-link._tcp", u"_spotify-connect._tcp",
    u"_raop._tcp",    u"_ipp._tcp",        u"_printer._tcp",        u"_smb._tcp",
};

struct Announcement {
    QString ip;
    QString service;
    QString name;
    std::optional<QString> model;
};

/// Blocks for about four seconds.
[[nodiscard]] std::vector<Announcement> announcements();

/// The instance names, once each.
[[nodiscard]] QStringList parseBrowse(const QString &output, const QString &service);

struct Resolved {
    QString host;
    QHash<QString, QString> txt;
};
[[nodiscard]] std::optional<Resolved> parseResolve(const QString &output);

/// The announced name, or the host's where that is only a serial number.
[[nodiscard]] QString readable(QString name, const QString &host, const QString &service);

} // namespace NetworkDevices
