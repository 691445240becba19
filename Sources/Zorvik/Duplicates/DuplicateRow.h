#pragma once

#include "Zorvik/Support/Location.h"
#include "ZorvikCore/Disk/Duplicates/DuplicateFinder.h"

#include <memory>

/// One file of a group, with its mark. A list holds whole groups, one after the other.
struct DuplicateRow {
    Q_GADGET
    Q_PROPERTY(qint64 rowId MEMBER id)
    Q_PROPERTY(Location file READ location)
    Q_PROPERTY(qint64 size READ size)
    Q_PROPERTY(QString modified READ modified)
    Q_PROPERTY(QString heading READ heading)
    Q_PROPERTY(bool isOriginal READ isOriginal)
    Q_PROPERTY(bool isMarked MEMBER isMarked)

public:
    using List = std::vector<DuplicateRow>;

    qint64 id = 0;
    std::shared_ptr<const DuplicateGroup> group;
    size_t index = 0;
    bool isMarked = false;
    bool wouldMove = false;  ///< As of the last look at the disk.
    bool needsCheck = false; ///< The marks of its group have changed since.

    /// Unmarked, with new ids.
    [[nodiscard]] static List listOf(std::vector<DuplicateGroup> groups);

    /// What is left when those files are gone. A group that is down to one file goes too.
    [[nodiscard]] static List without(const List &rows, const DuplicateFinder::Selection &gone);

    /// What the marks would move. It reads the disk.
    [[nodiscard]] static std::vector<ScanItem> removal(const List &rows);

    [[nodiscard]] const DuplicateFile &file() const { return group->files[index]; }
    [[nodiscard]] Location location() const { return {file().url()}; }
    [[nodiscard]] qint64 size() const { return file().size; }
    [[nodiscard]] bool isOriginal() const { return index == 0; }
    [[nodiscard]] QString modified() const;

    /// Of the group. Only its first row has it.
    [[nodiscard]] QString heading() const;

    [[nodiscard]] qint64 key() const { return id; }
    bool operator==(const DuplicateRow &) const = default;
};

[[nodiscard]] DuplicateFinder::Selection selectionOf(std::span<const ScanItem> items);
