#include "ZorvikCore/Applications/MachO.h"

#include <QtEndian>

std::vector<quint32> MachO::processorTypes(QByteArrayView header)
{
    constexpr qsizetype prefixSize = 8;
    if (header.size() < prefixSize)
        return {};
    const auto wordAt = [header](qsizetype offset) { return qFromBigEndian<quint32>(header.data() + offset); };

    const auto slices = [&](qsizetype sliceSize) {
        std::vector<quint32> types;
        const qsizetype end = prefixSize + wordAt(4) * sliceSize;
        for (qsizetype offset = prefixSize; offset < end && end <= header.size(); offset += sliceSize)
            types.push_back(wordAt(offset));
        return types;
    };

    switch (wordAt(0)) {
    case 0xCAFEBABE:
        return slices(20);
    case 0xCAFEBABF:
        return slices(32);
    case 0xFEEDFACE:
    case 0xFEEDFACF:
        return {wordAt(4)};
    case 0xCEFAEDFE:
    case 0xCFFAEDFE:
        return {qbswap(wordAt(4))};
    default:
        return {};
    }
}
