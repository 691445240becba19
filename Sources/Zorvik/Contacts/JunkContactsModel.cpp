#include "Zorvik/Contacts/JunkContactsModel.h"

#include "Zorvik/Contacts/ContactCleanerModel.h"
#include "Zorvik/Support/Assign.h"

JunkContactsModel::JunkContactsModel(ContactCleanerModel &cleaner)
    : QObject(&cleaner)
    , m_cleaner(cleaner)
{
}

void JunkContactsModel::show(const SharedScan &results)
{
    std::vector<JunkEntry> rows;
    for (const JunkContact &junk : results->junk)
        rows.push_back({results, &junk});
    m_rows.setRows(std::move(rows));
    Q_EMIT selectionChanged();
}

void JunkContactsModel::setMarked(const QString &cardID, bool isMarked)
{
    select([&](const JunkEntry &row) { return row.key() == cardID ? isMarked : row.isMarked; });
}

void JunkContactsModel::selectRecommended()
{
    select([](const JunkEntry &row) { return row.junk->safety == Safety::Safe; });
}

void JunkContactsModel::askToDelete()
{
    m_asked = selectedJunk();
    ask(m_asked.isEmpty() ? None : Delete);
}

QmlTask JunkContactsModel::confirm()
{
    if (m_question == None)
        co_return;
    const bool withoutNotes = m_question == DeleteWithoutNotes;
    cancel();
    const auto outcome = co_await m_cleaner.perform([ids = m_asked, withoutNotes](LocalContactsProvider &provider) {
        return ContactCleanup::remove(provider, ids, withoutNotes);
    });
    if (outcome == ContactCleanup::Outcome::NotesUnreadable)
        ask(DeleteWithoutNotes);
}

void JunkContactsModel::cancel()
{
    ask(None);
}

QStringList JunkContactsModel::selectedJunk() const
{
    QStringList ids;
    for (const JunkEntry &row : m_rows.rows()) {
        if (row.isMarked)
            ids.append(row.key());
    }
    return ids;
}

void JunkContactsModel::select(const std::function<bool(const JunkEntry &)> &isWanted)
{
    std::vector<JunkEntry> rows = m_rows.rows();
    for (JunkEntry &row : rows)
        row.isMarked = isWanted(row) && !row.isReadOnly();
    m_rows.setRows(std::move(rows));
    Q_EMIT selectionChanged();
}

void JunkContactsModel::ask(Question question)
{
    assign(m_question, question, this, &JunkContactsModel::questionChanged);
}
