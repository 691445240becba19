#include "ZorvikPlatform/Path.h"

Path standardized(const Path &path)
{
    Path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

Path resolved(const Path &path)
{
    Path normal = standardized(path);
    std::error_code error;
    if (Path real = std::filesystem::canonical(normal, error); !error)
        return real;
    return normal.has_relative_path() && normal.has_parent_path() ? located(normal) : normal;
}

Path located(const Path &path)
{
    const Path normal = standardized(path);
    return normal.has_relative_path() ? resolved(normal.parent_path()) / normal.filename() : normal;
}

bool isInside(const Path &path, const Path &folder)
{
    const std::string &inner = path.native();
    const std::string &outer = folder.native();
    return !outer.empty() && inner.size() > outer.size() && inner.starts_with(outer)
        && (outer.back() == '/' || inner[outer.size()] == '/');
}
