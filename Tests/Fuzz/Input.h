#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

/// What libFuzzer hands a harness, as the product would hold it.
struct Input {
    const uint8_t *data;
    size_t size;

    [[nodiscard]] QByteArray bytes() const { return {reinterpret_cast<const char *>(data), qsizetype(size)}; }

    /// As a tool's output reaches its parser: what is not UTF-8 is replaced.
    [[nodiscard]] QString text() const { return QString::fromUtf8(bytes()); }
};

#define ZORVIK_FUZZ(input)                                                                                             \
    static void fuzzOne(const Input &input);                                                                           \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        fuzzOne(Input{data, size});                                                                                    \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void fuzzOne(const Input &input)
