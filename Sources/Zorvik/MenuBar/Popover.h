#pragma once

#include <QDeadlineTimer>
#include <QQuickWindow>

#include <memory>

/// Shows a frameless window beside an icon of the tray, until the user turns to something else.
class Popover : public QObject {
    Q_OBJECT

public:
    explicit Popover(std::unique_ptr<QQuickWindow> window);

    /// `anchor` is where the icon is on the screen. The click that has just closed the popover does not open it again.
    void toggle(const QRect &anchor);
    void close() { m_window->hide(); }

    /// Next to `anchor`, toward the middle of `screen` and never beyond its edges.
    [[nodiscard]] static QPoint position(QSize size, const QRect &anchor, const QRect &screen);

Q_SIGNALS:
    void shownChanged(bool isShown);

    /// While it is shown the popover gets every click, so it passes on those that ask for the icon's menu.
    void menuRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool closesAt(const QMouseEvent &press);

    std::unique_ptr<QQuickWindow> m_window;
    QRect m_anchor;
    bool m_hasHadFocus = false; ///< Since it was shown. The loss of an earlier focus can be reported late.
    QDeadlineTimer m_staysClosed;
};
