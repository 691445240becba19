#include "Input.h"

#include "ZorvikCore/Network/NetworkTools.h"

ZORVIK_FUZZ(input)
{
    if (const auto milliseconds = NetworkTools::parsePing(input.text()); milliseconds && !std::isfinite(*milliseconds))
        __builtin_trap();
}
