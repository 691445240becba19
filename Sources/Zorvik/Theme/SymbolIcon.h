#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

/// A symbol of the icon font, sized to stand beside text of pixel size `size`: by default, the body text's. It shows a
/// picture of the glyph that all symbols of the same name, size and colours share, since it takes far less to make and
/// draw than a text, and the first screen alone shows dozens.
class SymbolIcon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(double size READ textSize WRITE setTextSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged REQUIRED)
    /// Drawn a pixel out all round the symbol, as text's outline style is. None by default.
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)

public:
    explicit SymbolIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] double textSize() const { return m_textSize; }
    void setTextSize(double size);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor &color);

Q_SIGNALS:
    void nameChanged();
    void sizeChanged();
    void colorChanged();
    void outlineColorChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void measure();

    QString m_name;
    quint32 m_glyph = 0; ///< In the icon font; none is 0.
    double m_textSize;
    QColor m_color;
    QColor m_outlineColor = Qt::transparent;
    int m_pixelSize = 0; ///< Of the icon font.
    double m_side = 0;   ///< Of the square that the glyph stands in.
    QImage m_picture;    ///< Made while polishing, shown by the next frame.
    bool m_hasNewPicture = false;
};
