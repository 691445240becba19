#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

/// Keeps the keyboard's focus on a control of its window. Qt Quick leaves it on a control that is hidden, and gives it
/// to the window when the control is dimmed or goes, so that the next Tab would start again at the top. Instead it goes
/// to the nearest control still there in the Tab order: the next one, or for the last, the one before. It shows its
/// ring if the lost one showed it. What was lost in a pop-up is the pop-up's to give back, through `ReturnsFocus`.
class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit FocusKeeper(QObject *parent = nullptr);

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    /// Gives the focus, with its ring, to the control nearest to `item`, which can no longer take it.
    Q_INVOKABLE void moveNear(QQuickItem *item);

Q_SIGNALS:
    void windowChanged();

private:
    void follow();
    void hold(QQuickItem *item);
    void lose(QQuickItem *item, bool showedRing);
    void rescue();
    [[nodiscard]] bool isStop(const QQuickItem *item) const;
    [[nodiscard]] QQuickItem *nearest(QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    /// What has the focus, when it is a Tab stop, and whether it shows its ring.
    QPointer<QQuickItem> m_holder;
    bool m_showsRing = false;
    /// What has just lost it, and what held that then, innermost first: the place where it was, should it go.
    QPointer<QQuickItem> m_lost;
    QList<QPointer<QQuickItem>> m_trail;
    bool m_lostShowedRing = false;
    bool m_isDue = false;
};
