#include "Zorvik/Uninstaller/UninstallModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Applications/AppQuitter.h"
#include "ZorvikCore/Applications/AppRemover.h"
#include "ZorvikCore/Tasks/Background.h"

QmlTask UninstallModel::askToUninstall()
{
    if (!m_current)
        co_return;
    const InstalledApp app = *m_current;
    const bool isOpen = co_await isRunning(app);
    if (!isCurrent(app.url) || !hasSelected())
        co_return;

    const QString warning = isOpen ? L10n::tr("La app está abierta: la cerraremos primero. ") : QString();
    const QString promise =
        L10n::tr("Estos archivos irán a la Papelera y podrás recuperarlos. macOS puede pedirte tu contraseña.");
    confirmation->ask(L10n::tr("¿Desinstalar %@?", app.name), warning + promise, selectedItems(),
                      [this, app](SharedItems confirmed) { uninstall({app, std::move(confirmed)}, false); });
}

void UninstallModel::force()
{
    const std::optional<Order> order = m_needsForce;
    declineForce();
    if (order)
        uninstall(*order, true);
}

void UninstallModel::declineForce()
{
    assign(m_needsForce, std::nullopt, this, &UninstallModel::needsForceChanged);
}

QString UninstallModel::nameToForce() const
{
    return m_needsForce ? m_needsForce->app.name : L10n::tr("La app");
}

QCoro::Task<> UninstallModel::uninstall(Order order, bool force)
{
    if (m_isWorking)
        co_return;
    assign(m_isWorking, true, this, &UninstallModel::isWorkingChanged);

    if (co_await quit(order.app, force)) {
        setMessage("Desinstalando " + order.app.name + "…");
        const RemovalResult result = co_await background(this, [order, roots = list->scanner().allowedRoots()] {
            return AppRemover(roots).uninstall(order.app.url, unshared(order.items));
        });
        showOutcome(order.app, result);
    } else {
        setMessage(L10n::tr("%@ no se cerró.", order.app.name));
        assign(m_needsForce, order, this, &UninstallModel::needsForceChanged);
    }
    assign(m_isWorking, false, this, &UninstallModel::isWorkingChanged);
}

QCoro::Task<bool> UninstallModel::isRunning(InstalledApp app)
{
    return background(this, [app = std::move(app)] { return !AppQuitter::running(app).empty(); });
}

QCoro::Task<bool> UninstallModel::quit(InstalledApp app, bool force)
{
    if (!co_await isRunning(app))
        co_return true;
    setMessage("Cerrando " + app.name + "…");
    co_return co_await background(
        this, [app, force, timeout = m_timeToQuit] { return AppQuitter::quit(app, force, timeout); });
}

void UninstallModel::showOutcome(const InstalledApp &app, const RemovalResult &result)
{
    const auto wasMoved = [&](const Path &url) { return std::ranges::count(result.removed, url, &ScanItem::url) > 0; };

    if (wasMoved(app.url)) {
        if (isCurrent(app.url))
            select(std::nullopt);
        list->remove(app.url);
        setMessage(L10n::tr("%@ se desinstaló. %@", app.name, summary(result)));
        return;
    }

    if (isCurrent(app.url)) {
        std::vector<ItemEntry> files = m_files.rows();
        std::erase_if(files, [&](const ItemEntry &file) { return wasMoved(file.item->url); });
        setFiles(std::move(files));
    }
    list->forgetFootprint(app.url);
    setMessage(summary(result));
}
