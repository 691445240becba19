#include "Input.h"

#include "ZorvikCore/Applications/MachO.h"

ZORVIK_FUZZ(input)
{
    // The scanner reads no more of an executable than this.
    (void)MachO::processorTypes(input.bytes().first(std::min<qsizetype>(input.size, MachO::headerSize)));
}
