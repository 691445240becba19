#pragma once

#include "Zorvik/Duplicates/DuplicateRow.h"
#include "Zorvik/Junk/ChosenFolders.h"
#include "Zorvik/Shell/Confirmation.h"

/// The duplicates screen: the groups of identical files in the chosen folders, and the copies marked for the Trash.
class DuplicatesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(ChosenFolders *chosen MEMBER chosen CONSTANT)
    Q_PROPERTY(Confirmation *confirmation MEMBER confirmation CONSTANT)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool hasScanned READ hasScanned NOTIFY hasScannedChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY totalsChanged)
    Q_PROPERTY(qint64 recoverable READ recoverable NOTIFY totalsChanged)
    Q_PROPERTY(int removalCount READ removalCount NOTIFY totalsChanged)
    Q_PROPERTY(qint64 removalSize READ removalSize NOTIFY totalsChanged)

public:
    /// Smaller files are not worth the user's attention.
    static constexpr qint64 minimumSize = 4096;

    explicit DuplicatesModel(QObject *parent = nullptr);
    ~DuplicatesModel() override;

    /// Stops the search and clears the screen. A removal goes on.
    Q_INVOKABLE void reset();
    Q_INVOKABLE QmlTask scan();

    Q_INVOKABLE void setMarked(qint64 rowId, bool isMarked);
    Q_INVOKABLE void selectAllCopies();
    Q_INVOKABLE void clearSelection();

    /// Asks about what the marks would move, and moves that if the user agrees.
    Q_INVOKABLE QmlTask askToTrash();

    [[nodiscard]] KeyedList<DuplicateRow> *rows() { return &m_rows; }

    /// Empty while nothing is being done.
    [[nodiscard]] QString progress() const { return m_progress; }
    [[nodiscard]] bool hasScanned() const { return m_hasScanned; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] int groupCount() const { return m_totals.groups; }

    /// What all the copies take, whatever is marked.
    [[nodiscard]] qint64 recoverable() const { return m_totals.recoverable; }

    /// What a removal would really move. They follow a mark as soon as its group has been looked at on the disk.
    [[nodiscard]] int removalCount() const { return m_totals.removalCount; }
    [[nodiscard]] qint64 removalSize() const { return m_totals.removalSize; }

    ChosenFolders *const chosen = new ChosenFolders("duplicateFolders", this);
    Confirmation *const confirmation = new Confirmation(this);

Q_SIGNALS:
    void progressChanged();
    void hasScannedChanged();
    void messageChanged();
    void totalsChanged();

private:
    struct Totals {
        int groups = 0;
        qint64 recoverable = 0;
        int removalCount = 0;
        qint64 removalSize = 0;
    };

    QCoro::Task<> trash(SharedItems confirmed);

    /// Shows the rows as `edit` leaves them, then looks on the disk at the groups that need it.
    void editRows(const std::function<void(DuplicateRow &)> &edit);
    QCoro::Task<> checkMarks();
    void publish(DuplicateRow::List rows);
    void setProgress(const QString &progress);
    void setMessage(const QString &message);

    KeyedList<DuplicateRow> m_rows{this};
    Totals m_totals;
    QString m_progress;
    bool m_hasScanned = false;
    QString m_message;
    std::stop_source m_search;
    int m_newestCheck = 0;
};
