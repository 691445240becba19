#pragma once

#include <QBasicTimer>
#include <QQuickPaintedItem>

/// A runner, enlarged, moving at a steady pace for as long as the item exists. All previews keep step with the clock.
class RunnerPreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// A place in the catalogue.
    Q_PROPERTY(int runner MEMBER m_runner NOTIFY changed)
    Q_PROPERTY(double load MEMBER m_load NOTIFY changed)
    /// For the runners that have no colours of their own.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY changed)

public:
    explicit RunnerPreview(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

protected:
    void timerEvent(QTimerEvent *) override { advance(); }

private:
    void advance();

    int m_runner = 0;
    double m_load = 0;
    QColor m_tint;
    qint64 m_frame = 0;
    QBasicTimer m_timer;
};
