#pragma once

#include "Job.h"
#include "Zorvik/Support/ViewEngine.h"

#include <QCoreApplication>
#include <QQuickItem>

/// One view in a window of the screens' size, for timing what the main thread does.
class Showcase {
public:
    Showcase(const QString &file, const QVariantMap &properties)
        : m_window(m_engine.createWindow("Theme/AppWindow.qml", {{"width", 930}, {"height", 764}, {"visible", true}}))
        , m_view(m_engine.create(file, properties))
    {
        auto *item = qobject_cast<QQuickItem *>(m_view.get());
        item->setParentItem(m_window->contentItem());
        item->setSize(m_window->size());
        drawFrame();
    }

    [[nodiscard]] QObject &view() const { return *m_view; }

    /// The longest that the main thread is held at a stretch, from `action` until `isDone` and the frame after it.
    double longestStall(const std::function<void()> &action, const std::function<bool()> &isDone = [] { return true; })
    {
        const Stopwatch acting;
        action();
        double longest = acting.seconds();
        while (!isDone())
            longest = std::max(longest, turnEventLoop());
        return std::max(longest, drawFrame());
    }

    /// The longest frame while the view's longest list is scrolled by `step` pixels a frame.
    double longestScrollFrame(int frames, double step)
    {
        const auto lists = m_view->findChildren<QQuickItem *>();
        QQuickItem *list = *std::ranges::max_element(lists, {}, [](const QQuickItem *item) {
            return item->inherits("QQuickFlickable") && item->isVisible() ? item->property("contentHeight").toDouble()
                                                                          : 0;
        });
        double longest = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            const Stopwatch moving;
            list->setProperty("contentY", frame * step);
            longest = std::max(longest, moving.seconds() + drawFrame());
        }
        return longest;
    }

private:
    static double turnEventLoop()
    {
        const Stopwatch watch;
        QCoreApplication::processEvents();
        return watch.seconds();
    }

    double drawFrame()
    {
        bool isDrawn = false;
        const QObject receiver;
        QObject::connect(m_window.get(), &QQuickWindow::frameSwapped, &receiver, [&isDrawn] { isDrawn = true; });
        m_window->update();
        double longest = 0;
        while (!isDrawn)
            longest = std::max(longest, turnEventLoop());
        return longest;
    }

    ViewEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_view;
};
