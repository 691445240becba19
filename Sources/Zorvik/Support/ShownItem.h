#pragma once

#include "Zorvik/Support/Location.h"
#include "ZorvikCore/Cleaning/ScanItem.h"

#include <memory>

/// Items that never change, so that a list of a hundred thousand can be copied without holding up the main thread.
using SharedItem = std::shared_ptr<const ScanItem>;
using SharedItems = std::vector<SharedItem>;

[[nodiscard]] SharedItems shared(std::vector<ScanItem> items);
[[nodiscard]] std::vector<ScanItem> unshared(const SharedItems &items);
[[nodiscard]] qint64 totalSize(const SharedItems &items);

/// Safety for views, where "none" has to be a value too.
namespace ShownSafety {
Q_NAMESPACE
QML_NAMED_ELEMENT(Safety)

enum Level { None = -1, Safe = int(Safety::Safe), Review = int(Safety::Review), Keep = int(Safety::Keep) };
Q_ENUM_NS(Level)

[[nodiscard]] constexpr Level of(std::optional<Safety> safety)
{
    return safety ? Level(*safety) : None;
}

} // namespace ShownSafety

/// A ScanItem as views see it.
struct ShownItem {
    Q_GADGET
    QML_VALUE_TYPE(shownItem)
    Q_PROPERTY(Location file READ file)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString path READ path)
    Q_PROPERTY(QString place READ place)
    Q_PROPERTY(QString note READ note)
    Q_PROPERTY(QString detail READ detail)
    Q_PROPERTY(int safety READ safety)
    Q_PROPERTY(qint64 size READ size)

public:
    SharedItem item = blank();

    [[nodiscard]] Location file() const { return {item->url}; }
    [[nodiscard]] QString name() const { return item->name(); }
    [[nodiscard]] QString path() const { return displayPath(item->url); }
    [[nodiscard]] QString note() const { return item->note.value_or(QString()); }
    [[nodiscard]] int safety() const { return ShownSafety::of(item->safety); }
    [[nodiscard]] qint64 size() const { return item->size; }

    /// The category and the folder that it lies in.
    [[nodiscard]] QString place() const;

    /// The last use and the note, as far as they are known.
    [[nodiscard]] QString detail() const;

    bool operator==(const ShownItem &) const = default;

private:
    [[nodiscard]] static SharedItem blank();
};

/// The row of any list of items. Its id is never used again, so a late click cannot land on another item.
struct ItemEntry {
    Q_GADGET
    Q_PROPERTY(qint64 rowId MEMBER id)
    Q_PROPERTY(ShownItem item READ shown)
    Q_PROPERTY(bool isMarked MEMBER isMarked)

public:
    qint64 id = 0;
    SharedItem item;
    bool isMarked = false;

    /// Unmarked, with new ids.
    [[nodiscard]] static std::vector<ItemEntry> listOf(const SharedItems &items);

    [[nodiscard]] ShownItem shown() const { return {item}; }
    [[nodiscard]] qint64 key() const { return id; }
    bool operator==(const ItemEntry &) const = default;
};
