#pragma once

#include "Zorvik/Shell/Confirmation.h"
#include "Zorvik/Support/QmlTask.h"

/// The model behind every screen that finds files, lets the user mark some, and moves those to the Trash.
/// It does not refuse an operation while it is working: callers look at isWorking first.
class FileListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model makes it")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(Confirmation *confirmation MEMBER confirmation CONSTANT)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool hasScanned READ hasScanned NOTIFY hasScannedChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY itemsChanged)
    Q_PROPERTY(bool hasRecommended READ hasRecommended NOTIFY itemsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY itemsChanged)
    Q_PROPERTY(qint64 selectedSize READ selectedSize NOTIFY itemsChanged)
    Q_PROPERTY(qint64 totalSize READ totalSize NOTIFY itemsChanged)

public:
    /// Runs in the background, so it holds values only.
    using Scanner = std::function<std::vector<ScanItem>()>;
    using Filter = std::function<bool(const ScanItem &)>;

    FileListModel(std::vector<Path> allowedRoots, Scanner scanner, QObject *parent = nullptr);

    [[nodiscard]] static FileListModel *temporary(QObject *parent);
    [[nodiscard]] static FileListModel *largeFiles(QObject *parent);

    /// For a list that another takes the place of: it goes as soon as it has finished what it is doing.
    void retire();

    Q_INVOKABLE QmlTask scan();

    /// Asks about the selected items, and moves those if the user agrees.
    Q_INVOKABLE void askToTrash();

    Q_INVOKABLE void setMarked(qint64 rowId, bool isMarked);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectRecommended();
    Q_INVOKABLE void clearSelection();

    /// Narrows what is shown and what can be removed. Marks on hidden items stay, but do not count.
    void setFilter(Filter filter);

    /// All that the last scan found and is still there, whatever the filter.
    [[nodiscard]] SharedItems items() const;
    [[nodiscard]] SharedItems selectedItems() const;

    [[nodiscard]] KeyedList<ItemEntry> *rows() { return &m_visible; }
    [[nodiscard]] bool isWorking() const { return m_isWorking; }
    [[nodiscard]] bool hasScanned() const { return m_hasScanned; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] bool hasRecommended() const { return m_totals.hasRecommended; }
    [[nodiscard]] int selectedCount() const { return m_totals.selectedCount; }
    [[nodiscard]] qint64 selectedSize() const { return m_totals.selectedSize; }
    [[nodiscard]] qint64 totalSize() const { return m_totals.size; }

    Confirmation *const confirmation = new Confirmation(this);

Q_SIGNALS:
    void isWorkingChanged();
    void hasScannedChanged();
    void messageChanged();
    void itemsChanged();

private:
    /// Of the visible items.
    struct Totals {
        qint64 size = 0;
        qint64 selectedSize = 0;
        int selectedCount = 0;
        bool hasRecommended = false;
    };

    QCoro::Task<> trash(SharedItems items);
    [[nodiscard]] bool isVisible(const ItemEntry &entry) const { return !m_filter || m_filter(*entry.item); }
    void select(const Filter &isWanted);
    void publish();
    void setWorking(bool isWorking);
    void setMessage(const QString &message);

    Scanner m_scanner;
    std::vector<Path> m_allowedRoots;
    std::vector<ItemEntry> m_entries;
    Filter m_filter;
    KeyedList<ItemEntry> m_visible{this};
    Totals m_totals;
    bool m_isWorking = false;
    bool m_hasScanned = false;
    QString m_message;
};
