#pragma once

#include "Zorvik/Contacts/ContactRows.h"
#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"

class ContactCleanerModel;

/// The incomplete cards, the user's marks on them, and the questions that come before they are deleted.
class JunkContactsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The contacts model owns it")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(Question question READ question NOTIFY questionChanged)
    Q_PROPERTY(int askedCount READ askedCount NOTIFY questionChanged)

public:
    enum Question { None, Delete, DeleteWithoutNotes };
    Q_ENUM(Question)

    explicit JunkContactsModel(ContactCleanerModel &cleaner);

    /// With no card marked.
    void show(const SharedScan &results);

    /// A read-only card is never marked.
    Q_INVOKABLE void setMarked(const QString &cardID, bool isMarked);
    Q_INVOKABLE void selectRecommended();

    /// The questions are about the cards that are marked now, whatever becomes of the marks.
    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE QmlTask confirm();
    Q_INVOKABLE void cancel();

    [[nodiscard]] KeyedList<JunkEntry> *rows() { return &m_rows; }
    [[nodiscard]] QStringList selectedJunk() const;
    [[nodiscard]] int selectedCount() const { return int(selectedJunk().size()); }
    [[nodiscard]] Question question() const { return m_question; }
    [[nodiscard]] int askedCount() const { return int(m_asked.size()); }

Q_SIGNALS:
    void selectionChanged();
    void questionChanged();

private:
    void select(const std::function<bool(const JunkEntry &)> &isWanted);
    void ask(Question question);

    ContactCleanerModel &m_cleaner;
    KeyedList<JunkEntry> m_rows{this};
    Question m_question = None;
    QStringList m_asked;
};
