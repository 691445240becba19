#pragma once

#include "ZorvikPlatform/Automation.h"

/// What the Contacts application would answer, from the address book itself.
namespace Automation {

[[nodiscard]] Reply answer(const ReadNote &intent);
[[nodiscard]] Reply answer(const WriteNote &intent);

} // namespace Automation
