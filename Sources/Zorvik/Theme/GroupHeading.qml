import QtQuick
import Zorvik

Label {
    secondary: true
    font { pixelSize: Theme.caption; weight: Font.DemiBold }
    Accessible.role: Accessible.Heading
}
