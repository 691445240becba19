#include "Zorvik/DiskMap/TreemapView.h"

#include "Zorvik/Theme/Neon.h"
#include "ZorvikCore/Disk/Treemap.h"
#include "ZorvikCore/Text/Format.h"

#include <QPainter>

namespace {

constexpr size_t mostTiles = 60;

/// Blue, purple, pink, orange, green, teal, indigo and brown.
constexpr QColor colors[] = {{10, 132, 255}, {191, 90, 242}, {255, 55, 95}, {255, 159, 10},
                             {48, 209, 88},  {64, 200, 224}, {94, 92, 230}, {172, 142, 104}};

/// On whole pixels, so that neighbours meet without a seam.
QRect snapped(const QRectF &frame)
{
    return {frame.topLeft().toPoint(), frame.bottomRight().toPoint() - QPoint(1, 1)};
}

void drawBorder(QPainter &painter, const QRect &frame, const QColor &color, int width)
{
    for (const QRect &side : QRegion(frame) - frame.adjusted(width, width, -width, -width))
        painter.fillRect(side, color);
}

void drawLabel(QPainter &painter, QRect area, const DiskEntry &entry)
{
    const auto drawLine = [&](const QString &text, int pixelSize, bool isBold) {
        QFont font;
        font.setPixelSize(pixelSize);
        font.setBold(isBold);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        painter.drawText(area, Qt::TextSingleLine, metrics.elidedText(text, Qt::ElideRight, area.width()));
        area.setTop(area.top() + metrics.height());
    };
    painter.setPen(Qt::white);
    drawLine(entry.name(), 11, true);
    drawLine(Format::fileSize(entry.size), 10, false);
}

} // namespace

TreemapView::TreemapView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void TreemapView::setModel(DiskMapModel *model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (model) {
        connect(model, &DiskMapModel::entriesChanged, this, &TreemapView::layOut);
        connect(model, &DiskMapModel::highlightedChanged, this, [this] { update(); });
    }
    layOut();
    Q_EMIT modelChanged();
}

void TreemapView::paint(QPainter *painter)
{
    for (const Tile &tile : m_tiles) {
        const QRect frame = snapped(tile.frame);
        painter->fillRect(frame, tile.fill);
        if (m_model && tile.row.id == m_model->highlighted())
            drawBorder(*painter, frame, Qt::white, 3);
        else
            drawBorder(*painter, frame, faded(Qt::black, 0.35), 1);
        if (tile.frame.width() > 70 && tile.frame.height() > 34)
            drawLabel(*painter, frame.adjusted(4, 4, -4, -4), *tile.row.entry);
    }
}

void TreemapView::geometryChange(const QRectF &geometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(geometry, oldGeometry);
    layOut();
}

void TreemapView::mousePressEvent(QMouseEvent *event)
{
    if (const Tile *tile = tileAt(event->position()))
        m_model->highlight(tile->row.id);
}

void TreemapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (const Tile *tile = tileAt(event->position()))
        m_model->open(tile->row.id);
}

void TreemapView::hoverMoveEvent(QHoverEvent *event)
{
    m_pointer = event->position();
    setHinted(tileAt(m_pointer));
}

void TreemapView::hoverLeaveEvent(QHoverEvent *)
{
    setHinted(nullptr);
}

void TreemapView::layOut()
{
    std::span<const DiskRow> rows;
    if (m_model)
        rows = m_model->entries()->rows();

    // The rows come largest first.
    std::vector<double> sizes;
    for (size_t i = 0; i < std::min(rows.size(), mostTiles) && rows[i].size() > 0; ++i)
        sizes.push_back(double(rows[i].size()));

    m_tiles.clear();
    for (const QRectF &frame : Treemap::layout(sizes, boundingRect())) {
        const DiskRow &row = rows[m_tiles.size()];
        const QColor &color = colors[m_tiles.size() % std::size(colors)];
        m_tiles.push_back({row, frame, faded(color, row.isFolder() ? 0.75 : 0.45)});
    }
    setHinted(nullptr);
    update();
}

void TreemapView::setHinted(const Tile *tile)
{
    m_hint = tile ? L10n::tr("%@ — %@", tile->row.entry->name(), Format::fileSize(tile->row.size())) : QString();
    Q_EMIT pointerMoved();
}

const TreemapView::Tile *TreemapView::tileAt(QPointF point) const
{
    const auto tile = std::ranges::find_if(m_tiles, [point](const Tile &tile) { return tile.frame.contains(point); });
    return m_model && tile != m_tiles.end() ? &*tile : nullptr;
}
