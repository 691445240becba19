#pragma once

#include "ZorvikPlatform/Contact.h"

#include <span>

/// Gives the principal card what the others hold and it lacks. Nothing of its own is replaced, an earlier card comes
/// before a later one, and notes and groups are left to the caller.
void combine(Contact &principal, std::span<const Contact> others);
