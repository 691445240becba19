#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QTextLayout>

/// One line of plain text, shown as a picture painted when the item is polished. A Label lays its text out once as it
/// is made and again when its layout gives it a width, and keeps every glyph in nodes of its own; this lays it out once
/// and paints it once it has its width, with about two fifths less work. It suits the captions of controls and of a
/// list's entries, which the first screen shows by the dozen.
///
/// Its line stands in the middle of its height, and it elides at the right when it is narrower than its text. It has no
/// accessible name: what it names carries that.
class PaintedLabel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The application's by default, as a Label's.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged REQUIRED)

public:
    explicit PaintedLabel(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont &font);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void layOut();

    QString m_text;
    QFont m_font;
    QColor m_color;
    QTextLayout m_layout; ///< The whole text on one line, shaped once for each text and font.
    QImage m_picture;     ///< Painted while polishing, shown by the next frame.
    bool m_hasNewPicture = false;
};
