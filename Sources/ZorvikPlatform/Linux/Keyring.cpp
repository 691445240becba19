#include "ZorvikPlatform/Keyring.h"

#include "ZorvikPlatform/Linux/Module.h"

namespace {

class AbsentKeyring final : public Keyring {
    Result<std::optional<QByteArray>> read(const Item &, IfLocked) override { return std::unexpected(Error::Absent); }
    Result<void> write(const Item &, const QByteArray &) override { return std::unexpected(Error::Absent); }
    Result<void> remove(const Item &) override { return std::unexpected(Error::Absent); }
};

} // namespace

Keyring &Keyring::system()
{
    static auto *const keyring = Module::load<Keyring>("Keyring");
    static AbsentKeyring absent;
    return keyring ? *keyring : absent;
}
