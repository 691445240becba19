#include "ZorvikPlatform/Places.h"

#include "Support/Testing.h"

TEST(Places, PrefersTheMacFolderAndFallsBackOnTheDesktops)
{
    Home::write(".config/user-dirs.dirs", R"(# written by the desktop
XDG_DOWNLOAD_DIR="$HOME/Descargas"
XDG_DOCUMENTS_DIR="$HOME/Documentos"
XDG_MUSIC_DIR="$HOME/Música \"vieja\""
XDG_PICTURES_DIR="/mnt/fotos/"
XDG_DESKTOP_DIR="$HOME/"
XDG_VIDEOS_DIR="/"
)");
    Home::folder("Documents");

    const std::pair<Place, Path> cases[] = {
        {Place::Downloads, Home::path("Descargas")},
        {Place::Documents, Home::path("Documents")},
        {Place::Music, Home::path("Música \"vieja\"")},
        {Place::Pictures, "/mnt/fotos"},
        {Place::Desktop, Home::path("Desktop")}, // The home itself means "none",
        {Place::Movies, Home::path("Movies")},   // and so does anything that holds it.
        {Place::Caches, Home::path(".cache")},
        {Place::OwnFiles, Home::path(".local/share/Zorvik")},
        {Place::Trash, Home::path(".local/share/Trash/files")},
    };
    for (const auto &[place, expected] : cases)
        EXPECT_EQ(Places().folder(place), expected);

    Home::folder("Library/Application Support");
    EXPECT_EQ(Places().folder(Place::OwnFiles), Home::path("Library/Application Support/Zorvik"));
}

TEST(Places, TheEnvironmentCountsOnlyForTheRealHome)
{
    qputenv("XDG_CACHE_HOME", Home::path("elsewhere").c_str());
    EXPECT_EQ(Places().folder(Place::Caches), Home::path("elsewhere"));
    EXPECT_EQ(Places(Home::path("other")).folder(Place::Caches), Home::path("other/.cache"));
}
