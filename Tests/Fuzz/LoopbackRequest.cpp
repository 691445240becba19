#include "Input.h"

#include "ZorvikCore/Contacts/Direct/LoopbackServer.h"

// The listener hands over at most this much of a request, and the server reads its first line.
ZORVIK_FUZZ(input)
{
    constexpr qsizetype longestRequest = 16384;
    const QByteArray request = input.bytes().first(std::min<qsizetype>(input.size, longestRequest));
    const qsizetype lineEnd = request.indexOf("\r\n");
    (void)LoopbackServer::parse(lineEnd < 0 ? request : request.first(lineEnd), u"0123456789abcdef"_qs);
}
