#include "ZorvikPlatform/Sha256.h"

#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/Sha256Engine.h"

namespace {

/// Loaded once, so that a piece costs one indirect call on top of the library's own work.
const Sha256Engine &engine()
{
    static const auto *const loaded = Module::load<Sha256Engine>("Crypto");
    if (!loaded)
        qFatal("The Crypto module cannot be loaded, so SHA-256 cannot be computed");
    return *loaded;
}

} // namespace

Sha256::Digest Sha256::of(QByteArrayView bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hash.finish();
}

Sha256::Sha256()
    : m_running(engine().start())
{
}

Sha256::Sha256(Sha256 &&) noexcept = default;
Sha256 &Sha256::operator=(Sha256 &&) noexcept = default;
Sha256::~Sha256() = default;

void Sha256::add(QByteArrayView bytes)
{
    m_running->add(bytes);
}

Sha256::Digest Sha256::finish()
{
    return m_running->finish();
}
