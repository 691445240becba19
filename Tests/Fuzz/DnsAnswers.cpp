#include "Input.h"

#include "ZorvikCore/Network/NetworkTools.h"

ZORVIK_FUZZ(input)
{
    (void)NetworkTools::parseDig(input.text());
}
