#include "Input.h"

#include "ZorvikCore/Monitoring/BatteryInfo.h"

ZORVIK_FUZZ(input)
{
    (void)BatteryHealth::parse(input.text().toUtf8());
}
