#include "ZorvikPlatform/Linux/Sockets.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/KernelFiles.h"
#include "ZorvikPlatform/Linux/Netlink.h"
#include "ZorvikPlatform/Linux/Processes.h"

#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/sock_diag.h>
#include <linux/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <unordered_map>

namespace {

using SocketsByInode = std::unordered_map<quint64, Socket>;

Socket::End endOf(quint8 family, const __be32 (&words)[4], __be16 port)
{
    // An IPv6 socket carries IPv4 traffic under addresses of the form ::ffff:a.b.c.d.
    const bool isMapped = family == AF_INET6 && words[0] == 0 && words[1] == 0 && words[2] == htonl(0xffff);
    const QByteArrayView bytes = family == AF_INET ? bytesOf(words[0]) : isMapped ? bytesOf(words[3]) : bytesOf(words);
    const bool isAny = bytes.count('\0') == bytes.size();
    return {isAny ? QString() : addressText(bytes), ntohs(port)};
}

bool list(quint8 family, quint8 protocol, SocketsByInode &sockets)
{
    const inet_diag_req_v2 request{.sdiag_family = family,
                                   .sdiag_protocol = protocol,
                                   .idiag_ext = 1 << (INET_DIAG_INFO - 1),
                                   .idiag_states = ~0U};
    const auto take = [&](const inet_diag_msg &entry, Netlink::Attributes attributes) {
        if (entry.idiag_inode == 0) // Closed by its process, or not yet accepted.
            return;
        const auto info = attributes.value<tcp_info>(INET_DIAG_INFO).value_or(tcp_info());
        sockets[entry.idiag_inode] = {
            .id = entry.id.idiag_cookie[0] | quint64(entry.id.idiag_cookie[1]) << 32,
            .isTcp = protocol == IPPROTO_TCP,
            .state = entry.idiag_state,
            .local = endOf(entry.idiag_family, entry.id.idiag_src, entry.id.idiag_sport),
            .remote = endOf(entry.idiag_family, entry.id.idiag_dst, entry.id.idiag_dport),
            .received = info.tcpi_bytes_received,
            .acknowledged = info.tcpi_bytes_acked,
        };
    };
    return Netlink::dump<inet_diag_msg>(NETLINK_SOCK_DIAG, SOCK_DIAG_BY_FAMILY, request, take);
}

/// In the order of the process's descriptors.
std::vector<Socket> heldBy(const Path &process, const SocketsByInode &sockets)
{
    std::vector<Socket> held;
    const std::unique_ptr<DIR, decltype(&closedir)> descriptors(opendir((process / "fd").c_str()), closedir);
    while (const dirent *entry = descriptors ? readdir(descriptors.get()) : nullptr) {
        // The link's text, since asking about the file itself could hang on a dead network volume.
        constexpr std::string_view mark = "socket:[";
        std::array<char, 32> target{};
        if (readlinkat(dirfd(descriptors.get()), entry->d_name, target.data(), target.size()) < 0
            || !std::string_view(target).starts_with(mark))
            continue;
        quint64 inode = 0;
        std::from_chars(target.begin() + mark.size(), target.end(), inode);
        if (const auto socket = sockets.find(inode); socket != sockets.end())
            held.push_back(socket->second);
    }
    return held;
}

} // namespace

std::optional<std::vector<SocketOwner>> Sockets::owners(Protocols protocols)
{
    SocketsByInode sockets;
    if (!list(AF_INET, IPPROTO_TCP, sockets))
        return std::nullopt;
    // A kernel may be built without any of these.
    list(AF_INET6, IPPROTO_TCP, sockets);
    if (protocols == Protocols::TcpAndUdp) {
        list(AF_INET, IPPROTO_UDP, sockets);
        list(AF_INET6, IPPROTO_UDP, sockets);
    }

    const std::vector<Path> processes = KernelFiles::entries("/proc");
    if (processes.empty())
        return std::nullopt;
    std::vector<SocketOwner> owners;
    for (const Path &process : processes) {
        const qint32 pid = QByteArrayView(process.filename().native()).toInt();
        std::vector<Socket> held = pid > 0 ? heldBy(process, sockets) : std::vector<Socket>();
        struct stat status{};
        if (held.empty() || stat(process.c_str(), &status) != 0)
            continue;
        if (auto name = processName(pid))
            owners.push_back({pid, status.st_uid, std::move(*name), std::move(held)});
    }
    std::ranges::sort(owners, {}, &SocketOwner::pid);
    return owners;
}

std::optional<QString> Sockets::processName(qint32 pid)
{
    auto process = Processes::describe(pid);
    return process ? std::optional(process->name.replace(u'\n', u' ')) : std::nullopt;
}
