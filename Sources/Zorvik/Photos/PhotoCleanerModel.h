#pragma once

#include "Zorvik/Photos/ShownGroup.h"
#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Photos/PhotoLibraryService.h"

/// The photos screen: analyses the library, keeps its groups and the user's marks, and deletes the marked photos.
class PhotoCleanerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(int limit MEMBER m_limit NOTIFY limitChanged)
    Q_PROPERTY(bool includeCloud READ includeCloud WRITE setIncludeCloud NOTIFY includeCloudChanged)
    Q_PROPERTY(int done READ done NOTIFY stageChanged)
    Q_PROPERTY(int total READ total NOTIFY stageChanged)
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY groupsChanged)
    Q_PROPERTY(RowModel *visibleGroups READ visibleGroups CONSTANT)
    Q_PROPERTY(int repeatedCount READ repeatedCount NOTIFY groupsChanged)
    Q_PROPERTY(int downloaded MEMBER m_downloaded NOTIFY groupsChanged)
    Q_PROPERTY(int onlyInCloud MEMBER m_onlyInCloud NOTIFY groupsChanged)
    Q_PROPERTY(int unreadable READ unreadable NOTIFY groupsChanged)
    Q_PROPERTY(bool hasMarks READ hasMarks NOTIFY selectedChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectedChanged)
    Q_PROPERTY(qint64 selectedSize READ selectedSize NOTIFY selectedChanged)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY questionChanged)
    Q_PROPERTY(QString questionTitle READ questionTitle NOTIFY questionChanged)
    Q_PROPERTY(QString questionMessage READ questionMessage NOTIFY questionChanged)
    Q_PROPERTY(bool isDeleting MEMBER m_isDeleting NOTIFY isDeletingChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    enum Stage { AccessUnasked, AccessDenied, NotAnalysed, Analysing, Analysed };
    Q_ENUM(Stage)

    struct Progress {
        qint64 done = 0;
        qint64 total = 0;

        bool operator==(const Progress &) const = default;
    };

    explicit PhotoCleanerModel(QObject *parent = nullptr,
                               std::shared_ptr<const PhotoLibrary> library = std::make_shared<PhotoLibrary>());
    ~PhotoCleanerModel() override;

    Q_INVOKABLE QmlTask requestAccess();
    Q_INVOKABLE QmlTask checkAccess();

    /// Takes the place of an analysis that is still running. Awaiting it waits for the analysis to end.
    Q_INVOKABLE QmlTask startScan();
    Q_INVOKABLE void cancelScan();

    void setSelected(PhotoIDs ids);
    Q_INVOKABLE void setMarked(const QString &photoId, bool isMarked);
    Q_INVOKABLE void markAllButBest(const ShownGroup &group);
    Q_INVOKABLE void clearSelection() { setSelected({}); }

    /// First takes what has gone or changed out of the groups with a mark, so that the question is about what is there.
    Q_INVOKABLE QmlTask askToDelete();
    Q_INVOKABLE QmlTask confirmDeletion();
    Q_INVOKABLE void cancelDeletion() { setQuestion(std::nullopt); }

    [[nodiscard]] PhotoAuthorization status() const { return m_status; }
    [[nodiscard]] Stage stage() const;
    [[nodiscard]] bool hasScanned() const { return m_hasScanned; }
    [[nodiscard]] QString message() const { return m_message; }

    /// Present exactly while an analysis runs.
    [[nodiscard]] std::optional<Progress> progress() const { return m_progress; }

    [[nodiscard]] bool includeCloud() const { return m_includeCloud; }
    void setIncludeCloud(bool includeCloud);

    [[nodiscard]] int kind() const { return int(m_kind); }
    void setKind(int kind);

    [[nodiscard]] const std::vector<PhotoGroup> &groups() const { return *m_groups; }
    [[nodiscard]] KeyedList<PhotoGroupRow> *visibleGroups() { return &m_visibleGroups; }

    /// The photos of the groups of duplicates, less the best of each.
    [[nodiscard]] int repeatedCount() const;
    [[nodiscard]] int skipped() const { return m_skipped; }

    /// It can hold photos that are in no group any more. Those count for nothing below.
    [[nodiscard]] const PhotoIDs &selected() const { return m_selected; }
    [[nodiscard]] std::vector<PhotoMetrics> selectedPhotos() const;
    [[nodiscard]] qint64 selectedSize() const;
    [[nodiscard]] int emptiedGroups() const;

Q_SIGNALS:
    void stageChanged();
    void limitChanged();
    void includeCloudChanged();
    void kindChanged();
    void groupsChanged();
    void selectedChanged();
    void questionChanged();
    void isDeletingChanged();
    void messageChanged();

private:
    /// The marks of one moment with the groups that they lie in, whatever becomes of either afterwards.
    struct Choice {
        std::vector<PhotoGroup> groups;
        PhotoIDs ids;
        int emptiedGroups = 0;
    };

    [[nodiscard]] Choice choice() const;
    QCoro::Task<> deletePhotos(Choice choice);
    void drop(const PhotoIDs &ids);
    void setGroups(std::vector<PhotoGroup> groups);
    void showGroups();
    void setProgress(std::optional<Progress> progress);
    void setQuestion(std::optional<Choice> question);
    void setMessage(const QString &message);

    // For views.
    [[nodiscard]] int done() const { return int(m_progress.value_or(Progress()).done); }
    [[nodiscard]] int total() const { return int(m_progress.value_or(Progress()).total); }
    [[nodiscard]] QVariantList kinds() const;
    [[nodiscard]] int unreadable() const { return m_skipped - m_onlyInCloud; }
    [[nodiscard]] bool hasMarks() const { return !m_selected.isEmpty(); }
    [[nodiscard]] int selectedCount() const { return int(selectedPhotos().size()); }
    [[nodiscard]] bool isConfirming() const { return m_question.has_value(); }
    [[nodiscard]] QString questionTitle() const;
    [[nodiscard]] QString questionMessage() const;

    std::shared_ptr<const PhotoLibrary> m_library;
    PhotoAuthorization m_status;
    std::shared_ptr<const std::vector<PhotoGroup>> m_groups = std::make_shared<std::vector<PhotoGroup>>();
    KeyedList<PhotoGroupRow> m_visibleGroups{this};
    PhotoIDs m_selected;
    PhotoGroupKind m_kind = PhotoGroupKind::Duplicate;
    int m_limit = 1000; ///< 0 is the whole library.
    bool m_includeCloud;
    std::stop_source m_newestRun;
    std::optional<Progress> m_progress;
    bool m_hasScanned = false;
    int m_skipped = 0;
    int m_downloaded = 0;
    int m_onlyInCloud = 0;
    std::optional<Choice> m_question;
    bool m_isDeleting = false;
    QString m_message;
};
