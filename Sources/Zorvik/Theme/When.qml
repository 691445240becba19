import QtQuick

// Its one item exists only while `active`, and stands in its place. A Loader cannot do that in Qt 6.4: it refuses the
// components of a file whose ComponentBehavior is Bound.
Repeater {
    property bool active: false

    model: active ? 1 : 0
}
