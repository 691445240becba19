#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The screens of the application, with the title, symbol, colour and explanation of each.
class Sections : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Section)
    QML_SINGLETON
    Q_PROPERTY(QList<int> allCases READ allCases CONSTANT)
    Q_PROPERTY(QList<int> main READ main CONSTANT)
    Q_PROPERTY(QList<int> tools READ tools CONSTANT)

public:
    enum Id {
        Home,
        Status,
        Energy,
        Optimize,
        Organize,
        Photos,
        Contacts,
        Maintenance,
        Monitor,
        Network,
        Startup,
        Caches,
        Temporary,
        DiskMap,
        LargeFiles,
        Duplicates,
        Installers,
        Projects,
        External,
        Uninstall,
        Cloud,
        Log,
        Permissions,
    };
    Q_ENUM(Id)

    [[nodiscard]] static QList<int> allCases();

    /// The two groups of the sidebar. The settings are in neither.
    [[nodiscard]] static QList<int> main();
    [[nodiscard]] static QList<int> tools();

    /// The same in every language.
    [[nodiscard]] static QString rawValue(Id section);

    Q_INVOKABLE static QString displayName(Sections::Id section);
    Q_INVOKABLE static QString explanation(Sections::Id section);
    Q_INVOKABLE static QString icon(Sections::Id section);
    Q_INVOKABLE static QColor color(Sections::Id section);
};

using Section = Sections::Id;
