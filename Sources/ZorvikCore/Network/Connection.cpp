#include "ZorvikCore/Network/Connection.h"

#include "ZorvikCore/Text/Numbers.h"

#include <QStringBuilder>

QString Connection::id() const
{
    return QString::number(pid) % ' ' % proto % ' ' % localHost % ':' % localPort % ' ' % remoteHost.value_or(QString())
        % ':' % remotePort.value_or(QString()) % ' ' % state;
}

AddressScope scopeOf(const QString &address)
{
    using enum AddressScope;
    const QString text = address.toLower();
    if (text == "::1" || text.startsWith("127.") || text == "localhost")
        return ThisMac;

    if (const auto octets = parseNumbers<qint64>(text, u'.'); octets.size() == 4) {
        const qint64 first = octets[0];
        const qint64 second = octets[1];
        if (first == 10 || (first == 169 && second == 254) || (first == 172 && second >= 16 && second <= 31)
            || (first == 192 && second == 168))
            return LocalNetwork;
        return first >= 224 && first <= 239 ? Multicast : Internet;
    }

    if (text.startsWith("fe80") || text.startsWith("fc") || text.startsWith("fd"))
        return LocalNetwork;
    return text.startsWith("ff") ? Multicast : Internet;
}
