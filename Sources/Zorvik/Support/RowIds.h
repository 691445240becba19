#pragma once

#include <QtGlobal>

#include <atomic>

/// The first of `count` consecutive ids that no row has had or will have, so that a late click cannot land on another
/// row. None is zero. Any thread may ask.
[[nodiscard]] inline qint64 newRowIds(qint64 count)
{
    static std::atomic<qint64> next = 1;
    return next.fetch_add(count);
}
