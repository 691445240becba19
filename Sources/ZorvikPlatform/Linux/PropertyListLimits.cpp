#include "ZorvikPlatform/Linux/PropertyListLimits.h"

namespace {

constexpr qsizetype xmlContainers = 20'000;

/// Follows the references of a binary list, adding up what the parser would build.
class BinaryList {
public:
    static constexpr quint64 trailerSize = 32;

    explicit BinaryList(QByteArrayView data)
        : m_data(data)
        , m_trailer(quint64(data.size()) - trailerSize)
    {
    }

    bool fits() { return fits(number(m_trailer + 16, 8), 0); }

private:
    enum Kind { Data = 0x4, Text = 0x5, WideText = 0x6, Array = 0xA, Set = 0xC, Dictionary = 0xD };

    /// Big-endian. Whatever lies outside the data reads as zero and is left for the parser to refuse.
    [[nodiscard]] quint64 number(quint64 offset, quint64 width) const
    {
        quint64 value = 0;
        for (quint64 at = offset; at < offset + width && at < quint64(m_data.size()); ++at)
            value = value << 8 | quint8(m_data[qsizetype(at)]);
        return value;
    }

    [[nodiscard]] bool holdsNul(quint64 offset, quint64 characters, quint64 width) const
    {
        for (quint64 i = 0; i < characters; ++i) {
            if (number(offset + i * width, width) == 0)
                return true;
        }
        return false;
    }

    bool spend(quint64 cost)
    {
        if (cost > m_budget)
            return false;
        m_budget -= cost;
        return true;
    }

    bool fits(quint64 object, int depth)
    {
        constexpr quint64 nodeCost = 64;
        if (depth > PropertyListLimits::depth || !spend(nodeCost))
            return false;

        const quint64 offsetWidth = number(m_trailer + 6, 1);
        const quint64 referenceWidth = number(m_trailer + 7, 1);
        quint64 at = number(number(m_trailer + 24, 8) + object * offsetWidth, offsetWidth);
        const quint64 marker = number(at++, 1);
        const quint64 kind = marker >> 4;
        const bool isContainer = kind == Array || kind == Set || kind == Dictionary;
        if (!isContainer && kind != Data && kind != Text && kind != WideText)
            return true;

        quint64 count = marker & 0xF;
        if (count == 0xF) {
            const quint64 width = quint64(1) << (number(at++, 1) & 0xF);
            if (width > sizeof count)
                return false;
            count = number(at, width);
            at += width;
        }
        if (!spend(count))
            return false;
        if (kind == Text || kind == WideText)
            return !holdsNul(at, count, kind == Text ? 1 : 2);

        const quint64 references = isContainer ? count * (kind == Dictionary ? 2 : 1) : 0;
        for (quint64 i = 0; i < references; ++i) {
            if (!fits(number(at + i * referenceWidth, referenceWidth), depth + 1))
                return false;
        }
        return true;
    }

    QByteArrayView m_data;
    quint64 m_trailer;
    quint64 m_budget = 2 * PropertyListLimits::bytes;
};

} // namespace

bool PropertyListLimits::admit(const QByteArray &data)
{
    if (data.size() > bytes)
        return false;
    if (data.startsWith("bplist00"))
        return quint64(data.size()) > BinaryList::trailerSize && BinaryList(data).fits();
    return !data.left(data.lastIndexOf('<')).contains('\0')
        && data.count("<array") + data.count("<dict") <= xmlContainers;
}
