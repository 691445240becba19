#pragma once

#include <QRectF>

#include <span>
#include <vector>

namespace Treemap {

/// Divides `bounds` into one tile for each value, in their order, with areas in proportion and as near to squares as
/// that order allows; largest first does best. With nothing to divide, every tile is a null rectangle.
[[nodiscard]] std::vector<QRectF> layout(std::span<const double> values, const QRectF &bounds);

} // namespace Treemap
