import QtQuick
import Zorvik

// A path or a file's contents, letter for letter: the font would otherwise join "->" or "!=" into one sign.
SelectableText {
    font { family: Theme.mono; pixelSize: Theme.callout; preferShaping: false }
}
