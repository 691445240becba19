#pragma once

#include "Zorvik/Contacts/ContactRows.h"
#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Contacts/Analysis/MergePreview.h"

class ContactCleanerModel;

struct MergeCardEntry {
    Q_GADGET
    Q_PROPERTY(QString cardID MEMBER id)
    Q_PROPERTY(ShownCard card MEMBER card)
    Q_PROPERTY(bool isMaster MEMBER isMaster)
    Q_PROPERTY(bool isIncluded MEMBER isIncluded)

public:
    QString id;
    ShownCard card;
    bool isMaster = false;
    bool isIncluded = false;

    [[nodiscard]] QString key() const { return id; }
    bool operator==(const MergeCardEntry &) const = default;
};

struct MergeFieldEntry {
    Q_GADGET
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString value READ value)
    Q_PROPERTY(bool isAdded READ isAdded)

public:
    MergePreview::Field field;

    [[nodiscard]] QString title() const { return field.title; }
    [[nodiscard]] QString value() const { return field.value; }
    [[nodiscard]] bool isAdded() const { return field.isAdded; }

    [[nodiscard]] QString key() const { return field.id(); }
    bool operator==(const MergeFieldEntry &) const = default;
};

/// The merge sheet. It works on its own copy of the group's editable cards, which later scans leave alone.
class MergeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The contacts model owns it")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(RowModel *cards READ cards CONSTANT)
    Q_PROPERTY(RowModel *preview READ preview CONSTANT)
    Q_PROPERTY(bool canMerge READ canMerge NOTIFY changed)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
    Q_PROPERTY(bool notesFailed READ notesFailed NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(Question question READ question NOTIFY changed)
    Q_PROPERTY(QString deletionTitle READ deletionTitle NOTIFY changed)
    Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY changed)

public:
    enum Question { None, Delete, DeleteWithoutNote };
    Q_ENUM(Question)

    explicit MergeModel(ContactCleanerModel &cleaner);

    void open(const DuplicatesEntry &group);
    Q_INVOKABLE void close();

    Q_INVOKABLE void setMaster(const QString &cardID);
    Q_INVOKABLE void setIncluded(const QString &cardID, bool isIncluded);
    Q_INVOKABLE QmlTask run(bool withoutNotes);

    Q_INVOKABLE void askToDelete(const QString &cardID);
    Q_INVOKABLE QmlTask confirmDeletion();
    Q_INVOKABLE void cancelDeletion();

    [[nodiscard]] bool isOpen() const { return !m_sheet.cards.empty(); }
    [[nodiscard]] KeyedList<MergeCardEntry> *cards() { return &m_cardRows; }
    [[nodiscard]] KeyedList<MergeFieldEntry> *preview() { return &m_previewRows; }
    [[nodiscard]] bool canMerge() const { return canDelete() && !others().empty(); }
    [[nodiscard]] bool canDelete() const;
    [[nodiscard]] bool notesFailed() const { return m_sheet.notesFailed; }
    [[nodiscard]] QString failure() const { return m_sheet.failure; }
    [[nodiscard]] Question question() const { return m_sheet.question; }
    [[nodiscard]] QString deletionTitle() const;
    [[nodiscard]] QString deletionMessage() const;

Q_SIGNALS:
    void changed();

private:
    /// Starts anew at every opening.
    struct Sheet {
        SharedScan scan;
        std::vector<ContactCard> cards;
        QString masterID;
        QSet<QString> excluded;
        bool notesFailed = false;
        QString failure;
        Question question = None;
        std::optional<ContactCard> toDelete;
    };

    [[nodiscard]] const ContactCard &master() const;
    [[nodiscard]] std::vector<ContactCard> others() const;
    void publish();

    ContactCleanerModel &m_cleaner;
    Sheet m_sheet;
    KeyedList<MergeCardEntry> m_cardRows{this};
    KeyedList<MergeFieldEntry> m_previewRows{this};
};
