pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The groups of the last analysis, and the bar that acts on the marks.
ColumnLayout {
    id: root

    required property PhotoCleanerModel model
    readonly property bool isNarrow: width < 720

    signal compare(shownGroup group)
    signal zoom(string photoId, string date)

    spacing: Theme.spacing

    SegmentedPicker {
        title: L10n.tr("Categoría")
        options: root.model.kinds
        value: root.model.kind
        onChosen: kind => root.model.kind = kind
    }

    Caption {
        visible: root.model.downloaded > 0
        text: L10n.tr("%lld fotos se bajaron de iCloud para analizarlas.", root.model.downloaded)
    }

    Caption {
        visible: root.model.unreadable > 0
        text: L10n.tr("%lld fotos no se pudieron analizar. Revisa tu conexión y vuelve a intentarlo.", root.model.unreadable)
    }

    RowLayout {
        visible: root.model.onlyInCloud > 0

        Caption {
            text: L10n.tr("%lld fotos no se analizaron porque solo están en iCloud.", root.model.onlyInCloud)
        }

        Button {
            text: L10n.tr("Incluirlas")
            size: Theme.small
            onClicked: {
                root.model.includeCloud = true;
                root.model.startScan();
            }
        }
    }

    Placeholder {
        visible: !list.visible
        symbol: "checkmark.seal"
        title: L10n.tr("No encontramos nada aquí")
    }

    RowList {
        id: list

        readonly property int kind: root.model.kind

        Layout.topMargin: -5
        Layout.bottomMargin: -5
        Layout.rightMargin: -12
        visible: root.model.visibleGroups.count > 0
        framed: false
        view.spacing: 14
        model: root.model.visibleGroups
        onKindChanged: Qt.callLater(view.positionViewAtBeginning)

        delegate: PhotoGroupCard {
            width: list.view.width - 11
            cleaner: root.model
            onCompare: root.compare(group)
            onZoom: (photoId, date) => root.zoom(photoId, date)
        }
    }

    ResultMessage {
        symbol: "info.circle.fill"
        symbolColor: Theme.secondary
        text: root.model.message
    }

    Divider {}

    RowLayout {
        spacing: 6

        Button {
            text: L10n.tr("Analizar otra vez")
            symbol: "arrow.clockwise"
            iconOnly: root.isNarrow
            size: Theme.large
            onClicked: root.model.startScan()
        }

        PhotoLimitPicker {
            Layout.leftMargin: showsTitle ? 6 : 0
            showsTitle: !root.isNarrow
            model: root.model
        }

        Button {
            text: L10n.tr("Quitar selección")
            size: Theme.large
            enabled: root.model.hasMarks
            onClicked: root.model.clearSelection()
        }

        Spacer {}

        Spinner {
            visible: root.model.isDeleting
        }

        Button {
            text: L10n.tr("Borrar %lld (%@)", root.model.selectedCount, Format.fileSize(root.model.selectedSize))
            size: Theme.large
            prominent: true
            enabled: root.model.selectedCount > 0 && !root.model.isDeleting
            onClicked: root.model.askToDelete()
        }
    }
}
