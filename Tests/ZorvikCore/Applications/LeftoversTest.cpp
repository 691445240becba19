#include "Support/Applications.h"
#include "Support/Testing.h"
#include "ZorvikCore/Applications/AppScanner.h"
#include "ZorvikCore/Applications/OrphanScanner.h"

namespace {

void leave(std::initializer_list<const char *> files)
{
    for (const char *file : files)
        Home::file(Path("Library") / file);
}

/// Paths from the Library, with a "?" after those that are to be reviewed.
QStringList places(const std::vector<ScanItem> &items)
{
    QStringList places;
    for (const ScanItem &item : items) {
        const Path place = item.url.lexically_relative(Home::path("Library"));
        places << (place.native().starts_with("..") ? item.name() : displayPath(place))
                + (item.safety == Safety::Review ? "?" : "");
    }
    return places;
}

QStringList filesOf(const InstalledApp &app)
{
    return places(AppScanner(Home::path()).files(app));
}

} // namespace

TEST(AppLeftovers, AreFoundByIdentifierAndNameInTheLibraryAlone)
{
    const InstalledApp app = Home::install("Writer", "com.acme.Writer");
    leave({"LaunchAgents/com.acme.Writer.plist", "Group Containers/ABCDE12345.com.acme.Writer/a", "Logs/Writer/a",
           "Application Support/Writer/a", "Application Support/com.acme.Writer/a", "Preferences/com.acme.Writer.plist",
           "Saved Application State/com.acme.Writer.savedState/a"});
    leave({"Preferences/com.acme.Writer", "Containers/Writer/a", "Group Containers/com.acme.Writer/a",
           "Group Containers/group.com.acme.WriterPro/a", "../.cache/Writer/a", "../.local/share/com.acme.Writer/a"});

    const std::vector<ScanItem> items = AppScanner(Home::path()).files(app);
    EXPECT_THAT(places(items),
                ElementsAre("Writer.app", "Application Support/com.acme.Writer", "Application Support/Writer",
                            "Preferences/com.acme.Writer.plist", "Logs/Writer",
                            "Saved Application State/com.acme.Writer.savedState", "LaunchAgents/com.acme.Writer.plist",
                            "Group Containers/ABCDE12345.com.acme.Writer?"));
    EXPECT_EQ(items.front().category, "Aplicación");
    EXPECT_EQ(items.back().category, "Group Containers");
    EXPECT_EQ(totalSize(items), 8 * Home::block);
}

TEST(AppLeftovers, TheDevelopersFolderIsOfferedOnlyWhenNobodySharesIt)
{
    leave({"Caches/ACME/Writer/a", "Caches/ACME/Acme/a", "Logs/Acme/acme writer/a", "Logs/Acme/Acme/a"});
    const InstalledApp writer = Home::install("Acme Writer", "com.acme.Writer");
    EXPECT_THAT(filesOf(writer), ElementsAre("Acme Writer.app", "Caches/ACME?", "Logs/Acme?"));

    const InstalledApp namesake = Home::install("Acme", "com.Acme.Main");
    EXPECT_THAT(filesOf(writer), ElementsAre("Acme Writer.app", "Caches/ACME/Writer", "Logs/Acme/acme writer"));
    EXPECT_THAT(filesOf(namesake), ElementsAre("Acme.app", "Caches/ACME/Acme", "Logs/Acme/Acme"));

    std::filesystem::remove_all(writer.url);
    EXPECT_THAT(filesOf(namesake), ElementsAre("Acme.app", "Logs/Acme", "Caches/ACME?"));
    EXPECT_THAT(filesOf(writer), ElementsAre("Caches/ACME/Writer", "Logs/Acme/acme writer"));
}

