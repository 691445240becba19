#include "Stage.h"

#include "Support/Testing.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {

/// Sends the engine to copies of the views in the temporary folder, where it finds no compiled form of them and reads
/// each from its text, as it does when its disk cache is off.
class FromText : public QQmlAbstractUrlInterceptor {
public:
    FromText()
        : m_root(QDir::temp().filePath("views"))
    {
        for (QDirIterator files(":/Zorvik", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            const QString copy = m_root + file.mid(1);
            if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
                qFatal("Could not copy %s", qPrintable(file));
        }
    }

    QUrl intercept(const QUrl &url, DataType) override
    {
        return url.scheme() == "qrc" && url.path().startsWith("/Zorvik/") ? QUrl::fromLocalFile(m_root + url.path())
                                                                          : url;
    }

private:
    QString m_root;
};

} // namespace

Stage::Stage(Form form)
{
    if (form == Form::Interpreted) {
        static FromText fromText;
        m_engine.addUrlInterceptor(&fromText);
    }
    m_window = m_engine.createWindow("Theme/AppWindow.qml", {{"width", 930}, {"height", 764}, {"visible", true}});
}

Stage::Stage(const QString &file, const QVariantMap &properties, Form form)
    : Stage(form)
{
    show(m_engine.create(file, properties));
}

Stage::Stage(QByteArrayView view)
    : Stage(Form::Compiled)
{
    QQmlComponent component(&m_engine);
    component.setData(view.toByteArray(), QUrl::fromLocalFile("Stage.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    show(std::move(object));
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

QStringList Stage::readable() const
{
    QStringList read;
    for (QAccessibleInterface *node : shown()) {
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                             QAccessible::Help, QAccessible::Accelerator})
            read.append(node->text(kind));
        QAccessibleTextInterface *text = node->textInterface();
        if (!text || node->role() != QAccessible::EditableText)
            continue;
        const int count = text->characterCount();
        read.append(text->text(0, count));
        for (int offset = 0; offset <= count; ++offset) {
            for (const auto boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
                int start = 0;
                int end = 0;
                read.append(text->textAtOffset(offset, boundary, &start, &end));
                read.append(text->textBeforeOffset(offset, boundary, &start, &end));
                read.append(text->textAfterOffset(offset, boundary, &start, &end));
            }
        }
        for (int selection = 0; selection < text->selectionCount(); ++selection) {
            int start = 0;
            int end = 0;
            text->selection(selection, &start, &end);
            read.append(text->text(start, end));
        }
    }
    read.removeAll({});
    return read;
}

bool Stage::shows(const QString &name) const
{
    return eventually([&] { return texts().contains(name); });
}

bool Stage::activate() const
{
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window.get());
}

QString Stage::focused() const
{
    const auto *node = QAccessible::queryAccessibleInterface(m_window->activeFocusItem());
    return node ? node->text(QAccessible::Name) : QString();
}

bool Stage::hasFocus(const QString &name) const
{
    return eventually([&] { return focused() == name; });
}

void Stage::press(const QString &name) const
{
    const QString action = QAccessibleActionInterface::pressAction();
    QAccessibleActionInterface *control = nullptr;
    const bool isFound = eventually([&] {
        for (QAccessibleInterface *node : shown()) {
            if (node->text(QAccessible::Name) == name && !node->state().disabled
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

namespace {

QtMessageHandler others = nullptr;

} // namespace

ShowingWidgets::ShowingWidgets()
{
    others = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith("This plugin does not support "))
            others(type, context, message);
    });
}

ShowingWidgets::~ShowingWidgets()
{
    qInstallMessageHandler(others);
}

void cancelFilePanel(const std::function<void()> &open)
{
    const ShowingWidgets showing;
    open();
    const auto panel = [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); };
    EXPECT_TRUE(eventually([&] { return panel() != nullptr; }));
    if (panel())
        panel()->reject();
}
