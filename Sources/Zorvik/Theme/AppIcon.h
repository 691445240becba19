#pragma once

#include <QIcon>

/// A bright Z on a night-blue tile, as in Packaging/com.zorvik.mac.svg.
[[nodiscard]] QIcon appIcon();
