#pragma once

#include "ZorvikCore/Photos/PhotoAsset.h"
#include "ZorvikPlatform/PictureFile.h"
#include "ZorvikPlatform/Places.h"

#include <stop_token>

enum class PhotoAuthorization { NotDetermined, Restricted, Denied, Authorized, Limited };

/// The still pictures below one folder. It only reads, and any thread may use it.
class PhotoLibrary {
public:
    enum class Network { Forbidden, Allowed };
    enum class Absence { Unreadable, OnlyInCloud };

    explicit PhotoLibrary(Path root = Places().folder(Place::Pictures));
    virtual ~PhotoLibrary() = default;

    [[nodiscard]] const Path &root() const { return m_root; }
    [[nodiscard]] Path location(const QString &id) const { return m_root / PhotoAsset::placeOf(id); }

    /// A folder asks nobody: it can be listed or it cannot. One that is not there is an empty library.
    [[nodiscard]] virtual PhotoAuthorization authorization() const;
    [[nodiscard]] virtual PhotoAuthorization requestAccess() const { return authorization(); }

    /// Newest first, without what is hidden, linked or inside a package. A file with several names is listed once.
    [[nodiscard]] std::vector<PhotoAsset> newest(std::optional<size_t> limit, std::stop_token stop = {}) const;

    [[nodiscard]] std::optional<PhotoAsset> asset(const QString &id) const;

    /// Whether the photo is still there, just as it was analysed.
    [[nodiscard]] bool holds(const PhotoMetrics &photo) const;

    /// Fitted into a square of `side` pixels. A folder keeps nothing in a cloud, so it never needs the network.
    [[nodiscard]] virtual std::expected<PictureFile, Absence> image(const QString &id, int side, Network network) const;

private:
    Path m_root;
};
