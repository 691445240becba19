#pragma once

#include "ZorvikCore/Network/Announcements.h"
#include "ZorvikCore/Network/LANDevice.h"
#include "ZorvikCore/Network/NetworkDetails.h"

namespace NetworkDevices {

/// The devices of the primary interface's subnet that answer, are in the address table or announce a service: the
/// router, this machine, the named ones and the rest. Blocks for about four seconds.
[[nodiscard]] std::vector<LANDevice> scan(const NetworkDetails &details);

struct Candidate {
    QString ip;
    std::optional<QString> mac;

    bool operator==(const Candidate &) const = default;
};

/// The hosts of an `arp -an` listing, without incomplete rows and group addresses.
[[nodiscard]] std::vector<Candidate> parseARP(const QString &output);

[[nodiscard]] LANDevice::Kind kind(const QStringList &services, const QString &name, const QString &model);

/// One device for each hardware address, in the order of scan().
[[nodiscard]] std::vector<LANDevice> merge(const std::vector<Candidate> &candidates,
                                           const std::vector<Announcement> &announcements,
                                           const std::optional<QString> &router, const QString &own,
                                           const std::optional<QString> &ownName);

} // namespace NetworkDevices
