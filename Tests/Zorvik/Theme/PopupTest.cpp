#include "../Stage.h"
#include "Support/Testing.h"

#include <QQuickItem>
#include <QTest>

namespace {

constexpr auto popups = R"(
import QtQuick
import Zorvik

Column {
    id: root

    property int frequency: 1
    property bool isAsking: false
    property bool hasAnswered: false

    Button {
        text: "Antes"
    }

    Picker {
        title: "Frecuencia"
        showsTitle: false
        options: [{ label: "Cada día", value: 1 }, { label: "Cada semana", value: 7 }]
        value: root.frequency
        onChosen: value => root.frequency = value
    }

    Button {
        text: "Preguntar"
        enabled: !root.hasAnswered
        onClicked: root.isAsking = true
    }

    Sheet {
        isPresented: root.isAsking
        title: "¿Seguro?"
        onDismissed: root.isAsking = false

        Button {
            text: "Dentro"
        }

        Button {
            text: "Responder"
            onClicked: {
                root.hasAnswered = true;
                root.isAsking = false;
            }
        }
    }
}
)";

} // namespace

TEST(Popup, WhatOpenedAMenuOrASheetByTheKeyboardHasTheFocusBackWhenItCloses)
{
    const Stage stage(popups);
    QQuickWindow &window = stage.window();
    ASSERT_TRUE(stage.activate());

    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(stage.hasFocus("Frecuencia"));
    QQuickItem *picker = window.activeFocusItem();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(stage.hasFocus("Cada día"));
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(stage.view().property("frequency"), 7);
    EXPECT_TRUE(stage.hasFocus("Frecuencia"));
    EXPECT_TRUE(picker->property("visualFocus").toBool());
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(stage.hasFocus("Preguntar"));

    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(stage.hasFocus("¿Seguro?"));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(stage.hasFocus("Dentro"));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(stage.view().property("isAsking").toBool());
    EXPECT_TRUE(stage.hasFocus("Preguntar"));
    EXPECT_TRUE(window.activeFocusItem()->property("visualFocus").toBool());

    // Opened again, it starts from itself, not from what had the focus in it last time.
    // What opened it, dimmed meanwhile, passes it on to the nearest control.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(stage.hasFocus("¿Seguro?"));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(stage.hasFocus("Dentro"));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(stage.hasFocus("Responder"));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(stage.hasFocus("Frecuencia"));
    EXPECT_TRUE(picker->property("visualFocus").toBool());
}