TEST(AppLeftovers, AHostileBundleYieldsAtMostItself)
{
    leave({"Caches/com.other.App/a", "Caches/com.otheré.App/a", "Caches/plain/a", "Caches/Evil/a", "Mail/a.b"});
    InstalledApp app = Home::install("Evil", "x");
    for (const QString &identifier :
         QStringList{"..", ".", "", "plain", "../Mail/a.b", "com.other.App/", QString("com.other.App") + QChar(0)}) {
        app.bundleID = identifier;
        EXPECT_THAT(filesOf(app), ElementsAre("Evil.app")) << PrintToString(identifier);
    }
    EXPECT_THAT(filesOf(Home::install("..", "com.x.dots")), ElementsAre("...app"));

    // The same through the property list, where a NUL must not end the identifier early.
    const QByteArray xml = Home::read(app.url / "Contents/Info.plist");
    const auto binary = [](const QByteArray &identifier) {
        return Home::shell(
            R"(python3 -c 'import plistlib, sys; sys.stdout.buffer.write(plistlib.dumps({"CFBundleIdentifier": ")"
            + identifier + R"("}, fmt=plistlib.FMT_BINARY))')");
    };
    for (const QByteArray &info : {
             binary(R"(com.other.App\0x)"),
             binary(R"(com.otheré.App\0x)"),
             QByteArray(xml).replace(">x<", QByteArray(">com.other.App") + '\0' + "x<"),
             QByteArray(xml).replace(">x<", ">com.other.App&#0;x<"),
             QByteArray(xml).replace(">x<", ">com.other.App<").chopped(30),
         }) {
        Home::write(app.url / "Contents/Info.plist", info);
        for (const InstalledApp &listed : AppScanner(Home::path()).installedApps())
            EXPECT_THAT(filesOf(listed), SizeIs(1)) << PrintToString(info);
    }
}

TEST(OrphanScanner, ReadsTheIdentifierInAName)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"com.acme.tool.savedState.plist", "com.acme.tool"},
        {"ORG.acme.Tool.binarycookies", "ORG.acme.Tool"},
        {"group.com.acme.shared", "com.acme.shared"},
        {"ABCDE12345.com.acme.shared", "com.acme.shared"},
        {"ABCDe12345.com.acme.shared", std::nullopt},
        {"ABCDE12345", std::nullopt},
        {"com.acme.plist", std::nullopt},
        {"fr.acme.Writer", std::nullopt},
        {"com..acme.x", std::nullopt},
        {".plist", std::nullopt},
    };
    for (const auto &[name, identifier] : cases)
        EXPECT_EQ(OrphanScanner::bundleID(name), identifier) << name;
}

TEST(OrphanScanner, OffersOnlyWhatNoApplicationMayOwn)
{
    leave({"Caches/net.gone.Tool/a", "Preferences/net.gone.Tool.plist", "WebKit/org.deep.x/a", "WebKit/org.deep.x/b"});
    leave({"Caches/com.ACME.other/a", "Caches/group.com.applesoft.x/a", "Caches/io.Known.x/a", "Caches/org.nested.x/a",
           "Caches/dev.short.agent/a", "Logs/net.gone.Tool/a"});
    Home::folder("Library/Caches/net.empty.Tool");
    const OrphanScanner scanner(Home::path(), {{Home::path("Applications")}},
                                [](const QString &identifier) { return identifier == "io.Known.x"; });
    EXPECT_THAT(scanner.scan(), IsEmpty());

    Home::install("Writer", "com.Acme.writer");
    Home::install("Short", "dev");
    Home::install("Applications/Suite/Extras/Nested", "org.nested.x");
    Home::install("Applications/Suite/Extras/More/Deep", "org.deep.x");
    Home::install("Applications/Writer.app/Inner", "net.gone.Tool");
    const std::vector<ScanItem> found = scanner.scan();
    ASSERT_THAT(places(found),
                ElementsAre("WebKit/org.deep.x?", "Caches/net.gone.Tool?", "Preferences/net.gone.Tool.plist?"));
    EXPECT_THAT(found.back(),
                FieldsAre(_, Home::block, "Preferences", Ne(std::nullopt), _, "No encontramos la app net.gone.Tool"));
}
