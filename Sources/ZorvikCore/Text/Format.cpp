#include "ZorvikCore/Text/Format.h"

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Unicode.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString byteCount(qint64 bytes, double base)
{
    struct Unit {
        QLatin1StringView symbol;
        int decimals;
    };
    static constexpr Unit units[] = {{"KB"_L1, 0}, {"MB"_L1, 1}, {"GB"_L1, 2},
                                     {"TB"_L1, 2}, {"PB"_L1, 2}, {"EB"_L1, 2}};

    if (bytes == 0)
        return u"0 KB"_s;
    if (std::abs(double(bytes)) < base)
        return QString::number(bytes) + (bytes == 1 ? " byte"_L1 : " bytes"_L1);

    // The unit is chosen after rounding, or 999,999 bytes would read "1000 KB".
    double value = double(bytes);
    for (const Unit &unit : units) {
        value /= base;
        const double scale = std::pow(10, unit.decimals);
        const double rounded = std::round(value * scale) / scale;
        if (std::abs(rounded) < base) {
            const QString number = QString::number(rounded, 'f', QLocale::FloatingPointShortest);
            return QString(number).replace(u'.', L10n::locale().decimalPoint()) + u' ' + unit.symbol;
        }
    }
    Q_UNREACHABLE();
}

} // namespace

QString Format::fileSize(qint64 bytes)
{
    return byteCount(bytes, 1000);
}

QString Format::memorySize(qint64 bytes)
{
    return byteCount(bytes, 1024);
}

QString Format::fixed(double value, int decimals)
{
    std::array<char, 400> digits;
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
    return error == std::errc() ? QString::fromLatin1(digits.data(), end - digits.data()) : QString();
}

QString Format::decimal(double value, int decimals)
{
    return fixed(value, decimals).replace(u'.', L10n::locale().decimalPoint());
}

QString Format::grouped(double value, int decimals)
{
    return Unicode::formatNumber(fixed(value, decimals), L10n::locale());
}

QString Format::date(Date date, DateStyle dateStyle, TimeStyle timeStyle)
{
    static constexpr QLatin1StringView dateFields[] = {""_L1, "yMMMd"_L1, "yMMMMd"_L1};
    static constexpr QLatin1StringView timeFields[] = {""_L1, "jm"_L1, "jms"_L1};
    const QString skeleton =
        dateFields[std::to_underlying(dateStyle)] + QString(timeFields[std::to_underlying(timeStyle)]);
    return Unicode::formatDate(date, skeleton, L10n::locale());
}
