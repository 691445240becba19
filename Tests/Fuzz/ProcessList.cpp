#include "Input.h"

#include "ZorvikCore/Monitoring/PerformanceMonitor.h"

ZORVIK_FUZZ(input)
{
    for (const ProcessUsage &row : PerformanceMonitor::parse(input.text())) {
        if (!(row.cpu >= 0 && row.cpu < 1e9) || row.memory < 0)
            __builtin_trap();
    }
}
