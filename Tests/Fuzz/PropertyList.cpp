#include "Input.h"

#include "ZorvikCore/Monitoring/StorageBreakdown.h"
#include "ZorvikPlatform/PropertyList.h"

// The reader lives in a module. Loaded here, before libFuzzer takes stock of the code, it is measured too.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)PropertyList::parse({});
    return 0;
}

// Any list, and then the disk utility's report of a volume, as the storage breakdown reads it. No applications folder
// is there to measure.
ZORVIK_FUZZ(input)
{
    (void)StorageBreakdown::read(input.bytes(), "/nonexistent");
}
