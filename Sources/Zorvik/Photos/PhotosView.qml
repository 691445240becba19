pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property PhotoCleanerModel model

    section: Section.Photos
    // A question that was open when the screen was left is not asked again.
    Component.onCompleted: model.cancelDeletion()

    EmptyStateView {
        visible: root.model.stage === PhotoCleanerModel.AccessUnasked
        section: root.section
        title: L10n.tr("Necesitamos ver tus fotos")
        detail: L10n.tr("macOS te preguntará si das permiso a Zorvik.")
        button: L10n.tr("Permitir acceso")
        onAction: root.model.requestAccess()
    }

    EmptyStateView {
        visible: root.model.stage === PhotoCleanerModel.AccessDenied
        section: root.section
        title: L10n.tr("Necesitamos ver tus fotos")
        detail: L10n.tr("El acceso está desactivado. Actívalo en Ajustes › Privacidad y seguridad › Fotos.")
        button: L10n.tr("Abrir Ajustes")
        onAction: Workspace.openSettings(Workspace.Privacy)

        Button {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.tr("Comprobar de nuevo")
            onClicked: root.model.checkAccess()
        }
    }

    EmptyStateView {
        visible: root.model.stage === PhotoCleanerModel.NotAnalysed
        section: root.section
        title: L10n.tr("Busquemos fotos repetidas")
        detail: L10n.tr("Todo se analiza en tu Mac: ninguna foto sale de ella.")
        button: L10n.tr("Analizar mis fotos")
        onAction: root.model.startScan()

        options: [
            PhotoLimitPicker {
                Layout.alignment: Qt.AlignHCenter
                model: root.model
            },
            CheckBox {
                Layout.alignment: Qt.AlignHCenter
                text: L10n.tr("Incluir las fotos que solo están en iCloud (baja una copia reducida)")
                isOn: root.model.includeCloud
                onSwitched: on => root.model.includeCloud = on
            }
        ]
    }

    Centered {
        visible: root.model.stage === PhotoCleanerModel.Analysing

        NeonTrack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            implicitWidth: 320
            colors: [Neon.violet, Neon.blue]
            value: root.model.done / Math.max(root.model.total, 1)
        }

        Paragraph {
            text: L10n.tr("Analizando %lld de %lld fotos en tu Mac…", root.model.done, root.model.total)
            secondary: true
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.tr("Cancelar")
            onClicked: root.model.cancelScan()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.model.stage === PhotoCleanerModel.Analysed

        When {
            active: root.model.stage === PhotoCleanerModel.Analysed

            PhotoResults {
                anchors.fill: parent
                model: root.model
                onCompare: group => compareSheet.show(group)
                onZoom: (photoId, date) => zoomSheet.show(photoId, date)
            }
        }
    }

    CompareSheet {
        id: compareSheet

        model: root.model
        onZoom: (photoId, date) => zoomSheet.show(photoId, date)
    }

    ZoomSheet {
        id: zoomSheet
    }

    Alert {
        isPresented: root.model.isConfirming
        title: root.model.questionTitle
        message: root.model.questionMessage
        confirmText: L10n.tr("Borrar")
        destructive: true
        onConfirmed: root.model.confirmDeletion()
        onDismissed: root.model.cancelDeletion()
    }
}
