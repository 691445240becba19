import QtQuick
import Zorvik

// A symbol, sized to stand beside text of pixel size `size`.
Text {
    property string name
    property real size: Theme.body

    text: Symbols.glyph(name)
    textFormat: Text.PlainText
    color: Theme.primary
    font { family: Symbols.family; pixelSize: Math.round(size * 1.25); hintingPreference: Font.PreferNoHinting }
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
