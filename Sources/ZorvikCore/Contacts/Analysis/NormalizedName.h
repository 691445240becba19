#pragma once

#include <QStringList>

#include <array>

/// A name without case, accents, punctuation or word order, made once and compared many times.
class NormalizedName {
public:
    explicit NormalizedName(const QString &name);

    /// The words, sorted, with one space between them.
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] const QStringList &words() const { return m_words; }
    [[nodiscard]] bool isEmpty() const { return m_words.isEmpty(); }

    /// Equal, or long enough and no more than a slip of the pen apart.
    [[nodiscard]] bool isSimilar(const NormalizedName &other) const;

    /// Has a word in common, or is similar.
    [[nodiscard]] bool sharesWord(const NormalizedName &other) const;

private:
    /// How often each character occurs, with several sharing a slot.
    std::array<quint8, 32> m_tally{};
    QStringList m_characters;
    QStringList m_words;
    QString m_text;
    QString m_numbers;
};

/// The fewest insertions, deletions and substitutions of one character that turn one list into the other.
[[nodiscard]] qsizetype editDistance(const QStringList &left, const QStringList &right);

/// Sorts as the code points of the composed text do, with upper case before lower.
[[nodiscard]] QByteArray ascendingKey(const QString &text);
