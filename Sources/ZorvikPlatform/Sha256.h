#pragma once

#include <QByteArrayView>

#include <array>
#include <memory>

/// The SHA-256 digest of bytes that may arrive in pieces.
class Sha256 {
public:
    using Digest = std::array<std::byte, 32>;

    /// A digest under way, as the library that computes it keeps it.
    class Running;

    [[nodiscard]] static Digest of(QByteArrayView bytes);

    Sha256();
    Sha256(Sha256 &&) noexcept;
    Sha256 &operator=(Sha256 &&) noexcept;
    ~Sha256();

    void add(QByteArrayView bytes);

    /// Of everything added so far. Nothing may be added afterwards.
    [[nodiscard]] Digest finish();

private:
    std::unique_ptr<Running> m_running;
};
