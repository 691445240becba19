#include "ZorvikCore/Contacts/Local/ContactBackup.h"

#include "Support/Testing.h"

namespace {

const QString card = "BEGIN:VCARD\r\nFN:Ana\r\nEND:VCARD\r\n";
const Date evening = std::chrono::sys_days(2025y / 3 / 7) + 21h + 5min + 9s;

} // namespace

TEST(ContactBackup, NeverTakesTheNameOfAnotherFile)
{
    const QString quoting = ContactBackup::complete(card, "Su ficha:\nBEGIN:VCARD", {});
    EXPECT_EQ(ContactBackup::write({card, quoting}, Home::path("a/b"), evening),
              Home::path("a/b/contactos_2025-03-07_21-05-09.vcf"));
    Home::link("a/b/contactos_2025-03-07_21-05-09_2.vcf", "nowhere");
    EXPECT_EQ(ContactBackup::write({card}, Home::path("a/b"), evening),
              Home::path("a/b/contactos_2025-03-07_21-05-09_3.vcf"));
    EXPECT_EQ(Home::read("a/b/contactos_2025-03-07_21-05-09.vcf"), (card + quoting).toUtf8());
}

TEST(ContactBackup, FailsUnlessItHoldsEveryCard)
{
    for (const QStringList &cards : {QStringList(), QStringList{card, ""}})
        EXPECT_EQ(ContactBackup::write(cards, Home::path(), evening),
                  std::unexpected("La copia de seguridad quedó incompleta"));
}

TEST(ContactBackup, CompletesACardWithTheNoteAndPhotoThatItLacks)
{
    const QString completed = ContactBackup::complete(card, "a\\b;c,d\r\ne\rf\ng", "\x89PNG");
    EXPECT_EQ(completed,
              "BEGIN:VCARD\r\nFN:Ana\r\n"
              R"(NOTE:a\\b\;c\,d\ne\nf\ng)"
              "\r\nPHOTO;ENCODING=b;TYPE=PNG:iVBORw==\r\nEND:VCARD\r\n");
    EXPECT_EQ(ContactBackup::complete(completed, "otra", "GIF"), completed);
    EXPECT_EQ(ContactBackup::complete(card, "", {}), card);
}
