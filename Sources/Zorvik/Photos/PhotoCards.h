#pragma once

#include "Zorvik/Photos/PhotoCleanerModel.h"

#include <QPointer>

/// What the card of one photo says.
struct PhotoCardRow {
    Q_GADGET
    Q_PROPERTY(QString photoId READ key)
    Q_PROPERTY(bool isBest READ isBest)
    Q_PROPERTY(int safety READ safety)
    Q_PROPERTY(QString sizeLine READ sizeLine)
    Q_PROPERTY(QString scoreLine READ scoreLine)
    Q_PROPERTY(QString date READ date)
    Q_PROPERTY(bool isMarked MEMBER isMarked)

public:
    ShownGroup group;
    const PhotoMetrics *photo = nullptr; ///< One of the group's.
    bool isMarked = false;

    [[nodiscard]] QString key() const { return photo->id; }
    [[nodiscard]] bool isBest() const { return photo->id == group->bestID(); }
    [[nodiscard]] int safety() const;
    [[nodiscard]] QString sizeLine() const;
    [[nodiscard]] QString scoreLine() const;
    [[nodiscard]] QString date() const;

    bool operator==(const PhotoCardRow &) const = default;
};

/// The cards of one group, with the model's marks. A view makes it, so only the groups on screen have any.
class PhotoCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhotoCleanerModel *model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(ShownGroup group MEMBER m_group NOTIFY changed)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    explicit PhotoCards(QObject *parent = nullptr);

    [[nodiscard]] PhotoCleanerModel *model() const { return m_model; }
    void setModel(PhotoCleanerModel *model);

    [[nodiscard]] RowModel *rows() { return &m_rows; }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    QPointer<PhotoCleanerModel> m_model;
    ShownGroup m_group;
    KeyedList<PhotoCardRow> m_rows{this};
};
