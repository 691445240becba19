#include "ZorvikCore/Applications/InstalledApp.h"

#include "ZorvikPlatform/Unicode.h"

#include <QStringList>

std::optional<QString> InstalledApp::vendor() const
{
    static const QStringList genericWords{"apple", "github", "app", "apps", "mac"};

    const QStringList pieces = bundleID.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    QString word = pieces[1].toLower();
    if (Unicode::characters(word).size() < 3 || genericWords.contains(word))
        return std::nullopt;
    return word;
}
