#include "ZorvikCore/Contacts/Local/ContactNotes.h"

#include "ZorvikCore/Text/L10n.h"

namespace ContactNotes {
namespace {

std::string literal(const QString &text)
{
    return Automation::quoted(text.toStdString());
}

std::string toContacts(const std::string &commands)
{
    return "tell application \"Contacts\"\n" + commands + "end tell";
}

std::unexpected<QString> unavailable(const Automation::Error &error)
{
    if (!error.message && error.number == Automation::noSuchObject)
        return std::unexpected(L10n::tr("Alguna ficha cambió. Vuelve a buscar."));
    return std::unexpected(error.message.value_or(L10n::tr("No se pudo abrir Contactos")));
}

} // namespace

std::expected<Notes, QString> read(const QStringList &ids, const Automation::Runner &run)
{
    Notes notes;
    for (const QString &id : ids) {
        const std::string script =
            toContacts("    set theNote to note of person id " + literal(id)
                       + "\n    if theNote is missing value then return \"\"\n    return theNote\n");
        const Automation::Reply note = run({script, Automation::ReadNote{id}});
        if (!note)
            return unavailable(note.error());
        if (!note->isEmpty())
            notes.insert(id, *note);
    }
    return notes;
}

std::expected<void, QString> write(const QString &note, const QString &id, const Automation::Runner &run)
{
    const std::string script =
        toContacts("    set note of person id " + literal(id) + " to " + literal(note) + "\n    save\n");
    if (const Automation::Reply reply = run({script, Automation::WriteNote{id, note}}); !reply)
        return unavailable(reply.error());
    return {};
}

std::optional<QString> combined(const Notes &notes, const QString &master, const QStringList &others)
{
    if (std::ranges::none_of(others, [&](const QString &id) { return notes.contains(id); }))
        return std::nullopt;
    QStringList texts;
    for (const QString &id : QStringList(master) + others) {
        if (notes.contains(id))
            texts.append(notes[id]);
    }
    texts.removeDuplicates();
    return texts.join("\n\n");
}

} // namespace ContactNotes
