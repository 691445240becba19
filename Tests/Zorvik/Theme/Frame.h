#pragma once

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

/// What the window shows once it has drawn again. It is shown first, if it is not yet.
inline QImage frameOf(QQuickWindow &window)
{
    if (!window.isExposed()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    window.requestUpdate();
    return window.grabWindow();
}
