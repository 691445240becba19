#pragma once

#include "ZorvikPlatform/FileSystem.h"

/// The name under which a damaged record is kept: the first of "….damaged", "….damaged-2"… that is not taken.
[[nodiscard]] std::string setAsideName(const std::string &name,
                                       const std::function<bool(const std::string &)> &isTaken);

/// A file that holds one of Zorvik's own records and is read and written whole. One that does not load is set aside,
/// never overwritten: what it holds may be all there is. Its owner serialises the calls.
class RecordFile {
public:
    explicit RecordFile(Path path);

    /// `decode` turns the bytes into an optional record. Nothing when the file is missing or damaged.
    template <std::invocable<QByteArray> Decode>
    [[nodiscard]] auto load(Decode decode) -> std::invoke_result_t<Decode, QByteArray>
    {
        const auto contents = FileSystem::read(m_path);
        auto record = contents ? decode(*contents) : std::nullopt;
        m_isDamaged = !record && !setAside();
        return record;
    }

    /// Atomic; makes the folder if need be. False when the file stays as it was.
    bool save(QByteArrayView contents);

private:
    [[nodiscard]] bool setAside() const;

    Path m_path;
    bool m_isDamaged = false; ///< And still in the way.
};
