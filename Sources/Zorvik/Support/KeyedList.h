#pragma once

#include "Zorvik/Support/RowModel.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

/// The one list model. A model hands it the rows as they should be, and it tells the views only what differs, so a
/// refresh keeps the scroll position and the focus. What a row remembers (a mark, being open) belongs in the row.
///
/// A Row is a Q_GADGET with `==` and a hashable `key()` that is unique in the list. Its properties are read only for
/// the rows on screen, so formatting belongs in their getters.
template <typename Row>
class KeyedList final : public RowModel {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().key())>;

    explicit KeyedList(QObject *owner)
        : RowModel(Row::staticMetaObject, owner)
    {
    }

    [[nodiscard]] int count() const override { return int(m_rows.size()); }
    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }

    /// Null when no row has that key, which is what a click on a row that has just gone asks for.
    [[nodiscard]] const Row *find(const Key &key) const
    {
        const auto row = std::ranges::find(m_rows, key, &Row::key);
        return row == m_rows.end() ? nullptr : &*row;
    }

    void setRows(std::vector<Row> rows)
    {
        const int oldCount = count();
        if (!m_rows.empty() && !rows.empty() && !std::ranges::equal(m_rows, rows, {}, &Row::key, &Row::key))
            followKeys(rows);
        overwrite(rows);
        if (count() != oldCount)
            Q_EMIT countChanged();
    }

private:
    [[nodiscard]] const void *gadgetAt(int row) const override { return &m_rows[row]; }

    static std::unordered_set<Key> keysOf(const std::vector<Row> &rows)
    {
        std::unordered_set<Key> keys(rows.size());
        for (const Row &row : rows)
            keys.insert(row.key());
        return keys;
    }

    /// Removes, moves and inserts until the keys stand as wanted. Each step costs a pass over the list, so after an
    /// upheaval it gives up and leaves the rest to overwrite().
    void followKeys(const std::vector<Row> &wanted)
    {
        int steps = 128;

        const auto wantedKeys = keysOf(wanted);
        for (int end = count(); end > 0 && steps > 0; --end) {
            int first = end;
            while (first > 0 && !wantedKeys.contains(m_rows[first - 1].key()))
                --first;
            steps -= remove(first, end);
            end = first;
        }

        const auto presentKeys = keysOf(m_rows);
        for (int row = 0; row < std::ssize(wanted) && steps > 0; ++row) {
            int end = row;
            while (end < std::ssize(wanted) && !presentKeys.contains(wanted[end].key()))
                ++end;
            steps -= insert(wanted, row, end);
            row = end;
            if (row < std::ssize(wanted))
                steps -= bringUp(wanted[row].key(), row);
        }
    }

    void overwrite(std::vector<Row> &wanted)
    {
        remove(std::min(count(), int(wanted.size())), count());
        int first = count();
        int last = -1;
        for (int row = 0; row < count(); ++row) {
            if (m_rows[row] != wanted[row]) {
                m_rows[row] = std::move(wanted[row]);
                first = std::min(first, row);
                last = row;
            }
        }
        if (first <= last)
            Q_EMIT dataChanged(index(first), index(last));
        insert(wanted, count(), int(wanted.size()));
    }

    bool remove(int first, int end)
    {
        if (first == end)
            return false;
        beginRemoveRows({}, first, end - 1);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + end);
        endRemoveRows();
        return true;
    }

    bool insert(const std::vector<Row> &source, int first, int end)
    {
        if (first == end)
            return false;
        beginInsertRows({}, first, end - 1);
        m_rows.insert(m_rows.begin() + first, source.begin() + first, source.begin() + end);
        endInsertRows();
        return true;
    }

    bool bringUp(const Key &key, int row)
    {
        const auto place = m_rows.begin() + row;
        const auto found = std::ranges::find(place, m_rows.end(), key, &Row::key);
        if (found == place)
            return false;
        Q_ASSERT_X(found != m_rows.end(), "KeyedList", "two rows have the same key");
        const int from = int(found - m_rows.begin());
        beginMoveRows({}, from, from, {}, row);
        std::rotate(place, found, found + 1);
        endMoveRows();
        return true;
    }

    std::vector<Row> m_rows;
};
