#include "Zorvik/MenuBar/RunnerStatusItem.h"

#include "Zorvik/Maintenance/MaintenanceModel.h"
#include "Zorvik/Network/NetworkModel.h"
#include "Zorvik/Support/ViewEngine.h"
#include "Zorvik/Theme/Neon.h"
#include "Zorvik/Theme/WidgetTheme.h"

#include <QGuiApplication>

RunnerStatusItem::RunnerStatusItem(MenuBarModel &model, NetworkModel &network, MaintenanceModel &maintenance,
                                   ViewEngine &views)
    : m_model(model)
    , m_network(network)
    , m_maintenance(maintenance)
    , m_views(views)
{
    applyWidgetTheme(m_menu);
    m_menu.addAction(L10n::tr("Abrir Zorvik"), this, [this] { Q_EMIT openMainRequested(std::nullopt); });
    m_menu.addSeparator();
    m_menu.addAction(L10n::tr("Cerrar Zorvik Runner"), this, &RunnerStatusItem::quitRequested);
    m_icon.setContextMenu(&m_menu);

    connect(&m_menu, &QMenu::aboutToShow, this, &RunnerStatusItem::closePanel);
    // A screen reader chooses an item without closing the menu, as a click does.
    connect(&m_menu, &QMenu::triggered, &m_menu, &QMenu::close);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &RunnerStatusItem::clicked);
}

void RunnerStatusItem::animate()
{
    m_loop.hold();
    m_icon.show();
}

void RunnerStatusItem::openSection(Section section)
{
    closePanel();
    Q_EMIT openMainRequested(section);
}

QCoro::Task<> RunnerStatusItem::showNextFrame()
{
    const auto [frame, title, duration] = m_animation.next(m_model);
    m_icon.setIcon(picture(frame));
    // A tray has no room for a title.
    if (const QString tip = "Zorvik" + title; tip != m_icon.toolTip())
        m_icon.setToolTip(tip);
    m_loop.setPause(duration);
    co_return;
}

const QIcon &RunnerStatusItem::picture(const RunnerAnimation::Frame &frame)
{
    QIcon &icon = m_cache[frame];
    if (icon.isNull()) {
        // A tray does not say whether it is light or dark. This blue reads on both, and its icons are square.
        const QImage image = Runners::image(frame.runner, frame.number, frame.load(), 2, Neon::blue);
        icon = QPixmap::fromImage(image.copy(0, (image.height() - image.width()) / 2, image.width(), image.width()));
    }
    return icon;
}

void RunnerStatusItem::clicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)
        showMenu();
    else
        toggle();
}

void RunnerStatusItem::showMenu()
{
    m_menu.popup(QCursor::pos());
}

void RunnerStatusItem::toggle()
{
    if (!m_popover) {
        m_popover.emplace(m_views.createWindow("MenuBar/PanelWindow.qml",
                                               {{"item", QVariant::fromValue(this)},
                                                {"model", QVariant::fromValue(&m_model)},
                                                {"network", QVariant::fromValue(&m_network)},
                                                {"maintenance", QVariant::fromValue(&m_maintenance)}}));
        connect(&*m_popover, &Popover::menuRequested, this, &RunnerStatusItem::showMenu, Qt::QueuedConnection);
        connect(&*m_popover, &Popover::shownChanged, &m_network,
                [network = &m_network](bool isShown) { isShown ? network->watch() : network->unwatch(); });
    }
    // Not every tray says where its icons are, but the pointer is on this one.
    const QRect aroundPointer(QCursor::pos() - QPoint(16, 16), QSize(32, 32));
    m_popover->toggle(m_icon.geometry().isEmpty() ? aroundPointer : m_icon.geometry());
}

void RunnerStatusItem::closePanel()
{
    if (m_popover)
        m_popover->close();
}
