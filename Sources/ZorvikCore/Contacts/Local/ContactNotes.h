#pragma once

#include "ZorvikPlatform/Automation.h"

#include <QHash>

/// The notes of cards, which only the Contacts application gives out. Both calls block while it answers.
namespace ContactNotes {

/// By card id, without the cards that have none.
using Notes = QHash<QString, QString>;

/// The first card that fails ends it.
[[nodiscard]] std::expected<Notes, QString> read(const QStringList &ids,
                                                 const Automation::Runner &run = Automation::run);

[[nodiscard]] std::expected<void, QString> write(const QString &note, const QString &id,
                                                 const Automation::Runner &run = Automation::run);

/// The note for the principal card of a merge: each text once, its own first. Nothing when the others bring none.
[[nodiscard]] std::optional<QString> combined(const Notes &notes, const QString &master, const QStringList &others);

} // namespace ContactNotes
