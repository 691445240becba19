import QtQuick
import Zorvik

// A section whose work this version does not do. It says so, and pretends nothing.
Page {
    id: root

    required property string sentence

    Placeholder {
        symbol: Section.icon(root.section)
        detail: root.sentence
    }
}
