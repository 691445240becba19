#include "ZorvikPlatform/Descriptor.h"

#include <unistd.h>

Descriptor::~Descriptor()
{
    if (m_number >= 0)
        ::close(m_number);
}
