#pragma once

#include <cstdlib>
#include <memory>

namespace Xcb {

/// A reply or error that libxcb handed over, freed when it goes.
template <typename Reply>
auto owned(Reply *reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

} // namespace Xcb
