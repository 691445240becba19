#pragma once

#include <QIcon>

/// A bright Z on a night-blue tile.
[[nodiscard]] QImage appIconImage(int side);
[[nodiscard]] QIcon appIcon();
