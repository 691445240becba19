pragma Singleton

import QtQuick

// Every measure and neutral colour of the look. The accents are in Neon.
QtObject {
    // Text
    readonly property color primary: "#e9eef8"
    readonly property color secondary: "#97a3ba"
    readonly property color tertiary: "#65718a"

    // States
    readonly property color green: "#32d74b"
    readonly property color orange: "#ff9f0a"
    readonly property color red: "#ff6259"
    readonly property color yellow: "#ffd60a"
    readonly property color purple: "#bf5af2"
    readonly property color danger: "#dc3545"

    // Fills and lines
    readonly property color chrome: "#0a0e1a"
    readonly property color raised: "#151c31"
    readonly property color well: Qt.rgba(1, 1, 1, 0.035)
    readonly property color hover: Qt.rgba(1, 1, 1, 0.06)
    readonly property color control: Qt.rgba(1, 1, 1, 0.09)
    readonly property color line: Qt.rgba(1, 1, 1, 0.08)
    readonly property color edge: Qt.rgba(1, 1, 1, 0.14)

    // Type, as pixel sizes. A headline is the body size in Font.DemiBold.
    readonly property int largeTitle: 28
    readonly property int title: 22
    readonly property int title2: 17
    readonly property int title3: 15
    readonly property int body: 13
    readonly property int callout: 12
    readonly property int caption: 11
    readonly property int caption2: 10
    readonly property string mono: "JetBrains Mono"

    // Heights of controls
    readonly property int small: 24
    readonly property int regular: 28
    readonly property int large: 32
    readonly property int extraLarge: 42

    // Space
    readonly property int margin: 20
    readonly property int spacing: 12
    readonly property int radius: 7
}
