#include "Input.h"

#include "ZorvikCore/Monitoring/HardwareInfo.h"

ZORVIK_FUZZ(input)
{
    (void)HardwareInfo::parseDiskStatus(input.text());
}
