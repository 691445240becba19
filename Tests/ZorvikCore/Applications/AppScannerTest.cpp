#include "ZorvikCore/Applications/AppScanner.h"

#include "Support/Testing.h"

TEST(AppScanner, ListsSoundThirdPartyBundlesByName)
{
    const auto install = [](const Path &bundle, const QVariant &identifier, const QVariant &version = "1.0") {
        Home::writePropertyList(bundle / "Contents/Info.plist",
                                {{"CFBundleIdentifier", identifier}, {"CFBundleShortVersionString", version}});
    };
    install("system/Zeta.app", "com.Apple.Zeta", 2);
    install("system/Notes.app", "com.applesoft.Notes");
    install("user/notes.app", "org.x.notes");
    install("user/Ábaco.app", "org.x.abacus");
    install("user/Safari.app", "com.apple.Safari");
    install("user/Shout.APP", "org.x.shout");
    install("user/Number.app", 5);
    Home::write("user/Cut.app/Contents/Info.plist", "bplist00");

    const AppScanner scanner(Home::path(), {{Home::path("missing"), Home::path("system"), Home::path("user")}});
    const auto app = [](const char *name, std::optional<QString> version) {
        return FieldsAre(_, name, _, version, _, _);
    };
    EXPECT_THAT(scanner.installedApps(),
                ElementsAre(app("Ábaco", "1.0"), app("Notes", "1.0"), app("notes", "1.0"), app("Zeta", std::nullopt)));
}

TEST(AppScanner, ReadsTheArchitectureFromTheExecutablesHeader)
{
    const QByteArray sliceRest(32, '0');
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {"cffaedfe 0c000001", "Apple Silicon"},
        {"cffaedfe 07000001", "Intel"},
        {"cefaedfe 07000000", std::nullopt},
        {"cafebabe 00000002 01000007" + sliceRest + "0100000c" + sliceRest, "Universal"},
        {"cafebabe ffffffff 01000007" + sliceRest, std::nullopt},
        {"cffaedfe 0c", std::nullopt},
    };
    Home::writePropertyList("A.app/Contents/Info.plist", {{"CFBundleExecutable", "run"}});
    for (const auto &[header, architecture] : cases) {
        Home::write("A.app/Contents/MacOS/run", QByteArray::fromHex(header));
        EXPECT_EQ(AppScanner::architecture(Home::path("A.app")), architecture) << header.constData();
    }
}

TEST(InstalledApp, VendorIsTheDistinctiveSecondWord)
{
    EXPECT_EQ(InstalledApp{.bundleID = "org..Mozilla.firefox"}.vendor(), "mozilla");
    for (const char *identifier : {"io.github.someone.tool", "com.hp.Scan", "com.acme"})
        EXPECT_EQ(InstalledApp{.bundleID = identifier}.vendor(), std::nullopt) << identifier;
}
