#pragma once

#include "ZorvikPlatform/PhotoTags.h"

/// What the Tags module offers. Safe on any thread.
class TagReader {
public:
    virtual ~TagReader() = default;

    /// By descriptor, because opening the path again would refresh the file's access date.
    [[nodiscard]] virtual std::optional<PhotoTags> read(int descriptor, qint64 length) = 0;
};
