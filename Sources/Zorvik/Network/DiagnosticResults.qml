import QtQuick
import Zorvik

// The lines of a check's result, from a list of DiagnosticRow.
Repeater {
    NetworkFact {
        required property string label
        required property string result

        text: label
        value: result
    }
}
