import QtQuick
import Zorvik

Page {
    id: root

    required property InstallersModel model

    section: Section.Installers

    FileListView {
        model: root.model.list
        section: root.section
    }
}
