#include "Zorvik/Support/FilePanels.h"

#include "Zorvik/Theme/WidgetTheme.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Places.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>

namespace {

/// The panels' own words come from Qt.
void translatePanels()
{
    static QTranslator translator;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.isEmpty() && translator.load(QLocale(L10n::locale().language()), "qtbase", "_", folder))
        QCoreApplication::installTranslator(&translator);
}

/// Without a nested event loop, under which the view that asked could be destroyed in the middle of its handler.
QCoro::Task<std::optional<Path>> ask(QPointer<const QObject> owner, std::function<void(QFileDialog &)> prepare)
{
    translatePanels();
    QFileDialog panel;
    applyWidgetTheme(panel);
    prepare(panel);
    panel.setModal(true);
    panel.resize(720, 460);
    panel.winId(); // Makes the window, so that it can be tied to the one that asked.
    panel.windowHandle()->setTransientParent(QGuiApplication::focusWindow());
    panel.show();

    const int answer = co_await qCoro(&panel, &QDialog::finished);
    if (!owner)
        throw OwnerGone();
    const QString file = answer == QDialog::Accepted ? panel.selectedFiles().value(0) : QString();
    co_return file.isEmpty() ? std::nullopt : std::optional(Path(QFile::encodeName(file).toStdString()));
}

} // namespace

QCoro::Task<std::optional<Path>> chooseFolder(QPointer<const QObject> owner)
{
    return ask(owner, [](QFileDialog &panel) {
        panel.setWindowTitle(L10n::tr("Elegir carpeta…"));
        panel.setFileMode(QFileDialog::Directory);
        // Read-only, or the panel would offer to delete files outright.
        panel.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
        panel.setLabelText(QFileDialog::Accept, L10n::tr("Elegir"));
        panel.setDirectory(displayPath(Places::userHome()));
    });
}

QCoro::Task<std::optional<Path>> chooseTextFile(QPointer<const QObject> owner, QString proposedName)
{
    return ask(owner, [proposedName](QFileDialog &panel) {
        const Path documents = Places().folder(Place::Documents);
        panel.setAcceptMode(QFileDialog::AcceptSave);
        panel.setOptions(QFileDialog::ReadOnly);
        panel.setNameFilter(L10n::tr("Texto") + " (*.txt)");
        panel.setDefaultSuffix("txt");
        panel.setDirectory(displayPath(FileSystem::isFolder(documents) ? documents : Places::userHome()));
        panel.selectFile(proposedName);
    });
}
