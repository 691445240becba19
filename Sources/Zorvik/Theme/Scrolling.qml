import QtQuick

// What a desktop expects of a Flickable: the wheel moves it by steps, and the keyboard's focus stays in sight.
WheelHandler {
    id: root

    required property Flickable view
    readonly property Item focusItem: view.Window.activeFocusItem
    readonly property bool isSideways: view.contentWidth > view.width && view.contentHeight <= view.height
    readonly property string axis: isSideways ? "contentX" : "contentY"

    readonly property NumberAnimation glide: NumberAnimation {
        target: root.view
        property: root.axis
        duration: 160
        easing.type: Easing.OutCubic
    }

    function scrollBy(distance: real) {
        const first = isSideways ? 0 : view.originY - view.topMargin;
        const last = isSideways ? view.contentWidth - view.width : view.originY + view.contentHeight + view.bottomMargin - view.height;
        const start = glide.running ? glide.to : view[axis];
        glide.stop();
        glide.to = Math.round(Math.max(first, Math.min(start + distance, last)));
        glide.start();
    }

    // Just far enough to show the item.
    function reveal(item: Item) {
        const place = item.mapToItem(view, 0, 0);
        const before = (isSideways ? place.x : place.y) - 8;
        const after = (isSideways ? place.x + item.width - view.width : place.y + item.height - view.height) + 8;
        if (before < 0 === after > 0)
            return;
        glide.stop();
        scrollBy(before < 0 ? before : after);
    }

    // The child of the content that holds the item, or null when the item is elsewhere.
    function childHolding(item: Item): Item {
        while (item && item.parent !== view.contentItem)
            item = item.parent;
        return item;
    }

    enabled: isSideways || view.contentHeight > view.height
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => scrollBy(-(event.pixelDelta.y || event.angleDelta.y * 0.75))
    onFocusItemChanged: {
        if (childHolding(focusItem))
            reveal(focusItem);
    }
}
