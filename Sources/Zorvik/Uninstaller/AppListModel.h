#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Uninstaller/AppEntry.h"
#include "ZorvikCore/Applications/AppScanner.h"

#include <QCoroTask>

#include <deque>
#include <unordered_map>

/// The installed applications other than Zorvik, each with its footprint: the space it takes with its leftovers.
class AppListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The uninstaller's model owns it")
    Q_PROPERTY(RowModel *rows READ sortedApps CONSTANT)
    Q_PROPERTY(bool sortBySize READ sortBySize WRITE setSortBySize NOTIFY sortBySizeChanged)
    Q_PROPERTY(bool hasLoaded MEMBER m_hasLoaded NOTIFY appsChanged)

public:
    /// It never changes, so background work and rows can share it.
    using Apps = std::shared_ptr<const std::vector<InstalledApp>>;

    AppListModel(AppScanner scanner, QObject *parent);

    /// Shows the list at once, and then measures the applications that have no footprint yet.
    QCoro::Task<> load();

    [[nodiscard]] const AppScanner &scanner() const { return m_scanner; }

    /// By name.
    [[nodiscard]] const Apps &apps() const { return m_apps; }
    [[nodiscard]] KeyedList<AppEntry> *sortedApps() { return &m_rows; }

    [[nodiscard]] bool sortBySize() const { return m_sortBySize; }
    void setSortBySize(bool sortBySize);

    /// An empty location highlights none.
    void highlight(const Path &bundle);
    void remove(const Path &bundle);

    /// The next load() measures it again.
    void forgetFootprint(const Path &bundle);

Q_SIGNALS:
    void appsChanged();
    void sortBySizeChanged();

private:
    QCoro::Task<> measure();
    QCoro::Task<> measurePending();
    void setApps(std::vector<InstalledApp> apps);
    void publish();

    AppScanner m_scanner;
    Apps m_apps = std::make_shared<std::vector<InstalledApp>>();
    std::unordered_map<std::string, qint64> m_footprints;
    std::deque<InstalledApp> m_pending;
    std::unordered_set<std::string> m_beingMeasured;
    Path m_highlighted;
    bool m_sortBySize = false;
    bool m_hasLoaded = false;
    KeyedList<AppEntry> m_rows{this};
};
