#include "ZorvikCore/Cleaning/Scanners/BuildFolders.h"

#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikCore/Tasks/Command.h"

using namespace std::chrono_literals;

namespace BuildFolders {
namespace {

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table{
        {"node_modules", "Se recupera con npm install"_key, Safety::Safe, {"package.json"}},
        {".build", "Swift lo vuelve a compilar"_key, Safety::Safe, {"Package.swift"}},
        {"build",
         "Se vuelve a generar al compilar"_key,
         Safety::Review,
         {"package.json", "Package.swift", "build.gradle", "build.gradle.kts", "CMakeLists.txt", "Makefile", "setup.py",
          "pyproject.toml", "pubspec.yaml"},
         true},
        {"dist",
         "Se vuelve a generar al empaquetar"_key,
         Safety::Review,
         {"package.json", "setup.py", "pyproject.toml"},
         true},
        {".venv", "Hay que crear el entorno e instalar los paquetes otra vez"_key, Safety::Review, {}},
        {"__pycache__", "Python lo vuelve a crear solo"_key, Safety::Safe, {}},
        {"target",
         "Rust o Maven lo vuelven a compilar"_key,
         Safety::Safe,
         {"Cargo.toml", "pom.xml", "build.sbt"},
         true},
    };
    return table;
}

bool holdsOnlyByteCode(const Path &folder)
{
    const std::vector<Path> entries = Walker::list(folder);
    return !entries.empty() && std::ranges::all_of(entries, [](const Path &entry) {
        return entry.native().ends_with(".pyc") || entry.native().ends_with(".pyo") || entry.filename() == ".DS_Store";
    });
}

bool hasMarker(const Path &project, const Kind &kind)
{
    return std::ranges::any_of(Walker::list(project), [&](const Path &entry) {
        const std::string name = entry.filename();
        return std::ranges::count(kind.markers, name) > 0 || (kind.name == "build" && name.ends_with(".xcodeproj"));
    });
}

bool isInRepository(const Path &project)
{
    for (Path folder = resolved(project);; folder = folder.parent_path()) {
        if (!FileSystem::isMissing(folder / ".git"))
            return true;
        if (!folder.has_relative_path())
            return false;
    }
}

/// Inside a repository, only git's own word that nothing is tracked makes a folder safe to offer.
bool isTrackedByGit(const Path &folder)
{
    const Path project = folder.parent_path();
    if (!isInRepository(project))
        return false;
    // The repository's own configuration could otherwise name any program for git to run.
    const auto listed = Command::run(
        "/usr/bin/git", {"-c", "core.fsmonitor=false", "-C", project, "ls-files", "--", folder.filename()}, 30s);
    return !listed || listed->status != 0 || !listed->output.isEmpty();
}

} // namespace

const Kind *named(std::string_view name)
{
    const auto kind = std::ranges::find(kinds(), name, &Kind::name);
    return kind == kinds().end() ? nullptr : &*kind;
}

bool isArtifact(const Path &folder, const Kind &kind)
{
    if (FileSystem::status(folder / ".git"))
        return false;
    if (kind.name == ".venv")
        return FileSystem::exists(folder / "pyvenv.cfg");
    if (kind.name == "__pycache__")
        return holdsOnlyByteCode(folder);
    return hasMarker(folder.parent_path(), kind) && !(kind.mayBeSource && isTrackedByGit(folder));
}

} // namespace BuildFolders
