#include "ZorvikPlatform/PhotoTags.h"

#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/TagReader.h"

std::optional<PhotoTags> PhotoTags::read(const File &file)
{
    static auto *const reader = Module::load<TagReader>("Tags");
    return reader ? reader->read(file.descriptor().get(), file.status().length) : std::nullopt;
}
