#include "Input.h"

#include "ZorvikPlatform/PropertyList.h"

ZORVIK_FUZZ(input)
{
    (void)PropertyList::parse(input.bytes());
}
