#include "ZorvikCore/Contacts/Analysis/NormalizedName.h"

#include "ZorvikPlatform/Unicode.h"

#include <numeric>

namespace {

constexpr qsizetype shortestNearMatch = 8;
constexpr qsizetype charactersPerEdit = 10;

char32_t firstCodePoint(const QString &character)
{
    const bool isPair = character.size() > 1 && character[0].isHighSurrogate();
    return isPair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
}

QStringList sortedWords(const QString &name)
{
    QStringList words(1);
    for (const QString &character : Unicode::characters(Unicode::folded(name))) {
        const char32_t first = firstCodePoint(character);
        if (Unicode::isLetter(first) || Unicode::isNumber(first))
            words.last() += character;
        else
            words.emplace_back();
    }
    words.removeAll(QString());
    std::ranges::sort(words, {}, ascendingKey);
    return words;
}

} // namespace

NormalizedName::NormalizedName(const QString &name)
    : m_words(sortedWords(name))
    , m_text(m_words.join(u' '))
{
    m_characters = Unicode::characters(m_text);
    for (const QString &character : std::as_const(m_characters)) {
        const char32_t first = firstCodePoint(character);
        if (Unicode::isNumber(first))
            m_numbers += character;
        if (quint8 &count = m_tally[first % m_tally.size()]; count < std::numeric_limits<quint8>::max())
            ++count;
    }
}

bool NormalizedName::isSimilar(const NormalizedName &other) const
{
    const qsizetype shorter = std::min(m_characters.size(), other.m_characters.size());
    const qsizetype allowance = std::max<qsizetype>(shorter / charactersPerEdit, 1);

    // One edit moves the tallies by two at most, which settles nearly every pair in a few instructions.
    int difference = 0;
    for (size_t slot = 0; slot < m_tally.size(); ++slot)
        difference += std::abs(m_tally[slot] - other.m_tally[slot]);
    if (difference > 2 * allowance || shorter == 0)
        return false;

    if (m_text == other.m_text)
        return true;
    return m_words.size() > 1 && other.m_words.size() > 1 && shorter >= shortestNearMatch
        && m_numbers == other.m_numbers && editDistance(m_characters, other.m_characters) <= allowance;
}

bool NormalizedName::sharesWord(const NormalizedName &other) const
{
    return std::ranges::find_first_of(m_words, other.m_words) != m_words.end() || isSimilar(other);
}

qsizetype editDistance(const QStringList &left, const QStringList &right)
{
    std::vector<qsizetype> row(right.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QString &character : left) {
        qsizetype diagonal = row[0]++;
        for (qsizetype i = 0; i < right.size(); ++i) {
            const qsizetype substituted = diagonal + (character == right[i] ? 0 : 1);
            diagonal = std::exchange(row[i + 1], std::min({substituted, row[i] + 1, row[i + 1] + 1}));
        }
    }
    return row.back();
}

QByteArray ascendingKey(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toUtf8();
}
