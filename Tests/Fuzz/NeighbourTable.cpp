#include "Input.h"

#include "ZorvikCore/Network/NetworkDevices.h"

ZORVIK_FUZZ(input)
{
    for (const NetworkDevices::Candidate &candidate : NetworkDevices::parseARP(input.text())) {
        if (candidate.mac && candidate.mac->size() != 17)
            __builtin_trap();
    }
}
