import QtQuick
import Zorvik

GlowIcon {
    required property int section

    name: Section.icon(section)
    color: Section.color(section)
}
