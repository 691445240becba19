#include "Zorvik/Shell/PermissionsModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Support/FilePanels.h"
#include "ZorvikCore/Text/L10n.h"

PermissionsModel::PermissionsModel(QObject *parent)
    : QObject(parent)
{
    checkFullAccess();
}

void PermissionsModel::checkFullAccess()
{
    assign(m_fullAccess, FolderAccess::hasFullDiskAccess(), this, &PermissionsModel::fullAccessChanged);
}

QmlTask PermissionsModel::chooseAndAuthorize()
{
    if (const auto folder = co_await chooseFolder(this))
        authorize(*folder);
}

void PermissionsModel::authorize(const Path &folder)
{
    const auto added = authorized->add(folder);
    const QString message = added ? QString() : L10n::tr("No se pudo guardar el permiso: %@", added.error());
    assign(m_message, message, this, &PermissionsModel::messageChanged);
}
