#include "Input.h"

#include "ZorvikCore/Monitoring/StorageBreakdown.h"
#include "ZorvikPlatform/PropertyList.h"

// The reader lives in a module. Loaded here, before libFuzzer takes stock of the code, it is measured too.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)PropertyList::parse({});
    return 0;
}

// Any list, and then the disk utility's report of a volume, as the storage breakdown reads it.
ZORVIK_FUZZ(input)
{
    const auto volume = PropertyList::parse(input.bytes());
    if (!volume)
        return;
    const auto total = PropertyList::as<qint64>(volume->value("TotalSize"));
    const auto free = PropertyList::as<qint64>(volume->value("APFSContainerFree"));
    const auto data = PropertyList::as<qint64>(volume->value("CapacityInUse"));
    if (total && free && data)
        (void)StorageBreakdown::make(*total, *free, *data, 1'000'000);
}
