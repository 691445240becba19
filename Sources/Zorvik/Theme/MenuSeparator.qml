import QtQuick
import QtQuick.Templates as T
import Zorvik

T.MenuSeparator {
    implicitHeight: 9
    verticalPadding: 4
    horizontalPadding: 9
    contentItem: Divider {}
}
