#pragma once

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>

/// Where the system keeps the user's secrets. Every call blocks, for as long as the user takes to unlock it.
class Keyring {
public:
    struct Item {
        QString service;
        QString account;
    };

    /// Numbered as the Mac numbers them, since the user is shown the number.
    enum class Error { Refused = -25293, Absent = -25291, Locked = -25308 };

    template <typename T>
    using Result = std::expected<T, Error>;

    enum class IfLocked { Fail, AskToUnlock };

    /// Blocks the first time.
    [[nodiscard]] static Keyring &system();

    virtual ~Keyring() = default;

    /// Nothing when there is no such item.
    [[nodiscard]] virtual Result<std::optional<QByteArray>> read(const Item &item, IfLocked ifLocked) = 0;

    /// Replaces the item in place: after a failure, what it held is still there. `secret` is UTF-8 text.
    [[nodiscard]] virtual Result<void> write(const Item &item, const QByteArray &secret) = 0;

    /// Succeeds when the item is gone, whether or not it was there.
    [[nodiscard]] virtual Result<void> remove(const Item &item) = 0;
};
