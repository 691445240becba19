#pragma once

#include "ZorvikCore/Contacts/Local/LocalContactsProvider.h"

/// The changes that the user can ask for, each from reading the notes to the sentence that says how it went. They
/// block, and the program does not end in the middle of one.
namespace ContactCleanup {

enum class Outcome {
    Done,
    PartlyDone,
    Failed,          ///< No card changed.
    NotesUnreadable, ///< No card changed, and the user may choose to go on without the notes.
};

struct Report {
    Outcome outcome;
    QString message;
};

[[nodiscard]] Report merge(LocalContactsProvider &provider, const QString &master, const QStringList &others,
                           bool withoutNotes);
[[nodiscard]] Report remove(LocalContactsProvider &provider, const QStringList &ids, bool withoutNotes);

/// One card, which the message names.
[[nodiscard]] Report remove(LocalContactsProvider &provider, const ContactCard &card, bool withoutNotes);

} // namespace ContactCleanup
