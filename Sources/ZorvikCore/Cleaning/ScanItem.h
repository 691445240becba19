#pragma once

#include "ZorvikCore/Cleaning/Safety.h"

#include <algorithm>
#include <vector>

/// One file or folder that is offered for removal. Its location is its identity.
struct ScanItem {
    Path url;
    qint64 size = 0;  ///< Allocated bytes.
    QString category; ///< Localised. The history counts the item under what precedes a "·" or ":".
    std::optional<Date> lastUsed;
    std::optional<Safety> safety;
    std::optional<QString> note;

    [[nodiscard]] const Path &id() const { return url; }
    [[nodiscard]] QString name() const { return displayName(url); }

    bool operator==(const ScanItem &) const = default;
};

/// For anything that has a `size`. Equal sizes keep their order.
template <typename Item>
[[nodiscard]] std::vector<Item> largestFirst(std::vector<Item> items)
{
    std::ranges::stable_sort(items, std::greater(), &Item::size);
    return items;
}

[[nodiscard]] qint64 totalSize(std::ranges::input_range auto &&items)
    requires requires { (*std::ranges::begin(items)).size; }
{
    qint64 total = 0;
    for (const auto &item : items)
        total += item.size;
    return total;
}
