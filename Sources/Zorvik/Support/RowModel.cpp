#include "Zorvik/Support/RowModel.h"

#include <QMetaProperty>

RowModel::RowModel(const QMetaObject &rowType, QObject *parent)
    : QAbstractListModel(parent)
    , m_rowType(rowType)
{
}

int RowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role < Qt::UserRole)
        return {};
    return m_rowType.property(role - Qt::UserRole).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_rowType.propertyCount(); ++i)
        names.insert(Qt::UserRole + i, m_rowType.property(i).name());
    return names;
}
