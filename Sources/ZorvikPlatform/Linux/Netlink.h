#pragma once

#include "ZorvikPlatform/Linux/InetAddress.h"

#include <linux/netlink.h>

#include <cstring>
#include <functional>
#include <optional>

/// Asking the kernel about the network. Unlike /sys, the answers are those of the caller's own network namespace.
namespace Netlink {

/// The structure that `bytes` begin with. Fields that an older kernel does not send stay zero.
template <typename T>
[[nodiscard]] T leading(QByteArrayView bytes)
{
    T value{};
    std::memcpy(&value, bytes.data(), std::min(sizeof value, size_t(bytes.size())));
    return value;
}

/// The typed values that follow a message's header. A view: it lasts as long as the message.
class Attributes {
public:
    explicit Attributes(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    /// Empty when there is no such attribute.
    [[nodiscard]] QByteArrayView bytes(quint16 type) const;
    [[nodiscard]] QString text(quint16 type) const;
    [[nodiscard]] Attributes nested(quint16 type) const { return Attributes(bytes(type)); }

    template <typename T>
    [[nodiscard]] std::optional<T> value(quint16 type) const
    {
        const QByteArrayView found = bytes(type);
        return found.isEmpty() ? std::nullopt : std::optional(leading<T>(found));
    }

private:
    QByteArrayView m_bytes;
};

/// Sends one request to list a table, and hands over each entry. False when the listing is not complete.
[[nodiscard]] bool dumpBytes(int protocol, quint16 type, QByteArrayView request,
                             const std::function<void(QByteArrayView)> &visit);

/// The same, for entries made of a Header and attributes.
template <typename Header>
[[nodiscard]] bool dump(int protocol, quint16 type, const auto &request,
                        const std::invocable<Header, Attributes> auto &visit)
{
    return dumpBytes(protocol, type, bytesOf(request), [&](QByteArrayView entry) {
        if (constexpr qsizetype length = NLMSG_ALIGN(sizeof(Header)); entry.size() >= length)
            visit(leading<Header>(entry), Attributes(entry.sliced(length)));
    });
}

} // namespace Netlink
