import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a row.
Item {
    Layout.fillWidth: true
}
