#include "Stage.h"

#include "Support/Testing.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QQmlComponent>
#include <QQuickItem>

Stage::Stage()
    : m_window(m_engine.createWindow("Theme/AppWindow.qml", {{"width", 930}, {"height", 764}, {"visible", true}}))
{
}

Stage::Stage(const QString &file, const QVariantMap &properties, Form form)
    : Stage()
{
    if (form == Form::Compiled) {
        show(m_engine.create(file, properties));
        return;
    }
    QFile text(":/Zorvik/" + file);
    if (!text.open(QIODevice::ReadOnly))
        qFatal("%s", qPrintable(text.errorString()));
    // At a place of its own, where the engine finds no compiled form of it.
    show(read(text.readAll(), QUrl::fromLocalFile("/interpreted/" + file), properties));
}

Stage::Stage(QByteArrayView view)
    : Stage()
{
    show(read(view.toByteArray(), QUrl::fromLocalFile("Stage.qml"), {}));
}

std::unique_ptr<QObject> Stage::read(const QByteArray &text, const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine);
    component.setData(text, url);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    return object;
}

void Stage::show(std::unique_ptr<QObject> view)
{
    m_view = std::move(view);
    auto *item = qobject_cast<QQuickItem *>(m_view.get());
    item->setParentItem(m_window->contentItem());
    item->setSize(m_window->size());
}

QStringList Stage::texts() const
{
    QStringList names;
    for (QAccessibleInterface *node : shown())
        names.append(node->text(QAccessible::Name));
    return names;
}

bool Stage::shows(const QString &name) const
{
    return eventually([&] { return texts().contains(name); });
}

void Stage::press(const QString &name) const
{
    const QString action = QAccessibleActionInterface::pressAction();
    QAccessibleActionInterface *control = nullptr;
    const bool isFound = eventually([&] {
        for (QAccessibleInterface *node : shown()) {
            if (node->text(QAccessible::Name) == name && node->object()->property("enabled").toBool()
                && (node->object()->inherits("AbstractButton") || node->object()->inherits("QQuickAbstractButton")))
                control = node->actionInterface();
        }
        return control != nullptr;
    });
    ASSERT_TRUE(isFound) << PrintToString(name) << " is not among " << PrintToString(texts().join(" | "));
    control->doAction(action);
}

QObject *Stage::find(QAccessible::Role role) const
{
    const auto nodes = shown();
    const auto found = std::ranges::find(nodes, role, &QAccessibleInterface::role);
    return found == nodes.end() ? nullptr : (*found)->object();
}

QList<QAccessibleInterface *> Stage::shown() const
{
    QList<QAccessibleInterface *> nodes{QAccessible::queryAccessibleInterface(m_window.get())};
    for (qsizetype next = 0; next < nodes.size(); ++next) {
        // Depth first, so that a sheet comes after all that it covers.
        for (int i = nodes[next]->childCount() - 1; i >= 0; --i) {
            if (QAccessibleInterface *child = nodes[next]->child(i); child && !child->state().invisible)
                nodes.insert(next + 1, child);
        }
    }
    return nodes;
}

void cancelFilePanel(const std::function<void()> &open)
{
    // The screenless platform of the tests cannot size a window of widgets, and says so each time one is shown.
    static QtMessageHandler others = nullptr;
    others = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message != "This plugin does not support propagateSizeHints()")
            others(type, context, message);
    });
    open();
    const auto panel = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
    EXPECT_TRUE(eventually([&] { return panel() != nullptr; }));
    if (panel())
        panel()->reject();
    qInstallMessageHandler(others);
}
