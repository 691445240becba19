#include "Zorvik/Support/KeyedList.h"
#include "Support/Testing.h"
#include "Zorvik/Support/ShownItem.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <random>

namespace {

std::vector<ItemEntry> rowsWith(const std::vector<qint64> &ids)
{
    std::vector<ItemEntry> rows;
    for (const qint64 id : ids)
        rows.push_back({id, ShownItem().item});
    return rows;
}

} // namespace

TEST(KeyedList, ARowIsFollowedByItsKeyAndOnlyWhatChangedIsAnnounced)
{
    KeyedList<ItemEntry> list(nullptr);
    list.setRows(rowsWith({1, 2, 3, 4}));
    const QPersistentModelIndex third = list.index(2);
    QSignalSpy changes(&list, &RowModel::dataChanged);

    auto rows = rowsWith({9, 8, 4, 3, 1});
    rows[2].isMarked = true;
    list.setRows(rows);

    EXPECT_EQ(third.row(), 3);
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_THAT(changes.first().first(2), Each(QVariant(list.index(2))));
}

TEST(KeyedList, EndsUpRightAfterAnyUpheaval)
{
    KeyedList<ItemEntry> list(nullptr);
    const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
    std::mt19937 random(1);
    for (const size_t size : {5, 5, 9, 0, 3, 400, 400, 380, 6}) {
        std::vector<qint64> ids(size * 2);
        std::iota(ids.begin(), ids.end(), 0);
        std::ranges::shuffle(ids, random);
        ids.resize(size);
        list.setRows(rowsWith(ids));
        EXPECT_TRUE(list.rows() == rowsWith(ids)) << size;
    }
}
