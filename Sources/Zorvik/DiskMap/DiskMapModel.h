#pragma once

#include "Zorvik/DiskMap/DiskRow.h"
#include "Zorvik/Junk/ChosenFolders.h"
#include "Zorvik/Shell/Confirmation.h"

#include <map>

/// The disk map: a trail of opened folders, and what the children of the last one occupy. A folder is measured once
/// for each trail, unless something has been removed since.
class DiskMapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(RowModel *path READ path CONSTANT)
    Q_PROPERTY(RowModel *entries READ entries CONSTANT)
    Q_PROPERTY(Confirmation *confirmation MEMBER confirmation CONSTANT)
    Q_PROPERTY(qint64 total READ total NOTIFY entriesChanged)
    Q_PROPERTY(qint64 highlighted READ highlighted NOTIFY highlightedChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    /// How many children are measured at once.
    static constexpr size_t concurrency = 8;

    using QObject::QObject;
    ~DiskMapModel() override;

    /// Begins a new trail.
    void start(const Path &folder);
    Q_INVOKABLE void startAtHome();
    Q_INVOKABLE QmlTask startAtChosenFolder();

    /// Anything but a folder is only highlighted.
    Q_INVOKABLE void open(qint64 rowId);
    Q_INVOKABLE void highlight(qint64 rowId);

    /// Back to that folder of the trail.
    Q_INVOKABLE void go(int index);
    Q_INVOKABLE void rescan();
    Q_INVOKABLE void cancel();

    Q_INVOKABLE void askToTrash(qint64 rowId);

    /// Without asking.
    QCoro::Task<> trash(DiskEntry entry);

    [[nodiscard]] KeyedList<FolderEntry> *path() { return &m_path; }
    [[nodiscard]] KeyedList<DiskRow> *entries() { return &m_entries; }
    [[nodiscard]] qint64 total() const { return m_total; }
    [[nodiscard]] bool isScanning() const { return m_isScanning; }
    [[nodiscard]] QString progress() const { return m_progress; }
    [[nodiscard]] QString message() const { return m_message; }

    /// The id of a row, or zero.
    [[nodiscard]] qint64 highlighted() const { return m_highlighted; }

    /// Where that row is among the entries, or -1.
    Q_INVOKABLE int highlightedIndex() const;

    Confirmation *const confirmation = new Confirmation(this);

Q_SIGNALS:
    void entriesChanged();
    void highlightedChanged();
    void isScanningChanged();
    void progressChanged();
    void messageChanged();

private:
    void load(std::vector<FolderEntry> path);
    QCoro::Task<> measure(Path folder, std::stop_token stop);
    void setEntries(std::vector<DiskRow> rows);
    void setScanning(bool isScanning);
    void setProgress(const QString &progress);
    void setMessage(const QString &message);

    KeyedList<FolderEntry> m_path{this};
    KeyedList<DiskRow> m_entries{this};
    qint64 m_total = 0;
    qint64 m_highlighted = 0;
    bool m_isScanning = false;
    QString m_progress;
    QString m_message;
    std::map<Path, std::vector<DiskRow>> m_cache;
    std::stop_source m_scan;
};
