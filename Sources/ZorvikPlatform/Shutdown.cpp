#include "ZorvikPlatform/Shutdown.h"

#include <mutex>

namespace {

std::stop_source &source()
{
    static std::stop_source source;
    return source;
}

std::shared_mutex holds;

} // namespace

std::stop_token Shutdown::token()
{
    return source().get_token();
}

std::optional<Shutdown::Hold> Shutdown::hold()
{
    Hold hold(holds);
    if (source().stop_requested())
        return std::nullopt;
    return hold;
}

void Shutdown::begin()
{
    source().request_stop();
    const std::scoped_lock allReleased(holds);
}
