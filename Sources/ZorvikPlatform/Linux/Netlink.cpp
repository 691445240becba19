#include "ZorvikPlatform/Linux/Netlink.h"

#include "ZorvikPlatform/Descriptor.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

/// What follows a record of `length` bytes and its padding.
QByteArrayView after(QByteArrayView bytes, qsizetype length)
{
    return bytes.sliced(std::min<qsizetype>(NLMSG_ALIGN(length), bytes.size()));
}

} // namespace

QByteArrayView Netlink::Attributes::bytes(quint16 type) const
{
    for (QByteArrayView rest = m_bytes; rest.size() >= NLA_HDRLEN;) {
        const auto header = leading<nlattr>(rest);
        if (header.nla_len < NLA_HDRLEN || header.nla_len > rest.size())
            break;
        if ((header.nla_type & NLA_TYPE_MASK) == type)
            return rest.first(header.nla_len).sliced(NLA_HDRLEN);
        rest = after(rest, header.nla_len);
    }
    return {};
}

QString Netlink::Attributes::text(quint16 type) const
{
    const QByteArrayView terminated = bytes(type);
    return terminated.isEmpty() ? QString() : QString::fromUtf8(terminated.chopped(1));
}

bool Netlink::dumpBytes(int protocol, quint16 type, QByteArrayView request,
                        const std::function<void(QByteArrayView)> &visit)
{
    const Descriptor kernel(socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, protocol));
    const nlmsghdr asking{.nlmsg_len = quint32(NLMSG_LENGTH(request.size())),
                          .nlmsg_type = type,
                          .nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP};
    const QByteArray message = bytesOf(asking).toByteArray().append(request);
    if (!kernel || send(kernel.get(), message.data(), size_t(message.size()), 0) < 0)
        return false;

    std::array<char, 32768> buffer; // The most that the kernel puts in one datagram of a listing.
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(recv(kernel.get(), buffer.data(), buffer.size(), 0));
        if (count <= 0)
            return false;
        for (QByteArrayView rest(buffer.data(), count); !rest.isEmpty();) {
            const auto header = leading<nlmsghdr>(rest);
            if (header.nlmsg_len < NLMSG_HDRLEN || header.nlmsg_len > rest.size())
                return false;
            const QByteArrayView payload = rest.first(header.nlmsg_len).sliced(NLMSG_HDRLEN);
            if (header.nlmsg_type == NLMSG_DONE || header.nlmsg_type == NLMSG_ERROR)
                return leading<int>(payload) == 0;
            visit(payload);
            rest = after(rest, header.nlmsg_len);
        }
    }
}
