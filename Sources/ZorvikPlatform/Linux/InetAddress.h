#pragma once

#include <QString>

#include <arpa/inet.h>

#include <array>

/// A structure as the kernel sends and takes it.
template <typename T>
[[nodiscard]] QByteArrayView bytesOf(const T &value)
{
    return {reinterpret_cast<const char *>(&value), sizeof value};
}

/// An IPv4 or IPv6 address, told apart by length, as numeric text. Empty for any other length.
[[nodiscard]] inline QString addressText(QByteArrayView bytes)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (bytes.size() == sizeof(in_addr) || bytes.size() == sizeof(in6_addr))
        inet_ntop(bytes.size() == sizeof(in_addr) ? AF_INET : AF_INET6, bytes.data(), text.data(), text.size());
    return QString::fromLatin1(text.data());
}

/// "0A:1B:2C:3D:4E:5F". Empty unless there are six bytes.
[[nodiscard]] inline QString hardwareAddressText(QByteArrayView bytes)
{
    return bytes.size() == 6 ? QString::fromLatin1(bytes.toByteArray().toHex(':').toUpper()) : QString();
}
