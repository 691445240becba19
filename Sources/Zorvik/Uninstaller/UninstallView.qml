import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property UninstallModel model

    section: Section.Uninstall
    Component.onCompleted: model.loadApps()

    SegmentedPicker {
        title: L10n.tr("Vista")
        options: [
            { label: L10n.tr("Apps instaladas"), value: false },
            { label: L10n.tr("Restos de apps borradas"), value: true }
        ]
        value: root.model.showingOrphans
        onChosen: orphans => root.model.showingOrphans = orphans
    }

    // The two panes reach the edges of the screen, and hold its margins themselves.
    SplitPanes {
        Layout.leftMargin: -Theme.margin
        Layout.rightMargin: -Theme.margin
        visible: !root.model.showingOrphans
        minimumFirst: 260
        firstExtent: 290
        minimumSecond: 320

        first: AppList {
            anchors { fill: parent; leftMargin: Theme.margin }
            model: root.model
        }

        second: AppDetail {
            anchors { fill: parent; rightMargin: Theme.margin }
            model: root.model
        }
    }

    Paragraph {
        visible: root.model.showingOrphans
        text: L10n.tr("Es una estimación: revisa cada carpeta antes de borrarla.")
        secondary: true
        font.pixelSize: Theme.callout
    }

    FileListView {
        visible: root.model.showingOrphans
        model: root.model.orphans
        section: root.section
    }

    ConfirmSheet {
        confirmation: root.model.confirmation
    }

    Alert {
        isPresented: root.model.needsForce
        title: L10n.tr("%@ no se cerró", root.model.nameToForce)
        message: L10n.tr("Puede que tenga algo sin guardar. Si fuerzas el cierre, esos cambios se pierden.")
        confirmText: L10n.tr("Forzar cierre y desinstalar")
        destructive: true
        onConfirmed: root.model.force()
        onDismissed: root.model.declineForce()
    }
}
