#include "ZorvikPlatform/Resolver.h"

#include "ZorvikPlatform/FileSystem.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <arpa/inet.h>
#include <netdb.h>

#include <memory>

namespace {

/// The first socket address that `host` stands for, turned back into text.
std::optional<QString> convert(const QString &host, const addrinfo &hints, int textFlags)
{
    addrinfo *list = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &list) != 0)
        return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> first(list, freeaddrinfo);

    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(first->ai_addr, first->ai_addrlen, text.data(), text.size(), nullptr, 0, textFlags) != 0)
        return std::nullopt;
    return QString::fromUtf8(text.data());
}

/// What the first group of `pattern` captures, on each line of the file that it matches.
QStringList captures(const Path &file, const QString &pattern)
{
    const QString text = QString::fromUtf8(FileSystem::read(file).value_or(QByteArray()));
    QStringList found;
    for (const auto &match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found.append(match.captured(1));
    return found;
}

QStringList serversIn(const Path &file)
{
    return captures(file, R"(^nameserver[ \t]+([^\s#;]+))");
}

} // namespace

bool Resolver::isAddress(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    in6_addr address{};
    return !bytes.contains('\0')
        && (inet_pton(AF_INET, bytes.constData(), &address) == 1
            || inet_pton(AF_INET6, bytes.constData(), &address) == 1);
}

std::optional<QString> Resolver::ipv4Of(const QString &host)
{
    return convert(host, {.ai_family = AF_INET}, NI_NUMERICHOST);
}

std::optional<QString> Resolver::nameOf(const QString &address)
{
    return convert(address, {.ai_flags = AI_NUMERICHOST}, NI_NAMEREQD);
}

QStringList Resolver::nameServers(const Path &root)
{
    QStringList servers = serversIn(root / "etc/resolv.conf");
    if (!servers.contains("127.0.0.53"))
        return servers;
    const QStringList upstream = serversIn(root / "run/systemd/resolve/resolv.conf");
    return upstream.isEmpty() ? servers : upstream;
}

std::optional<QString> Resolver::computerName(const Path &root)
{
    const QString name =
        captures(root / "etc/machine-info", "^PRETTY_HOSTNAME=\"?(.+?)\"?$").value(0, QSysInfo::machineHostName());
    return name.isEmpty() ? std::nullopt : std::optional(name);
}
