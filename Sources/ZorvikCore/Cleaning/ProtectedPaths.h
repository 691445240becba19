#pragma once

/// The tables behind PathGuard, in the Mac's terms. Places adds the host's counterparts.
namespace ProtectedPaths {

inline constexpr const char *systemTrees[] = {
    "/System", "/Library", "/usr", "/bin", "/sbin", "/etc", "/private/etc", "/cores", "/dev", "/opt/apple",
};

/// In the home folder. Protected themselves, but not what is inside them.
inline constexpr const char *mainFolders[] = {
    "",
    "Desktop",
    "Documents",
    "Downloads",
    "Movies",
    "Music",
    "Pictures",
    "Public",
    "Applications",
    ".Trash",
    "Library",
    "Library/Application Support",
    "Library/Caches",
    "Library/Preferences",
    "Library/Containers",
    "Library/Group Containers",
    "Library/Logs",
    "Library/Logs/DiagnosticReports",
    "Library/Saved Application State",
    "Library/WebKit",
    "Library/HTTPStorages",
    "Library/LaunchAgents",
    "Library/Developer",
    "Library/CloudStorage",
    "Library/Mobile Documents",
    "Library/Mobile Documents/com~apple~CloudDocs",
};

/// In the home folder. Protected with everything inside them.
inline constexpr const char *personalTrees[] = {
    "Library/Keychains",
    "Library/Mail",
    "Library/Messages",
    "Library/Photos",
    "Library/Calendars",
    "Library/Accounts",
    "Library/Safari",
    "Library/Cookies",
    "Library/Application Support/AddressBook",
    "Library/Application Support/CloudDocs",
    "Library/Application Support/MobileSync",
    "Library/Application Support/com.apple.TCC",
    ".ssh",
    ".gnupg",
    "Library/Caches/CloudKit",
    "Library/Caches/GeoServices",
    "Library/Caches/FamilyCircle",
    "Library/Caches/PassKit",
    "Library/Application Support/iCloud",
    "Library/Application Support/Knowledge",
    "Library/Preferences/ByHost",
    "Library/Preferences/.GlobalPreferences.plist",
    "Library/Preferences/loginwindow.plist",
    "Library/ColorSync",
    "Library/Fonts",
    "Library/Keyboard Layouts",
    "Library/Services",
    "Library/Application Support/Dock",
    "Library/Daemon Containers",
    "Library/Biome",
    "Library/Metadata",
    "Library/Suggestions",
    "Library/IdentityServices",
    "Library/Sharing",
};

/// In the home's Library. The system's own entries inside them are protected.
inline constexpr const char *containers[] = {
    "Containers",   "Group Containers", "Preferences",  "Application Support", "Caches", "Saved Application State",
    "HTTPStorages", "WebKit",           "LaunchAgents",
};

/// What is inside such a package is protected, but not the package itself.
inline constexpr const char *libraryEndings[] = {".photoslibrary", ".musiclibrary", ".tvlibrary"};

} // namespace ProtectedPaths
