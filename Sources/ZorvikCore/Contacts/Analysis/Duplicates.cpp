#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"
#include "ZorvikCore/Contacts/Analysis/NormalizedName.h"
#include "ZorvikCore/Contacts/Analysis/Phones.h"
#include "ZorvikCore/Text/Trim.h"

#include <QHash>

#include <bitset>
#include <map>
#include <numeric>

namespace {

enum Reason { SamePhone, SameEmail, SimilarName, ReasonCount };
constexpr L10n::Key reasonTexts[] = {"Mismo teléfono"_key, "Mismo correo"_key, "Nombre parecido"_key};

/// Beyond these, a number is a switchboard's and a word a common name: neither says who is who.
constexpr size_t mostCardsPerKey = 6;
constexpr size_t mostCardsPerWord = 300;

/// For each key, the positions of the cards that have it, ascending.
class Buckets : public QHash<QString, std::vector<size_t>> {
public:
    void add(const QString &key, size_t position)
    {
        if (key.isEmpty())
            return;
        if (auto &bucket = (*this)[key]; bucket.empty() || bucket.back() != position)
            bucket.push_back(position);
    }
};

/// Joins cards into groups, comparing only those that share a key.
class Search {
public:
    explicit Search(std::span<const ContactCard> cards)
        : m_cards(cards)
        , m_parents(cards.size())
        , m_reasons(cards.size())
    {
        std::iota(m_parents.begin(), m_parents.end(), 0);
        Buckets phones, emails, words;
        m_names.reserve(cards.size());
        for (size_t position = 0; position < cards.size(); ++position) {
            const ContactCard &card = cards[position];
            for (const QString &phone : card.phones)
                phones.add(ContactAnalyzer::phoneKey(phone).value_or(QString()), position);
            for (const QString &email : card.emails)
                emails.add(trimmedSpaces(email.toLower()), position);
            for (const QString &word :
                 m_names.emplace_back(isPerson(position) ? card.personName() : card.organization).words())
                words.add(word, position);
        }
        linkByKey(phones, SamePhone);
        linkByKey(emails, SameEmail);
        linkByName(words);
    }

    std::vector<DuplicateContacts> groups()
    {
        std::vector<std::vector<size_t>> gathered(m_cards.size());
        for (size_t position = 0; position < m_cards.size(); ++position)
            gathered[root(position)].push_back(position);

        std::multimap<std::tuple<bool, QByteArray, QString>, DuplicateContacts> ordered;
        for (const auto &positions : gathered) {
            if (positions.size() < 2)
                continue;
            DuplicateContacts made = group(positions);
            const ContactCard &first = made.cards.front();
            std::tuple order(!made.isCertain, ascendingKey(first.displayName()), first.id);
            ordered.emplace(std::move(order), std::move(made));
        }

        std::vector<DuplicateContacts> groups;
        for (auto &[order, group] : ordered)
            groups.push_back(std::move(group));
        return groups;
    }

private:
    [[nodiscard]] bool isPerson(size_t position) const
    {
        return !m_cards[position].givenName.isEmpty() || !m_cards[position].familyName.isEmpty();
    }

    size_t root(size_t position)
    {
        while (m_parents[position] != position)
            position = m_parents[position] = m_parents[m_parents[position]];
        return position;
    }

    void link(size_t first, size_t second, Reason reason)
    {
        m_reasons[first].set(reason);
        m_parents[root(second)] = root(first);
    }

    /// Two people with nothing alike in their names may well share a household's phone.
    void linkByKey(const Buckets &buckets, Reason reason)
    {
        for (const auto &bucket : buckets) {
            if (bucket.size() > mostCardsPerKey)
                continue;
            const size_t first = bucket.front();
            for (const size_t other : std::span(bucket).subspan(1)) {
                if (!isPerson(first) || !isPerson(other) || m_names[first].sharesWord(m_names[other]))
                    link(first, other, reason);
            }
        }
    }

    /// Two cards called just "Juan", each with its own phone, are two people.
    void linkByName(const Buckets &buckets)
    {
        for (const auto &bucket : buckets) {
            if (bucket.size() > mostCardsPerWord)
                continue;
            for (auto a = bucket.begin(); a != bucket.end(); ++a) {
                for (auto b = std::next(a); b != bucket.end(); ++b) {
                    if (m_names[*a].isSimilar(m_names[*b]) && root(*a) != root(*b)
                        && (m_names[*a].words().size() > 1 || !m_cards[*a].isReachable() || !m_cards[*b].isReachable()))
                        link(*a, *b, SimilarName);
                }
            }
        }
    }

    [[nodiscard]] DuplicateContacts group(std::span<const size_t> positions) const
    {
        const auto personName = [this](size_t position) {
            return isPerson(position) ? m_names[position].text() : QString();
        };

        DuplicateContacts group;
        std::bitset<ReasonCount> reasons;
        bool haveOneName = true;
        for (const size_t position : positions) {
            group.cards.push_back(m_cards[position]);
            reasons |= m_reasons[position];
            haveOneName = haveOneName && personName(position) == personName(positions.front());
        }
        std::ranges::stable_sort(group.cards, {}, [](const ContactCard &card) {
            return std::pair(-card.richness(), ascendingKey(card.id));
        });
        for (size_t reason = 0; reason < reasons.size(); ++reason) {
            if (reasons[reason])
                group.reasons.append(L10n::tr(reasonTexts[reason]));
        }
        std::ranges::sort(group.reasons, {}, ascendingKey);
        group.isCertain = haveOneName && (reasons[SamePhone] || reasons[SameEmail]);
        return group;
    }

    std::span<const ContactCard> m_cards;
    std::vector<NormalizedName> m_names; ///< The person's, or else the organisation's.
    std::vector<size_t> m_parents;
    std::vector<std::bitset<ReasonCount>> m_reasons;
};

} // namespace

QString DuplicateContacts::id() const
{
    QStringList ids;
    for (const ContactCard &card : cards)
        ids.append(card.id);
    std::ranges::sort(ids, {}, ascendingKey);
    return ids.join(u'|');
}

std::vector<DuplicateContacts> ContactAnalyzer::duplicates(std::span<const ContactCard> cards)
{
    return Search(cards).groups();
}
