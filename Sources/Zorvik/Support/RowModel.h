#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// A list as views see it: each property of the row's gadget is a role. KeyedList is the side that models see.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model owns its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    [[nodiscard]] virtual int count() const = 0;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    RowModel(const QMetaObject &rowType, QObject *parent);

    [[nodiscard]] virtual const void *gadgetAt(int row) const = 0;

private:
    const QMetaObject &m_rowType;
};
