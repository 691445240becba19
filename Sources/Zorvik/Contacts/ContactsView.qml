import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property ContactCleanerModel model
    readonly property bool isIdle: model.status === ContactCleanerModel.Authorized && !model.isWorking
    property bool showingAccounts: false

    section: Section.Contacts
    Component.onCompleted: model.prepare()

    ProgressView {
        visible: !root.isIdle && !permission.visible
        text: root.model.isWorking ? L10n.tr("Revisando tus contactos…") : ""
        tint: Section.color(root.section)
    }

    ContactsPermission {
        id: permission

        visible: root.model.status === ContactCleanerModel.NotDetermined || root.model.status === ContactCleanerModel.Denied
        model: root.model
    }

    EmptyStateView {
        id: firstScan

        visible: root.isIdle && !root.model.hasScanned
        section: root.section
        title: L10n.tr("Ordenemos tu agenda")
        detail: L10n.tr("Primero buscamos. Antes de cambiar algo guardamos una copia de seguridad.")
        button: L10n.tr("Revisar mis contactos")
        onAction: root.model.scan()
    }

    DirectAccountsView {
        visible: firstScan.visible
        model: root.model.directAccounts
    }

    ContactResults {
        visible: root.isIdle && root.model.hasScanned
        model: root.model
        onAccountsWanted: root.showingAccounts = true
    }

    ResultMessage {
        text: root.model.message
        symbol: "info.circle.fill"
        symbolColor: Theme.secondary
        maximumLineCount: 5
    }

    MergeSheet {
        model: root.model.merging
    }

    Sheet {
        preferredWidth: 620
        isPresented: root.showingAccounts
        onDismissed: root.showingAccounts = false

        DirectAccountsView {
            model: root.model.directAccounts
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: L10n.tr("Listo")
            size: Theme.large
            prominent: true
            onClicked: root.showingAccounts = false
        }
    }

    ConnectSheet {
        model: root.model.directAccounts.setting
    }

    Connections {
        function onFolderRequested(folder) {
            Workspace.openFolder(folder);
        }

        target: root.model
    }
}
