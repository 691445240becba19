#pragma once

#include "ZorvikPlatform/Sha256.h"

class Sha256::Running {
public:
    virtual ~Running() = default;

    virtual void add(QByteArrayView bytes) = 0;
    [[nodiscard]] virtual Digest finish() = 0;
};

/// What the Crypto module offers. Safe on any thread. A digest that went wrong unnoticed would make different files
/// look the same, so the module ends the program rather than return one.
class Sha256Engine {
public:
    virtual ~Sha256Engine() = default;

    [[nodiscard]] virtual std::unique_ptr<Sha256::Running> start() const = 0;
};
