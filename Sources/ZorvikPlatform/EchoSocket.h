#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QString>

#include <optional>

/// An ICMP socket that needs no privileges. Hosts are dotted-decimal addresses.
class EchoSocket {
public:
    struct Datagram {
        QString sender;
        QByteArray bytes;
    };

    /// Nothing where the system allows ordinary users none, as Debian does.
    [[nodiscard]] static std::optional<EchoSocket> open();

    /// What is left without such a socket: an empty UDP datagram. No answer comes, but to send it the system has to
    /// find the host, which enters it in the address table.
    static void knock(const QString &host);

    /// Never waits, and says nothing of a failure.
    void send(const QString &host, QByteArrayView message) const;

    /// Waits a tenth of a second at most.
    [[nodiscard]] std::optional<Datagram> receive() const;

private:
    explicit EchoSocket(Descriptor socket);

    Descriptor m_socket;
};
