#include "ZorvikCore/Contacts/Local/ContactNotes.h"

#include "Support/DesktopServices.h"
#include "Support/Testing.h"

using ContactNotes::Notes;

TEST(ContactNotes, AreReadAndWrittenInTheAddressBook)
{
    DesktopServices desktop;
    const QString ana = desktop.addCard(desktop.work, "ana", "FN:Ana\nNOTE:uno; dos\\ntres\nNOTE:cuatro");
    const QString eva = desktop.addCard(desktop.work, "eva", "FN:Eva\nNOTE:");
    EXPECT_EQ(ContactNotes::read({ana, eva}), (Notes{{ana, "uno; dos\ntres\n\ncuatro"}}));

    const QString note = "a\\n;b,\"c\"\nEND:VCARD";
    EXPECT_TRUE(ContactNotes::write(note, ana));
    EXPECT_EQ(ContactNotes::read({ana}), (Notes{{ana, note}}));
    EXPECT_EQ(ContactNotes::read({ana, "work/gone"}), std::unexpected("Alguna ficha cambió. Vuelve a buscar."));
}

TEST(ContactNotes, NoTextBreaksOutOfItsScriptAndNoSilenceCountsAsSuccess)
{
    std::vector<std::string> scripts;
    const auto silent = [&](const Automation::Request &request) -> Automation::Reply {
        scripts.push_back(request.script);
        return std::unexpected(Automation::Error());
    };
    EXPECT_EQ(ContactNotes::read({"a\"", "b"}, silent), std::unexpected("No se pudo abrir Contactos"));
    EXPECT_EQ(ContactNotes::write("x\\\ny", "a", silent), std::unexpected("No se pudo abrir Contactos"));
    EXPECT_THAT(scripts,
                ElementsAre(R"(tell application "Contacts"
    set theNote to note of person id "a\""
    if theNote is missing value then return ""
    return theNote
end tell)",
                            R"(tell application "Contacts"
    set note of person id "a" to "x\\
y"
    save
end tell)"));
}

TEST(ContactNotes, AMergeJoinsThemOnceEach)
{
    EXPECT_EQ(ContactNotes::combined({{"m", "uno"}, {"a", "dos"}, {"c", "uno"}}, "m", {"a", "b", "c"}), "uno\n\ndos");
    EXPECT_EQ(ContactNotes::combined({{"m", "uno"}}, "m", {"a"}), std::nullopt);
}
