#include "Zorvik/MenuBar/Popover.h"

#include <QGuiApplication>
#include <QScreen>

using namespace std::chrono_literals;

Popover::Popover(std::unique_ptr<QQuickWindow> window)
    : m_window(std::move(window))
{
    m_window->installEventFilter(this);
    connect(m_window.get(), &QWindow::visibleChanged, this, &Popover::shownChanged);
}

void Popover::toggle(const QRect &anchor)
{
    if (m_window->isVisible())
        return close();
    if (!m_staysClosed.hasExpired())
        return;

    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    m_anchor = anchor;
    m_hasHadFocus = false;
    m_window->setPosition(
        position(m_window->size(), anchor, (screen ? screen : m_window->screen())->availableGeometry()));
    m_window->setVisible(true);
    m_window->requestActivate();
}

QPoint Popover::position(QSize size, const QRect &anchor, const QRect &screen)
{
    constexpr int gap = 6;
    const QRect room = screen.adjusted(gap, gap, -gap - size.width() + 1, -gap - size.height() + 1);
    const int x = anchor.center().x() - size.width() / 2;
    const int y =
        anchor.center().y() < screen.center().y() ? anchor.bottom() + 1 + gap : anchor.top() - gap - size.height();
    return {std::max(room.left(), std::min(x, room.right())), std::max(room.top(), std::min(y, room.bottom()))};
}

bool Popover::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_hasHadFocus = true;
        [[fallthrough]];
    case QEvent::Expose:
        // A click on the backdrop or on a panel moves no focus, and would otherwise go unnoticed.
        if (m_window->isVisible() && m_window->isExposed())
            m_window->setMouseGrabEnabled(true);
        return false;
    case QEvent::FocusOut:
        // Where the grab was refused, a click on the icon takes the focus first and is reported afterwards.
        if (m_window->isVisible() && m_hasHadFocus) {
            m_staysClosed.setRemainingTime(300ms);
            close();
        }
        return false;
    case QEvent::MouseButtonPress:
        return closesAt(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

bool Popover::closesAt(const QMouseEvent &press)
{
    if (QRectF({}, m_window->size()).contains(press.position()))
        return false;
    close();
    const bool isSecondary = press.button() == Qt::RightButton || press.modifiers() & Qt::ControlModifier;
    if (isSecondary && m_anchor.contains(press.globalPosition().toPoint()))
        Q_EMIT menuRequested();
    return true;
}
