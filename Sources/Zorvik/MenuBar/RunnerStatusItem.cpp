#include "Zorvik/MenuBar/RunnerStatusItem.h"

#include "Zorvik/Theme/AppIcon.h"
#include "Zorvik/Theme/WidgetTheme.h"
#include "ZorvikCore/Text/L10n.h"

RunnerStatusItem::RunnerStatusItem()
{
    applyWidgetTheme(m_menu);
    m_menu.addAction(L10n::tr("Abrir Zorvik"), this, &RunnerStatusItem::openMainRequested);
    m_menu.addSeparator();
    m_menu.addAction(L10n::tr("Cerrar Zorvik Runner"), this, &RunnerStatusItem::quitRequested);

    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT openMainRequested();
    });
    m_icon.setIcon(appIcon());
    m_icon.setToolTip("Zorvik");
    m_icon.setContextMenu(&m_menu);
    m_icon.show();
}
