#pragma once

#include <QImage>

/// Whether two images differ by no more than recompressing, resizing or converting would explain. In doubt they are
/// not the same: a copy that is missed costs some space, and a picture that is taken for a copy is lost.
[[nodiscard]] bool showSamePicture(const QImage &first, const QImage &second);
