#include "Zorvik/Photos/PhotoCleanerModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Tasks/RaceDetector.h"

namespace {

constexpr auto includeCloudKey = "photos.includeCloud";

} // namespace

PhotoCleanerModel::PhotoCleanerModel(QObject *parent, std::shared_ptr<const PhotoLibrary> library)
    : QObject(parent)
    , m_library(std::move(library))
    , m_status(m_library->authorization())
    , m_includeCloud(Settings::standard().get<bool>(includeCloudKey).value_or(true))
{
}

PhotoCleanerModel::~PhotoCleanerModel()
{
    m_newestRun.request_stop();
}

QmlTask PhotoCleanerModel::requestAccess()
{
    const auto status = co_await background(this, [library = m_library] { return library->requestAccess(); });
    assign(m_status, status, this, &PhotoCleanerModel::stageChanged);
}

QmlTask PhotoCleanerModel::checkAccess()
{
    const auto status = co_await background(this, [library = m_library] { return library->authorization(); });
    assign(m_status, status, this, &PhotoCleanerModel::stageChanged);
}

QmlTask PhotoCleanerModel::startScan()
{
    m_newestRun.request_stop();
    const std::stop_source run = m_newestRun = {};
    setProgress(Progress());
    setMessage({});

    QObject inbox; // Outlives the scan even if the model does not, and takes late reports with it.
    const auto report = [inbox = &inbox, this, run](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(inbox, RaceDetector::Handed([=, this] {
                                      if (!run.stop_requested())
                                          setProgress(Progress{done, total});
                                  }));
    };
    const auto limit = m_limit > 0 ? std::optional<size_t>(m_limit) : std::nullopt;
    auto result = co_await background(this, [=, library = m_library, includeCloud = m_includeCloud] {
        return PhotoLibraryService::scan(*library, limit, includeCloud, report, run.get_token());
    });
    if (run.stop_requested())
        co_return;

    auto groups = co_await background(
        this, [photos = std::move(result.photos)] { return PhotoGrouper::group(photos, Dates::now()); });
    if (run != m_newestRun)
        co_return;
    m_skipped = int(result.skipped);
    m_downloaded = int(result.downloaded);
    m_onlyInCloud = int(result.onlyInCloud);
    m_selected = PhotoGrouper::preselected(groups);
    setGroups(std::move(groups));
    m_hasScanned = true;
    m_progress.reset();
    Q_EMIT stageChanged();
}

void PhotoCleanerModel::cancelScan()
{
    m_newestRun.request_stop();
    setProgress(std::nullopt);
}

PhotoCleanerModel::Stage PhotoCleanerModel::stage() const
{
    if (m_status == PhotoAuthorization::NotDetermined)
        return AccessUnasked;
    if (m_status != PhotoAuthorization::Authorized && m_status != PhotoAuthorization::Limited)
        return AccessDenied;
    if (m_progress)
        return Analysing;
    return m_hasScanned ? Analysed : NotAnalysed;
}

void PhotoCleanerModel::setIncludeCloud(bool includeCloud)
{
    Settings::standard().set(includeCloudKey, includeCloud);
    assign(m_includeCloud, includeCloud, this, &PhotoCleanerModel::includeCloudChanged);
}

void PhotoCleanerModel::setKind(int kind)
{
    assign(m_kind, PhotoGroupKind(kind), this, &PhotoCleanerModel::kindChanged);
    showGroups();
}

QVariantList PhotoCleanerModel::kinds() const
{
    QVariantList options;
    for (const PhotoGroupKind kind : photoGroupKinds) {
        size_t count = 0;
        for (const PhotoGroup &group : groups())
            count += group.kind == kind ? group.photos.size() : 0;
        options.append(
            QVariantMap{{"label", L10n::tr("%@ (%lld)", L10n::tr(rawValue(kind)), count)}, {"value", int(kind)}});
    }
    return options;
}

void PhotoCleanerModel::setGroups(std::vector<PhotoGroup> groups)
{
    m_groups = std::make_shared<std::vector<PhotoGroup>>(std::move(groups));
    showGroups();
    Q_EMIT groupsChanged();
    Q_EMIT selectedChanged();
}

void PhotoCleanerModel::showGroups()
{
    std::vector<PhotoGroupRow> rows;
    for (const PhotoGroup &group : groups()) {
        if (group.kind == m_kind)
            rows.push_back({group.id(), {{m_groups, &group}}});
    }
    m_visibleGroups.setRows(std::move(rows));
}

void PhotoCleanerModel::setProgress(std::optional<Progress> progress)
{
    assign(m_progress, progress, this, &PhotoCleanerModel::stageChanged);
}

void PhotoCleanerModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &PhotoCleanerModel::messageChanged);
}

int PhotoCleanerModel::repeatedCount() const
{
    int count = 0;
    for (const PhotoGroup &group : groups())
        count += group.kind == PhotoGroupKind::Duplicate ? int(group.photos.size()) - 1 : 0;
    return count;
}
