import QtQuick
import Zorvik

// A screen that is nothing but a file list.
Page {
    id: root

    required property FileListModel model

    FileListView {
        model: root.model
        section: root.section
    }
}
