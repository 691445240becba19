#include "ZorvikPlatform/LanguageModel.h"

#include "ZorvikPlatform/Linux/SystemError.h"

namespace {

/// The desktop comes with no model.
class AbsentModel : public LanguageModel {
    std::optional<Unavailability> unavailability() const override { return Unavailability::Other; }

    std::expected<QString, QString> respond(const QString &, const QString &) const override
    {
        return systemError(ENOTSUP);
    }
};

} // namespace

const LanguageModel &LanguageModel::onDevice()
{
    static const AbsentModel model;
    return model;
}
