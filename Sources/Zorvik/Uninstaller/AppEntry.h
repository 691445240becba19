#pragma once

#include "Zorvik/Support/Location.h"
#include "ZorvikCore/Applications/InstalledApp.h"

#include <memory>

/// A row of the list of applications.
struct AppEntry {
    Q_GADGET
    Q_PROPERTY(Location bundle READ bundle)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString edition READ edition)
    Q_PROPERTY(QString lastUse READ lastUse)
    Q_PROPERTY(QString size READ size)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)

public:
    std::shared_ptr<const InstalledApp> app;
    std::optional<qint64> footprint;
    bool isCurrent = false;

    [[nodiscard]] Location bundle() const { return {app->url}; }
    [[nodiscard]] QString name() const { return app->name; }

    /// The version and the architecture, as far as they are known.
    [[nodiscard]] QString edition() const;
    [[nodiscard]] QString lastUse() const;
    [[nodiscard]] QString size() const;

    [[nodiscard]] std::string key() const { return app->url; }
    bool operator==(const AppEntry &) const = default;
};
