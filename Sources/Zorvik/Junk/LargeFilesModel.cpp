#include "Zorvik/Junk/LargeFilesModel.h"

void LargeFilesModel::setMinimumSize(qint64 bytes)
{
    m_minimumSize = bytes;
    applyFilter();
}

void LargeFilesModel::setKind(int kind)
{
    m_kind = kind;
    applyFilter();
}

void LargeFilesModel::setMinimumAgeDays(int days)
{
    m_minimumAgeDays = days;
    applyFilter();
}

QVariantList LargeFilesModel::kinds()
{
    QVariantList options{QVariantMap{{"label", L10n::tr("Todos")}, {"value", anyKind}}};
    for (const FileKind kind : allFileKinds)
        options.append(QVariantMap{{"label", L10n::tr(rawValue(kind))}, {"value", int(kind)}});
    return options;
}

void LargeFilesModel::applyFilter()
{
    const Date cutOff = Dates::now() - std::chrono::days(m_minimumAgeDays);
    list->setFilter([this, cutOff](const ScanItem &item) {
        return item.size >= m_minimumSize && (m_kind == anyKind || fileKind(item.url) == FileKind(m_kind))
            && (m_minimumAgeDays < 1 || (item.lastUsed && *item.lastUsed < cutOff));
    });
    list->clearSelection();
    Q_EMIT choicesChanged();
}
