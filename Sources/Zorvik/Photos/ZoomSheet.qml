pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// One photo, large, and up to five times larger.
Sheet {
    id: root

    property string photoId
    property string date
    property real factor: 1

    function show(id: string, taken: string) {
        photoId = id;
        date = taken;
        factor = 1;
        isPresented = true;
    }

    preferredWidth: 760
    preferredHeight: 560
    padding: 16
    onDismissed: isPresented = false

    // Not straight in the sheet: a hidden layout of Qt 6.4 keeps a destroyed item, and crashes when it is resized.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        When {
            active: root.isPresented

            ZoomedPhoto {
                anchors.fill: parent
                photoId: root.photoId
                factor: root.factor
                Accessible.name: root.date
            }
        }
    }

    RowLayout {
        spacing: 8

        SymbolIcon {
            name: "minus.magnifyingglass"
            color: Theme.secondary
        }

        Slider {
            implicitWidth: 220
            from: 1
            to: 5
            value: root.factor
            Accessible.name: L10n.tr("Ampliación")
            onMoved: root.factor = value
        }

        SymbolIcon {
            name: "plus.magnifyingglass"
            color: Theme.secondary
        }

        Spacer {}

        Label {
            Layout.rightMargin: 4
            text: root.date
            secondary: true
        }

        Button {
            text: L10n.tr("Cerrar")
            onClicked: root.dismissed()
        }
    }
}
