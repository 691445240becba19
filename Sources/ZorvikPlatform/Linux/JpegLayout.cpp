#include "ZorvikPlatform/Linux/JpegLayout.h"

#include <QtEndian>

std::optional<JpegLayout> JpegLayout::of(QByteArrayView contents)
{
    enum Marker : uchar { Progressive = 0xC2, FirstRestart = 0xD0, Start = 0xD8, End = 0xD9, Fill = 0xFF };
    if (!contents.startsWith("\xFF\xD8"))
        return std::nullopt;

    JpegLayout layout;
    for (qsizetype at = 0; (at = contents.indexOf(char(Fill), at)) >= 0 && at + 1 < contents.size();) {
        const auto marker = uchar(contents[++at]);
        if (marker == End) {
            layout.isComplete = true;
            break;
        }
        layout.isProgressive |= marker == Progressive;
        const bool hasLength = marker != 0 && marker != Fill && (marker < FirstRestart || marker > Start);
        if (hasLength && at + 2 < contents.size())
            at += 1 + qFromBigEndian<quint16>(contents.data() + at + 1);
    }
    return layout;
}
