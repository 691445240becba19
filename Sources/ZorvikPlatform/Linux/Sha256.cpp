#include "ZorvikPlatform/Sha256.h"

#include <openssl/evp.h>

namespace {

/// Looked up once: OpenSSL would otherwise search its providers, under a lock, for every digest.
const EVP_MD *algorithm()
{
    static const EVP_MD *const found = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return found;
}

/// A digest that went wrong unnoticed would make different files look the same.
void require(bool hasSucceeded)
{
    if (!hasSucceeded)
        qFatal("OpenSSL cannot compute SHA-256");
}

} // namespace

Sha256::Digest Sha256::of(QByteArrayView bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hash.finish();
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    require(m_context && EVP_DigestInit_ex(m_context.get(), algorithm(), nullptr));
}

void Sha256::add(QByteArrayView bytes)
{
    require(EVP_DigestUpdate(m_context.get(), bytes.data(), size_t(bytes.size())));
}

Sha256::Digest Sha256::finish()
{
    Digest digest;
    require(EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char *>(digest.data()), nullptr));
    return digest;
}
