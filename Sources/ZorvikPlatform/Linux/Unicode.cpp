#include "ZorvikPlatform/Unicode.h"

#include <QStringList>

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>

#include <map>
#include <memory>

namespace {

/// Shares the characters of `text`, which must outlive it.
icu::UnicodeString view(const QString &text)
{
    return {false, QStringView(text).utf16(), int32_t(text.size())};
}

icu::Locale icuLocale(const QLocale &locale)
{
    return {qPrintable(locale.name())};
}

/// ICU's services are slow to make and must not be shared between threads, so each thread keeps its own.
template <typename Service, typename Key, typename Make>
Service &cached(const Key &key, Make make)
{
    thread_local std::map<Key, std::unique_ptr<Service>> services;
    auto &service = services[key];
    if (!service) {
        UErrorCode error = U_ZERO_ERROR;
        service.reset(make(error));
        if (!service)
            qFatal("The Unicode data is damaged: %s", u_errorName(error));
    }
    return *service;
}

std::pair<int, int> keyOf(const QLocale &locale)
{
    return {locale.language(), locale.territory()};
}

} // namespace

std::weak_ordering Unicode::compareIgnoringCase(const QString &left, const QString &right, const QLocale &locale)
{
    auto &collator = cached<icu::Collator>(keyOf(locale), [&](UErrorCode &error) {
        return icu::Collator::createInstance({qPrintable(locale.name() + "@colStrength=secondary")}, error);
    });
    UErrorCode error = U_ZERO_ERROR;
    return int(collator.compare(view(left), view(right), error)) <=> 0;
}

std::weak_ordering Unicode::compareNaturally(const QString &left, const QString &right, const QLocale &locale)
{
    auto &collator = cached<icu::Collator>(keyOf(locale), [&](UErrorCode &error) {
        return icu::Collator::createInstance({qPrintable(locale.name() + "@colNumeric=yes")}, error);
    });
    UErrorCode error = U_ZERO_ERROR;
    return int(collator.compare(view(left), view(right), error)) <=> 0;
}

QString Unicode::folded(const QString &text)
{
    QString plain = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar unit) { return unit.category() == QChar::Mark_NonSpacing; });
    return plain.normalized(QString::NormalizationForm_C);
}

QStringList Unicode::characters(const QString &text)
{
    auto &boundaries = cached<icu::BreakIterator>(0, [](UErrorCode &error) {
        return icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), error);
    });
    const icu::UnicodeString units = view(text);
    boundaries.setText(units);

    QStringList characters;
    for (int32_t start = 0, end = 0; (end = boundaries.next()) != icu::BreakIterator::DONE; start = end)
        characters.append(text.sliced(start, end - start));
    return characters;
}

bool Unicode::isLetter(char32_t codePoint)
{
    return u_isUAlphabetic(UChar32(codePoint));
}

bool Unicode::isNumber(char32_t codePoint)
{
    return u_getIntPropertyValue(UChar32(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

QString Unicode::formatNumber(const QString &digits, const QLocale &locale)
{
    const QByteArray plain = digits.toLatin1();
    const qsizetype point = plain.indexOf('.');
    const int decimals = point < 0 ? 0 : int(plain.size() - point - 1);
    using namespace icu::number;
    const auto &format = cached<LocalizedNumberFormatter>(std::pair(keyOf(locale), decimals), [&](UErrorCode &) {
        // Given exactly as many decimals as it shows, it has nothing to round.
        return new LocalizedNumberFormatter(
            NumberFormatter::withLocale(icuLocale(locale)).precision(Precision::fixedFraction(decimals)));
    });

    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString text = format.formatDecimal({plain.data(), int32_t(plain.size())}, error).toString(error);
    return U_SUCCESS(error) ? QString::fromUtf16(text.getBuffer(), text.length()) : digits;
}

QString Unicode::formatDate(Date date, const QString &skeleton, const QLocale &locale)
{
    auto &format = cached<icu::DateFormat>(std::pair(keyOf(locale), skeleton), [&](UErrorCode &error) {
        auto *made = icu::DateFormat::createInstanceForSkeleton(view(skeleton), icuLocale(locale), error);
        if (made)
            made->setTimeZone(*icu::TimeZone::getGMT());
        return made;
    });

    // The offset is Qt's, because ICU reads the time zone only once and this program runs for weeks.
    const QDateTime local = Dates::toDateTime(date);
    icu::UnicodeString text;
    format.format(UDate(local.toMSecsSinceEpoch() + qint64(local.offsetFromUtc()) * 1000), text);
    return QString::fromUtf16(text.getBuffer(), text.length());
}
