#include "ZorvikCore/Cleaning/Scanners/ArtifactScanner.h"

#include "Support/Testing.h"
#include "ZorvikPlatform/FileSystem.h"

namespace {

void makeFiles(std::initializer_list<const char *> files)
{
    for (const char *file : files)
        Home::file(Path("code") / file);
}

std::vector<ScanItem> scan(std::vector<Path> roots = {Home::path("code")})
{
    return ArtifactScanner(std::move(roots), PathGuard(Home::path())).scan(Home::now());
}

std::vector<Path> found(std::vector<Path> roots = {Home::path("code")})
{
    std::vector<Path> paths;
    for (const ScanItem &item : scan(std::move(roots)))
        paths.push_back(item.url.lexically_relative(Home::path("code")));
    return paths;
}

} // namespace

TEST(ArtifactScanner, RecognisesBuildFoldersByWhatIsBesideOrInsideThem)
{
    makeFiles({
        "web/package.json",
        "web/node_modules/a/package.json",
        "web/node_modules/a/dist/x",
        "loose/node_modules/a/package.json",
        "loose/node_modules/a/dist/x",
        "mac/App.xcodeproj/p",
        "mac/build/x",
        "py/.venv/pyvenv.cfg",
        "py/__pycache__/a.pyc",
        "py/__pycache__/.DS_Store",
        "odd/.venv/x",
        "odd/__pycache__/a.pyc",
        "odd/__pycache__/a.py",
        "own/Makefile",
        "own/build/.git/HEAD",
        "1/2/3/4/5/6/7/__pycache__/a.pyc",
        "1/2/3/4/5/6/7/8/__pycache__/a.pyc",
    });
    EXPECT_THAT(found({Home::path("code"), Home::path("code/web"), Home::path("code")}),
                UnorderedElementsAre("web/node_modules", "mac/build", "py/.venv", "py/__pycache__",
                                     "1/2/3/4/5/6/7/__pycache__"));
}

TEST(ArtifactScanner, JudgesByTheLastChangeOfTheProjectsOwnFiles)
{
    makeFiles({"idle/package.json", "idle/node_modules/a", "idle/node_modules/b", "idle/node_modules/c", "idle/dist/a",
               "idle/dist/b", "idle/.DS_Store", "busy/Cargo.toml", "busy/src/main.rs", "busy/target/a"});
    Home::age("code/idle/package.json", days(40));
    Home::age("code/busy/Cargo.toml", days(40));

    EXPECT_THAT(scan(),
                ElementsAre(FieldsAre(_, 3 * Home::block, "node_modules", Home::now() - days(40), Safety::Safe,
                                      "Proyecto idle, sin cambios hace 40 días. Se recupera con npm install"),
                            FieldsAre(_, _, "dist", _, Safety::Review, _),
                            FieldsAre(_, _, "target", _, Safety::Keep,
                                      "Proyecto busy, cambiado hoy. Rust o Maven lo vuelven a compilar")));
}

TEST(ArtifactScanner, NeverOffersWhatGitTracksOrMightTrack)
{
    makeFiles({"sub/package.json", "sub/build/script.sh", "sub/dist/bundle.js"});
    Home::shell("cd code; git init -q; git add sub/build");
    EXPECT_THAT(found(), ElementsAre("sub/dist"));

    Home::write("code/.git/index", "damaged");
    EXPECT_THAT(found(), IsEmpty());
}

TEST(ArtifactScanner, RunsNothingThatARepositoryNames)
{
    makeFiles({"Makefile", "build/a.o"});
    Home::shell("cd code; git init -q; git add Makefile; git config core.fsmonitor 'touch ~/ran; false'");
    EXPECT_THAT(found(), ElementsAre("build"));
    EXPECT_FALSE(FileSystem::exists(Home::path("ran")));
}
