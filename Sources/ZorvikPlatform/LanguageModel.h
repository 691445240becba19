#pragma once

#include <QString>

#include <expected>
#include <optional>

/// A language model that runs on the machine itself. Safe on any thread.
class LanguageModel {
public:
    enum class Unavailability { OlderSystem, DeviceNotEligible, SwitchedOff, NotReady, Other };

    [[nodiscard]] static const LanguageModel &onDevice();

    virtual ~LanguageModel() = default;

    /// Nothing when it can be asked.
    [[nodiscard]] virtual std::optional<Unavailability> unavailability() const = 0;

    /// One exchange in a new conversation. Blocks. The error is the model's own description.
    [[nodiscard]] virtual std::expected<QString, QString> respond(const QString &instructions,
                                                                  const QString &prompt) const = 0;
};
