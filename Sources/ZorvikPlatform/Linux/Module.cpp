#include "ZorvikPlatform/Linux/Module.h"

#include "ZorvikPlatform/Path.h"

#include <dlfcn.h>

void *Module::instance(const char *name)
{
    static const Path folder = resolved("/proc/self/exe").parent_path().parent_path() / "lib/zorvik";
    void *library = dlopen((folder / name).concat(".so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void *entry = library ? dlsym(library, "zorvikModule") : nullptr;
    return entry ? reinterpret_cast<void *(*)()>(entry)() : nullptr;
}
