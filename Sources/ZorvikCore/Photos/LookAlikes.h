#pragma once

#include "ZorvikCore/Photos/PhotoLibrary.h"

#include <QThreadPool>

/// No short description of a picture can tell two receipts that differ in one figure, or two frames between which
/// someone blinked. So photos that measure as duplicates are looked at again, pixel by pixel.
namespace LookAlikes {

/// Gives different `variant`s to those that are not the same picture, which keeps them out of one duplicate group.
/// What cannot be compared, or was not reached before `stop`, counts as different. Those that are the same
/// picture are rated so that a copy does not outscore its original. Blocks.
void tellApart(std::span<PhotoMetrics> photos, const PhotoLibrary &library, int side, PhotoLibrary::Network network,
               QThreadPool &pool, const std::stop_token &stop);

} // namespace LookAlikes
