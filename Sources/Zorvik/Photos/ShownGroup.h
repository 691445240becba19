#pragma once

#include "ZorvikCore/Photos/PhotoGroup.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A PhotoGroup as views hold it. It never changes, so a sheet can keep it while the model moves on.
struct ShownGroup {
    Q_GADGET
    QML_VALUE_TYPE(shownGroup)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(bool hasBest READ hasBest)

public:
    std::shared_ptr<const PhotoGroup> group = std::make_shared<PhotoGroup>();

    const PhotoGroup *operator->() const { return group.get(); }

    [[nodiscard]] bool hasBest() const { return group->bestID().has_value(); }
    [[nodiscard]] QString title() const
    {
        return hasBest() ? L10n::tr("%lld fotos parecidas", group->photos.size())
                         : L10n::tr("Revisa si todavía las quieres");
    }

    bool operator==(const ShownGroup &) const = default;
};

struct PhotoGroupRow {
    Q_GADGET
    Q_PROPERTY(ShownGroup group MEMBER group)

public:
    QString id;
    ShownGroup group;

    [[nodiscard]] QString key() const { return id; }
    bool operator==(const PhotoGroupRow &) const = default;
};
