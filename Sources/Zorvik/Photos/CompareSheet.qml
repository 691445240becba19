pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// One group's photos, large. Its check boxes are the model's marks, so there is nothing to apply.
Sheet {
    id: root

    required property PhotoCleanerModel model
    property shownGroup group

    signal zoom(string photoId, string date)

    function show(shown) {
        group = shown;
        isPresented = true;
    }

    title: L10n.tr("Compara y elige")
    preferredWidth: 780
    preferredHeight: 540
    bottomPadding: 16
    spacing: 8
    onDismissed: isPresented = false
    onOpened: done.forceActiveFocus()

    // Not straight in the sheet: a hidden layout of Qt 6.4 keeps a destroyed item, and crashes when it is resized.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        When {
            active: root.isPresented

            PhotoStrip {
                anchors.fill: parent
                model: root.model
                group: root.group
                side: 340 - (root.preferredHeight - root.height)
                spacing: 14
                takesWheel: true
                onZoom: (photoId, date) => root.zoom(photoId, date)
                Keys.onReturnPressed: root.dismissed()
                Keys.onEnterPressed: root.dismissed()
            }
        }
    }

    Button {
        id: done

        Layout.alignment: Qt.AlignRight
        text: L10n.tr("Listo")
        prominent: true
        onClicked: root.dismissed()
        Keys.onReturnPressed: root.dismissed()
        Keys.onEnterPressed: root.dismissed()
    }
}
