#pragma once

#include "Zorvik/DiskMap/DiskMapModel.h"

#include <QPointer>
#include <QQuickPaintedItem>

/// The largest entries of the folder shown, as tiles. A click highlights one and a double click opens it; the keyboard
/// and screen readers reach the same entries through the list.
class TreemapView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DiskMapModel *model READ model WRITE setModel NOTIFY modelChanged REQUIRED)
    Q_PROPERTY(QString hint MEMBER m_hint NOTIFY pointerMoved)
    Q_PROPERTY(QPointF pointer MEMBER m_pointer NOTIFY pointerMoved)

public:
    struct Tile {
        DiskRow row;
        QRectF frame;
        QColor fill;
    };

    explicit TreemapView(QQuickItem *parent = nullptr);

    [[nodiscard]] DiskMapModel *model() const { return m_model; }
    void setModel(DiskMapModel *model);

    [[nodiscard]] const std::vector<Tile> &tiles() const { return m_tiles; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void modelChanged();
    void pointerMoved();

protected:
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void layOut();
    void setHinted(const Tile *tile);
    [[nodiscard]] const Tile *tileAt(QPointF point) const;

    QPointer<DiskMapModel> m_model;
    std::vector<Tile> m_tiles;
    QString m_hint;
    QPointF m_pointer;
};
