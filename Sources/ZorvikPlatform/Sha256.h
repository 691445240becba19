#pragma once

#include <QByteArrayView>

#include <array>
#include <memory>

struct evp_md_ctx_st;

/// The SHA-256 digest of bytes that may arrive in pieces.
class Sha256 {
public:
    using Digest = std::array<std::byte, 32>;

    [[nodiscard]] static Digest of(QByteArrayView bytes);

    Sha256();

    void add(QByteArrayView bytes);

    /// Of everything added so far. Nothing may be added afterwards.
    [[nodiscard]] Digest finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st *)> m_context;
};
