import QtQuick
import QtQuick.Layouts
import Zorvik

Toggle {
    id: root

    contentItem: RowLayout {
        spacing: root.spacing

        CheckMark {
            isOn: root.isOn
        }

        Paragraph {
            visible: text !== ""
            text: root.text
            Accessible.ignored: true
        }
    }
}
