#include "Zorvik/Junk/ChosenFolders.h"

#include "Zorvik/Support/FilePanels.h"
#include "ZorvikPlatform/Places.h"

namespace {

Path homeFolder(const QString &name)
{
    const auto place = Places::named(name.toStdString());
    return place ? Places().folder(*place) : Places::userHome() / name.toStdString();
}

} // namespace

ChosenFolders::ChosenFolders(const QString &key, QObject *parent)
    : QObject(parent)
    , m_access(Settings::standard(), key)
{
    reload();
}

std::vector<Path> ChosenFolders::folders() const
{
    std::vector<Path> folders;
    for (const FolderEntry &entry : m_rows.rows())
        folders.push_back(entry.folder.path);
    return folders;
}

QStringList ChosenFolders::unchosen(QStringList suggestions) const
{
    suggestions.removeIf([this](const QString &name) { return m_rows.find(homeFolder(name)) != nullptr; });
    return suggestions;
}

std::expected<void, QString> ChosenFolders::add(const Path &folder)
{
    auto added = m_access.add(folder);
    reload();
    return added;
}

void ChosenFolders::addSuggestion(const QString &name)
{
    std::ignore = add(homeFolder(name));
}

void ChosenFolders::remove(const Location &folder)
{
    m_access.remove(folder.path);
    reload();
}

QmlTask ChosenFolders::choose()
{
    if (const auto folder = co_await chooseFolder(this))
        std::ignore = m_access.add(*folder);
    reload();
}

void ChosenFolders::reload()
{
    std::vector<FolderEntry> entries;
    for (const Path &folder : m_access.folders()) {
        if (const FolderEntry entry{{standardized(folder)}}; std::ranges::count(entries, entry) == 0)
            entries.push_back(entry);
    }
    m_rows.setRows(std::move(entries));
    Q_EMIT changed();
}
