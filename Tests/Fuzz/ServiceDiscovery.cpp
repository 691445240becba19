#include "Input.h"

#include "ZorvikCore/Network/Announcements.h"

ZORVIK_FUZZ(input)
{
    using namespace NetworkDevices;
    const QString output = input.text();
    for (const QString &name : parseBrowse(output, u"_smb._tcp"_qs)) {
        if (const auto resolved = parseResolve(output))
            (void)readable(name, resolved->host, u"_raop._tcp"_qs);
    }
    (void)parseResolve(output);
}
