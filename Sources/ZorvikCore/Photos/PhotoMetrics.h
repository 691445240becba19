#pragma once

#include "ZorvikCore/Photos/FeaturePrint.h"
#include "ZorvikPlatform/FileSystem.h"

#include <QSet>

using PhotoIDs = QSet<QString>;

/// Changes when a photo is rewritten or another file takes its name.
struct PhotoRevision {
    FileIdentity identity;
    Date modified;

    bool operator==(const PhotoRevision &) const = default;
};

/// One analysed photo of the library.
struct PhotoMetrics {
    QString id;
    std::optional<Date> date;
    int width = 0;
    int height = 0;
    qint64 fileSize = 0;
    bool isFavorite = false;
    bool isEdited = false;
    bool isScreenshot = false;
    std::optional<QString> burstID;

    // As in ImageAnalyzer::Result.
    double sharpness = 0;
    std::optional<double> faceQuality;
    std::optional<double> eyesOpen;
    std::optional<double> smile;
    FeaturePrint featurePrint;
    quint64 hash = 0;

    PhotoRevision revision;

    /// Photos that measure alike and yet show something different get different numbers; see LookAlikes.
    int variant = 0;

    [[nodiscard]] qint64 pixels() const { return qint64(width) * height; }

    bool operator==(const PhotoMetrics &) const = default;
};
