#pragma once

#include "Zorvik/Junk/FileListModel.h"
#include "Zorvik/Uninstaller/AppListModel.h"
#include "ZorvikCore/Cleaning/RemovalResult.h"

/// The uninstaller: the application that the user picked, its files and their removal, and beside that the leftovers
/// of applications that are gone.
class UninstallModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(bool showingOrphans MEMBER m_showingOrphans NOTIFY showingOrphansChanged)
    Q_PROPERTY(AppListModel *list MEMBER list CONSTANT)
    Q_PROPERTY(FileListModel *orphans MEMBER orphans CONSTANT)
    Q_PROPERTY(Confirmation *confirmation MEMBER confirmation CONSTANT)
    Q_PROPERTY(RowModel *files READ files CONSTANT)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY selectionChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY selectionChanged)
    Q_PROPERTY(qint64 selectedSize READ selectedSize NOTIFY selectionChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool needsForce READ needsForce NOTIFY needsForceChanged)
    Q_PROPERTY(QString nameToForce READ nameToForce NOTIFY needsForceChanged)

public:
    explicit UninstallModel(QObject *parent = nullptr, std::chrono::milliseconds timeToQuit = std::chrono::seconds(8));

    Q_INVOKABLE QmlTask loadApps() { return list->load(); }
    [[nodiscard]] const std::vector<InstalledApp> &apps() const { return *list->apps(); }

    /// Finds its files, and marks those that need no review.
    QCoro::Task<> select(std::optional<InstalledApp> app);

    /// A click on a row. One on the current application keeps its marks.
    Q_INVOKABLE void pick(const Location &bundle);
    Q_INVOKABLE void setMarked(qint64 rowId, bool isMarked);

    /// Asks about the marked files, and uninstalls those if the user agrees.
    Q_INVOKABLE QmlTask askToUninstall();

    /// The two answers to an application that did not quit.
    Q_INVOKABLE void force();
    Q_INVOKABLE void declineForce();

    [[nodiscard]] const std::optional<InstalledApp> &current() const { return m_current; }
    [[nodiscard]] KeyedList<ItemEntry> *files() { return &m_files; }
    [[nodiscard]] SharedItems selectedItems() const;
    [[nodiscard]] bool hasCurrent() const { return m_current.has_value(); }
    [[nodiscard]] bool isSearching() const { return m_isSearching; }
    [[nodiscard]] bool hasSelected() const { return !selectedItems().empty(); }
    [[nodiscard]] qint64 selectedSize() const { return totalSize(selectedItems()); }
    [[nodiscard]] bool isWorking() const { return m_isWorking; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool needsForce() const { return m_needsForce.has_value(); }
    [[nodiscard]] QString nameToForce() const;

    AppListModel *const list;
    FileListModel *const orphans;
    Confirmation *const confirmation = new Confirmation(this);

Q_SIGNALS:
    void showingOrphansChanged();
    void selectionChanged();
    void isWorkingChanged();
    void messageChanged();
    void needsForceChanged();

private:
    /// What the user confirmed. A run acts on this alone, whatever is picked while it waits.
    struct Order {
        InstalledApp app;
        SharedItems items;

        bool operator==(const Order &) const = default;
    };

    QCoro::Task<> uninstall(Order order, bool force);
    QCoro::Task<bool> isRunning(InstalledApp app);
    QCoro::Task<bool> quit(InstalledApp app, bool force);
    void showOutcome(const InstalledApp &app, const RemovalResult &result);

    [[nodiscard]] bool isCurrent(const Path &bundle) const { return m_current && m_current->url == bundle; }
    void setFiles(std::vector<ItemEntry> files);
    void setMessage(const QString &message);

    std::chrono::milliseconds m_timeToQuit;
    bool m_showingOrphans = false;
    std::optional<InstalledApp> m_current;
    int m_newestSelection = 0;
    bool m_isSearching = false;
    KeyedList<ItemEntry> m_files{this};
    bool m_isWorking = false;
    QString m_message;
    std::optional<Order> m_needsForce;
};
