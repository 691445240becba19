#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/Sha256Engine.h"

#include <openssl/evp.h>

#include <thread>

namespace {

void require(bool hasSucceeded)
{
    if (!hasSucceeded)
        qFatal("OpenSSL cannot compute SHA-256");
}

class Digesting final : public Sha256::Running {
public:
    explicit Digesting(const EVP_MD *algorithm)
        : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        require(m_context && EVP_DigestInit_ex(m_context.get(), algorithm, nullptr));
    }

    void add(QByteArrayView bytes) override
    {
        require(EVP_DigestUpdate(m_context.get(), bytes.data(), size_t(bytes.size())));
    }

    [[nodiscard]] Sha256::Digest finish() override
    {
        Sha256::Digest digest;
        require(EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char *>(digest.data()), nullptr));
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
};

/// OpenSSL sets itself up in the first call, and leaves the thread that made it an error queue, which only that
/// thread's end frees. A thread of Qt's pool is reported finished before its end has run, so at the end of a program
/// that exits normally OpenSSL's own clean-up may come first, and the queue is lost. So the setup runs on a thread that
/// has wholly ended, and taken its queue along, by the time the module is ready.
const EVP_MD *fetchedApart()
{
    const EVP_MD *algorithm = nullptr;
    std::thread([&] { algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr); }).join();
    return algorithm;
}

class Crypto final : public Sha256Engine {
public:
    [[nodiscard]] std::unique_ptr<Sha256::Running> start() const override
    {
        return std::make_unique<Digesting>(m_algorithm);
    }

private:
    /// Looked up once: OpenSSL would otherwise search its providers, under a lock, for every digest.
    const EVP_MD *m_algorithm = fetchedApart();
};

} // namespace

ZORVIK_MODULE(Sha256Engine, Crypto)
