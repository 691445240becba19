#include "ZorvikCore/Cleaning/PathGuard.h"

#include "Support/Testing.h"

namespace {

constexpr auto allowed = "";
constexpr auto root = "Es una carpeta raíz del sistema";
constexpr auto mainFolder = "Es una carpeta principal de tu usuario";
constexpr auto personal = "Contiene datos personales críticos";
constexpr auto component = "Es un componente de macOS";
constexpr auto usersFolder = "Es la carpeta de un usuario";

void expectReasons(const Path &home, std::initializer_list<std::pair<Path, const char *>> cases)
{
    const PathGuard guard(home);
    for (const auto &[path, reason] : cases)
        EXPECT_EQ(guard.blockReason(home / path).value_or(allowed), reason) << path;
}

} // namespace

TEST(PathGuard, ProtectsTheSystem)
{
    expectReasons("/Users/ana",
                  {
                      {"/", root},
                      {"/Applications", root},
                      {"/Applications/Some.app", allowed},
                      {"/Library/Caches/x", "Pertenece a macOS (/Library)"},
                      {"/Users/ana/../../usr//local/./bin/", "Pertenece a macOS (/usr)"},
                      {"/usrx/file", allowed},
                      {"/private/var/log/system.log", "Pertenece a macOS"},
                      {"/private/var/folders/ab/xyz/T", "Pertenece a macOS"},
                      {"/private/var/folders/ab/xyz/C/item", "Pertenece a macOS"},
                      {"/private/var/folders/ab/xyz/T/item", allowed},
                      {"/Users/bob", usersFolder},
                      {"/Users/bob/Desktop/x", allowed},
                      {"/home/bob", usersFolder},
                      {"/boot/vmlinuz", "Pertenece a macOS (/boot)"},
                      {"/run/user/1000/x", "Pertenece a macOS (/run)"},
                      {"/run/media/ana/USB/x", allowed},
                  });
}

TEST(PathGuard, ProtectsWhatIsPersonal)
{
    expectReasons(
        "/Users/ana",
        {
            {"", mainFolder},
            {"Library/Caches", mainFolder},
            {"Library/Caches/com.example.app", allowed},
            {"Library/Caches/com.apple.Safari/x", component},
            {"Library/Caches/x/com.apple.Safari", allowed},
            {"Library/Group Containers/group.com.apple.notes", component},
            {"Library/Caches/CloudKit/x", personal},
            {"Library/Mail", personal},
            {"Library/Mailbox", allowed},
            {"Pictures/Fotos.photoslibrary/originals/a.heic", "Forma parte de una biblioteca de fotos o música"},
            {"Pictures/Fotos.photoslibrary", allowed},
            {"Library/Mobile Documents/com~apple~CloudDocs/.a.pdf.icloud",
             "Está en iCloud sin descargar; borrarlo lo eliminaría de la nube"},
            {"Library/Mobile Documents/com~apple~CloudDocs/a.pdf", allowed},
            {"Desktop/.a.pdf.icloud", allowed},
        });
}

TEST(PathGuard, ProtectsTheDesktopsCounterparts)
{
    Home::write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Música\"\nXDG_DOWNLOAD_DIR=\"/mnt/data/dl\"\n");
    expectReasons(Home::path(),
                  {
                      {"Música", mainFolder},
                      {"Mu\u0301sica", mainFolder},
                      {"Música/a.mp3", allowed},
                      {"/mnt/data/dl", mainFolder},
                      {".cache", mainFolder},
                      {".cache/app", allowed},
                      {".cache/CloudKit", personal},
                      {".local/share/Trash/files", mainFolder},
                      {".local/share/keyrings/login.keyring", personal},
                  });
}

TEST(PathGuard, LinksSwitchNoProtectionOff)
{
    Home::folder("real/Desktop");
    Home::link("real/Desktop/system", "/usr");
    Home::link("real/Library/Caches", Home::folder("moved caches"));
    expectReasons(Home::link("ana", "real"),
                  {
                      {"", mainFolder},
                      {Home::path("real"), mainFolder},
                      {"Desktop", mainFolder},
                      {".ssh/id_rsa", personal},
                      {"Library/Caches/CloudKit", personal},
                      {"Library/Caches/com.apple.Safari", component},
                      {"Desktop/system", allowed},
                      {"Desktop/system/share", "Pertenece a macOS (/usr)"},
                  });
}
