#include "ZorvikCore/Contacts/Local/ContactBackup.h"

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Places.h"

namespace ContactBackup {
namespace {

Path freeName(const Path &folder, Date now)
{
    const std::string base = "contactos_" + Dates::toDateTime(now).toString(u"yyyy-MM-dd_HH-mm-ss").toStdString();
    Path file = folder / (base + ".vcf");
    for (int number = 2; FileSystem::status(file); ++number)
        file = folder / (base + '_' + std::to_string(number) + ".vcf");
    return file;
}

/// A note may quote a card, but never at the start of a line.
qsizetype countCards(const QByteArray &contents)
{
    return contents.count("\nBEGIN:VCARD") + (contents.startsWith("BEGIN:VCARD") ? 1 : 0);
}

QString escaped(QString note)
{
    note.replace(u'\\', "\\\\").replace("\r\n", "\n").replace(u'\r', u'\n');
    return note.replace(u'\n', "\\n").replace(u',', "\\,").replace(u';', "\\;");
}

} // namespace

Path defaultFolder()
{
    return Places().folder(Place::Documents) / "Zorvik Backups";
}

std::expected<Path, QString> write(const QStringList &cards, const Path &folder, Date now)
{
    if (const auto created = FileSystem::createFolder(folder); !created)
        return std::unexpected(created.error());
    Path file = freeName(folder, now);
    const QByteArray contents = cards.join(QString()).toUtf8();
    if (const auto written = FileSystem::writeNew(file, contents); !written)
        return std::unexpected(written.error());

    if (cards.isEmpty() || countCards(contents) != cards.size() || FileSystem::read(file, contents.size()) != contents)
        return std::unexpected(L10n::tr("La copia de seguridad quedó incompleta"));
    return file;
}

QString complete(QString card, const QString &note, const std::optional<QByteArray> &photo)
{
    QString addition;
    if (!note.isEmpty() && !card.contains(u"\nNOTE"))
        addition += "NOTE:" + escaped(note) + "\r\n";
    if (photo && !card.contains(u"\nPHOTO")) {
        const QString type = photo->startsWith("\x89P") ? "PNG" : "JPEG";
        addition += "PHOTO;ENCODING=b;TYPE=" + type + u':' + photo->toBase64() + "\r\n";
    }
    const qsizetype end = card.lastIndexOf(u"END:VCARD");
    return end < 0 ? card : card.insert(end, addition);
}

} // namespace ContactBackup
