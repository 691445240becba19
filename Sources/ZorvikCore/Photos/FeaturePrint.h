#pragma once

#include <QImage>
#include <QList>

/// A picture in numbers, so that the Euclidean distance of two prints says how alike the pictures look.
///
/// Light, colour and the directions of edges over a coarse grid say which scene it is. The fine grain, which adds at
/// most about 0.35, says whether it is the same shot of it.
///
/// The weights were set on 26 photographs from Debian's mate-backgrounds, plasma-workspace-wallpapers and
/// python-matplotlib-data, where they give these distances:
///
///   190 copies (down to JPEG quality 40 or a quarter of the side; PNG, WebP, HEIC, GIF)    up to 0.14
///   130 retakes (shifted by 5 %, turned by 3°, exposed 25 % more or less, or all three)    up to 0.51
///   325 pairs of different scenes                                                          from 0.64, usually 1.1
///
/// A change of exposure alone, or of one word on a page, is too small for a print: LookAlikes sees to those.
using FeaturePrint = QList<float>;

[[nodiscard]] FeaturePrint featurePrint(const QImage &image);
