#pragma once

#include "ZorvikPlatform/LanguageModel.h"

#include <QStringList>

/// Has the on-device model explain a list of actions. The model decides nothing: the actions come from fixed rules.
namespace AIAdvisor {

/// Nothing when the model can be asked.
[[nodiscard]] std::optional<QString> unavailableReason(const LanguageModel &model = LanguageModel::onDevice());

/// Blocks. No actions need no model. The error is the reason above, or the model's own.
[[nodiscard]] std::expected<QString, QString> advice(const QStringList &actions,
                                                     const LanguageModel &model = LanguageModel::onDevice());

} // namespace AIAdvisor
