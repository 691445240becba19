#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

/// An item with a background that fills it and a content item inside its padding, which knows whether the pointer
/// is over it and whether it has the keyboard's focus. A side's padding that is not set is the horizontal or vertical
/// one, and that one, if not set, is `padding`.
class Control : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(double horizontalPadding READ horizontalPadding WRITE setHorizontalPadding NOTIFY paddingChanged)
    Q_PROPERTY(double verticalPadding READ verticalPadding WRITE setVerticalPadding NOTIFY paddingChanged)
    Q_PROPERTY(double topPadding READ topPadding WRITE setTopPadding NOTIFY paddingChanged)
    Q_PROPERTY(double leftPadding READ leftPadding WRITE setLeftPadding NOTIFY paddingChanged)
    Q_PROPERTY(double rightPadding READ rightPadding WRITE setRightPadding NOTIFY paddingChanged)
    Q_PROPERTY(double bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY paddingChanged)
    Q_PROPERTY(double spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(QQuickItem *background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QQuickItem *contentItem READ contentItem WRITE setContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(double implicitContentWidth READ implicitContentWidth NOTIFY implicitContentSizeChanged)
    Q_PROPERTY(double implicitContentHeight READ implicitContentHeight NOTIFY implicitContentSizeChanged)
    Q_PROPERTY(bool hoverEnabled READ isHoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE setFocusPolicy NOTIFY focusPolicyChanged)
    Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged)

public:
    explicit Control(QQuickItem *parent = nullptr);

    [[nodiscard]] double padding() const { return m_padding; }
    void setPadding(double padding);
    [[nodiscard]] double horizontalPadding() const { return m_horizontalPadding.value_or(m_padding); }
    void setHorizontalPadding(double padding) { setSidePadding(m_horizontalPadding, padding); }
    [[nodiscard]] double verticalPadding() const { return m_verticalPadding.value_or(m_padding); }
    void setVerticalPadding(double padding) { setSidePadding(m_verticalPadding, padding); }
    [[nodiscard]] double topPadding() const { return m_topPadding.value_or(verticalPadding()); }
    void setTopPadding(double padding) { setSidePadding(m_topPadding, padding); }
    [[nodiscard]] double leftPadding() const { return m_leftPadding.value_or(horizontalPadding()); }
    void setLeftPadding(double padding) { setSidePadding(m_leftPadding, padding); }
    [[nodiscard]] double rightPadding() const { return m_rightPadding.value_or(horizontalPadding()); }
    void setRightPadding(double padding) { setSidePadding(m_rightPadding, padding); }
    [[nodiscard]] double bottomPadding() const { return m_bottomPadding.value_or(verticalPadding()); }
    void setBottomPadding(double padding) { setSidePadding(m_bottomPadding, padding); }

    [[nodiscard]] QQuickItem *background() const { return m_background; }
    void setBackground(QQuickItem *background);
    [[nodiscard]] QQuickItem *contentItem() const { return m_contentItem; }
    void setContentItem(QQuickItem *contentItem);
    [[nodiscard]] double implicitContentWidth() const;
    [[nodiscard]] double implicitContentHeight() const;

    [[nodiscard]] bool isHoverEnabled() const { return m_isHoverEnabled; }
    void setHoverEnabled(bool isEnabled);
    [[nodiscard]] bool isHovered() const { return m_isHovered; }
    [[nodiscard]] Qt::FocusPolicy focusPolicy() const { return m_focusPolicy; }
    void setFocusPolicy(Qt::FocusPolicy policy);
    /// It has the focus, and it came by the keyboard: a click does not show a focus ring.
    [[nodiscard]] bool hasVisualFocus() const;

Q_SIGNALS:
    void paddingChanged();
    void spacingChanged();
    void backgroundChanged();
    void contentItemChanged();
    void implicitContentSizeChanged();
    void hoverEnabledChanged();
    void hoveredChanged();
    void focusPolicyChanged();
    void visualFocusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setHovered(bool isHovered);
    void setSidePadding(std::optional<double> &side, double padding);
    void arrange();

    double m_padding = 0;
    std::optional<double> m_horizontalPadding;
    std::optional<double> m_verticalPadding;
    std::optional<double> m_topPadding;
    std::optional<double> m_leftPadding;
    std::optional<double> m_rightPadding;
    std::optional<double> m_bottomPadding;
    double m_spacing = 0;
    QPointer<QQuickItem> m_background;
    QPointer<QQuickItem> m_contentItem;
    bool m_isHoverEnabled = false;
    bool m_isHovered = false;
    Qt::FocusPolicy m_focusPolicy = Qt::NoFocus;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
};
