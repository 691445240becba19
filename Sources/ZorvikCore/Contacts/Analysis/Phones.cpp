#include "ZorvikCore/Contacts/Analysis/Phones.h"

#include "ZorvikCore/Text/Trim.h"

namespace ContactAnalyzer {
namespace {

constexpr qsizetype fewestDigits = 7;
constexpr qsizetype keyDigits = 8;

bool isDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

} // namespace

QString normalizedPhone(const QString &phone)
{
    QString text = trimmedSpaces(phone);
    if (text.startsWith(u"00"))
        text.replace(0, 2, u'+');
    const bool isInternational = text.startsWith(u'+');
    text.removeIf(std::not_fn(isDigit));
    return isInternational ? u'+' + text : text;
}

std::optional<QString> phoneKey(const QString &phone)
{
    const QString digits = normalizedPhone(phone).remove(u'+');
    return digits.size() < fewestDigits ? std::nullopt : std::optional(digits.right(keyDigits));
}

QString mergeKey(const QString &phone)
{
    // Numbers written in letters or in another script would all come to the same empty text.
    if (std::ranges::none_of(phone, isDigit))
        return phone;
    return phoneKey(phone).value_or(normalizedPhone(phone));
}

} // namespace ContactAnalyzer
