#include "ZorvikCore/Contacts/ContactCleanup.h"

#include "ZorvikCore/Contacts/Local/ContactBackup.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Shutdown.h"

namespace ContactCleanup {
namespace {

using ContactNotes::Notes;

Report withNotes(const QStringList &ids, bool withoutNotes, const std::function<Report(const Notes &)> &change)
{
    const auto notes = withoutNotes ? Notes() : ContactNotes::read(ids);
    if (!notes)
        return {Outcome::NotesUnreadable, L10n::tr("No pudimos leer las notas: %@", notes.error())};
    const auto hold = Shutdown::hold();
    return hold ? change(*notes) : Report{Outcome::Failed, {}};
}

/// `success` takes `subject` and the name of the backup.
Report remove(LocalContactsProvider &provider, const QStringList &ids, bool withoutNotes, L10n::Key success,
              const L10n::Value &subject)
{
    return withNotes(ids, withoutNotes, [&](const Notes &notes) -> Report {
        const auto backup = provider.remove(ids, notes, ContactBackup::defaultFolder());
        if (!backup)
            return {Outcome::Failed, L10n::tr("No se borró nada: %@", backup.error())};
        return {Outcome::Done, L10n::tr(success, subject, displayName(*backup))};
    });
}

} // namespace

Report merge(LocalContactsProvider &provider, const QString &master, const QStringList &others, bool withoutNotes)
{
    return withNotes(QStringList(master) + others, withoutNotes, [&](const Notes &notes) -> Report {
        const auto merged = provider.merge(master, others, notes, ContactBackup::defaultFolder());
        if (!merged && merged.error().hasChangedPrincipal)
            return {Outcome::PartlyDone, merged.error().text};
        if (!merged)
            return {Outcome::Failed, L10n::tr("No se combinó nada: %@", merged.error().text)};

        const QString backup = displayName(merged->backup);
        QStringList warnings;
        if (const auto note = ContactNotes::combined(notes, master, others);
            note && !ContactNotes::write(*note, master))
            warnings.append(L10n::tr("Fichas combinadas, pero no se pudo copiar una nota. Está en %@.", backup));
        if (!merged->groupsNotMoved.isEmpty()) {
            warnings.append(L10n::tr("Fichas combinadas, pero su cuenta no dejó añadirla a estos grupos: %@.",
                                     merged->groupsNotMoved.join(", ")));
        }
        if (!warnings.isEmpty())
            return {Outcome::PartlyDone, warnings.join(u' ')};
        return {Outcome::Done, L10n::tr("Fichas combinadas. Copia de seguridad: %@", backup)};
    });
}

Report remove(LocalContactsProvider &provider, const QStringList &ids, bool withoutNotes)
{
    return remove(provider, ids, withoutNotes, "%lld fichas borradas. Copia de seguridad: %@"_key, ids.size());
}

Report remove(LocalContactsProvider &provider, const ContactCard &card, bool withoutNotes)
{
    return remove(provider, {card.id}, withoutNotes, "Se borró %@. Copia de seguridad: %@"_key, card.displayName());
}

} // namespace ContactCleanup
