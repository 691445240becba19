#pragma once

#include <QByteArrayView>

#include <optional>

/// What the markers of a JPEG tell before it is decoded.
struct JpegLayout {
    bool isComplete = false;    ///< The picture's own end is there; that of an embedded thumbnail does not count.
    bool isProgressive = false; ///< It is then held whole while it is decoded, however small the result.

    /// Nothing when the bytes do not begin as a JPEG does.
    [[nodiscard]] static std::optional<JpegLayout> of(QByteArrayView contents);
};
