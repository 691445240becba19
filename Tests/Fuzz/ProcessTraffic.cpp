#include "Input.h"

#include "ZorvikCore/Network/NetworkProcesses.h"

ZORVIK_FUZZ(input)
{
    (void)NetworkProcesses::parseTraffic(input.text());
}
