#include "Zorvik/External/ExternalModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Volumes.h"

using namespace std::chrono_literals;

namespace {

std::vector<VolumeRow> readVolumes(const Path &root)
{
    std::vector<VolumeRow> rows;
    for (const Path &mountPoint : Volumes::external(root)) {
        const Host::Capacity capacity = Host::capacity(mountPoint).value_or(Host::Capacity());
        // One volume can be mounted over another.
        std::erase_if(rows, [&](const VolumeRow &row) { return row.key() == mountPoint; });
        rows.push_back({{mountPoint}, capacity.total, capacity.free});
    }
    return rows;
}

} // namespace

QString VolumeRow::space() const
{
    if (total <= 0)
        return L10n::tr("Sin datos");
    return L10n::tr("%@ libres de %@", Format::fileSize(free), Format::fileSize(total));
}

ExternalModel::ExternalModel(QObject *parent, Path root)
    : QObject(parent)
    , m_root(std::move(root))
    , m_watching(2s, std::bind_front(&ExternalModel::refresh, this), this)
{
}

QCoro::Task<> ExternalModel::refresh(std::stop_token stop)
{
    auto rows = co_await background(this, [root = m_root] { return readVolumes(root); });
    if (stop.stop_requested())
        co_return;
    m_volumes.setRows(std::move(rows));
    assign(m_hasScanned, true, this, &ExternalModel::hasScannedChanged);
}
