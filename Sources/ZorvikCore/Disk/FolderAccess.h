#pragma once

#include "ZorvikCore/Storage/Settings.h"

#include <vector>

/// The folders that the user chose for one feature, kept across launches under one settings key.
class FolderAccess {
public:
    FolderAccess(Settings &defaults, QString key);

    /// In stored order. A folder that is not there now is left out, but stays stored: its disk may come back.
    [[nodiscard]] std::vector<Path> folders() const;

    /// A folder that is stored already moves to the end.
    std::expected<void, QString> add(const Path &folder) const;
    void remove(const Path &folder) const;

    /// The permission cannot be asked about, only noticed: without it the Trash cannot be listed.
    [[nodiscard]] static bool hasFullDiskAccess();

private:
    [[nodiscard]] QByteArrayList bookmarks() const;
    [[nodiscard]] QByteArrayList bookmarksWithout(const Path &folder) const;

    Settings *m_defaults;
    QString m_key;
};
