#include "Zorvik/Contacts/MergeModel.h"

#include "Zorvik/Contacts/ContactCleanerModel.h"

using ContactCleanup::Outcome;

MergeModel::MergeModel(ContactCleanerModel &cleaner)
    : QObject(&cleaner)
    , m_cleaner(cleaner)
{
    connect(&cleaner, &ContactCleanerModel::isWorkingChanged, this, &MergeModel::changed);
}

void MergeModel::open(const DuplicatesEntry &group)
{
    m_sheet = {.scan = group.scan, .cards = group.editableCards()};
    publish();
}

void MergeModel::close()
{
    m_sheet = {};
    publish();
}

void MergeModel::setMaster(const QString &cardID)
{
    m_sheet.masterID = cardID;
    publish();
}

void MergeModel::setIncluded(const QString &cardID, bool isIncluded)
{
    if (isIncluded)
        m_sheet.excluded.remove(cardID);
    else
        m_sheet.excluded.insert(cardID);
    publish();
}

QmlTask MergeModel::run(bool withoutNotes)
{
    if (!canMerge())
        co_return;
    QStringList otherIDs;
    for (const ContactCard &other : others())
        otherIDs.append(other.id);

    const Outcome outcome =
        co_await m_cleaner.perform([id = master().id, otherIDs, withoutNotes](LocalContactsProvider &provider) {
            return ContactCleanup::merge(provider, id, otherIDs, withoutNotes);
        });
    if (outcome != Outcome::NotesUnreadable)
        co_return close();
    m_sheet.notesFailed = true;
    publish();
}

void MergeModel::askToDelete(const QString &cardID)
{
    if (const auto card = std::ranges::find(m_sheet.cards, cardID, &ContactCard::id); card != m_sheet.cards.end()) {
        m_sheet.toDelete = *card;
        m_sheet.question = Delete;
        publish();
    }
}

QmlTask MergeModel::confirmDeletion()
{
    if (m_sheet.question == None || !canDelete())
        co_return;
    const ContactCard card = *m_sheet.toDelete;
    const bool withoutNotes = std::exchange(m_sheet.question, None) == DeleteWithoutNote;
    m_sheet.failure.clear();
    publish();

    const Outcome outcome = co_await m_cleaner.perform([card, withoutNotes](LocalContactsProvider &provider) {
        return ContactCleanup::remove(provider, card, withoutNotes);
    });
    if (outcome == Outcome::NotesUnreadable)
        m_sheet.question = DeleteWithoutNote;
    else if (outcome == Outcome::Failed)
        m_sheet.failure = m_cleaner.message();
    else
        std::erase(m_sheet.cards, card);

    // That is also so when the user closed the sheet meanwhile.
    if (m_sheet.cards.size() < 2)
        co_return close();
    publish();
}

void MergeModel::cancelDeletion()
{
    m_sheet.question = None;
    publish();
}

bool MergeModel::canDelete() const
{
    return !m_cleaner.isWorking();
}

QString MergeModel::deletionTitle() const
{
    return L10n::tr("¿Borrar %@?", m_sheet.toDelete ? m_sheet.toDelete->displayName() : L10n::tr("este contacto"));
}

QString MergeModel::deletionMessage() const
{
    if (!m_sheet.toDelete)
        return {};
    const ContactAccount *account = m_sheet.scan->account(m_sheet.toDelete->accountID);
    const QStringList details = m_sheet.toDelete->phones + m_sheet.toDelete->emails;
    return L10n::tr("Ficha de %@%@. Se borra de esa cuenta en todos tus dispositivos. Antes guardamos una copia .vcf.",
                    account ? account->badge() : L10n::tr("tu agenda"),
                    details.isEmpty() ? QString() : " (" + details.first() + ')');
}

const ContactCard &MergeModel::master() const
{
    const auto chosen = std::ranges::find(m_sheet.cards, m_sheet.masterID, &ContactCard::id);
    return chosen == m_sheet.cards.end() ? m_sheet.cards.front() : *chosen;
}

std::vector<ContactCard> MergeModel::others() const
{
    std::vector<ContactCard> others = m_sheet.cards;
    std::erase_if(others, [this](const ContactCard &card) {
        return card.id == master().id || m_sheet.excluded.contains(card.id);
    });
    return others;
}

void MergeModel::publish()
{
    std::vector<MergeCardEntry> cards;
    cards.reserve(m_sheet.cards.size());
    for (const ContactCard &card : m_sheet.cards)
        cards.push_back(
            {card.id, ShownCard::of(card, *m_sheet.scan), &card == &master(), !m_sheet.excluded.contains(card.id)});
    m_cardRows.setRows(std::move(cards));

    std::vector<MergeFieldEntry> fields;
    if (isOpen()) {
        for (const MergePreview::Field &field : MergePreview(master(), others()).fields)
            fields.push_back({field});
    }
    m_previewRows.setRows(std::move(fields));
    Q_EMIT changed();
}
