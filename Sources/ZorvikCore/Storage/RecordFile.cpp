#include "ZorvikCore/Storage/RecordFile.h"

std::string setAsideName(const std::string &name, const std::function<bool(const std::string &)> &isTaken)
{
    std::string candidate = name + ".damaged";
    for (int number = 2; isTaken(candidate); ++number)
        candidate = name + ".damaged-" + std::to_string(number);
    return candidate;
}

RecordFile::RecordFile(Path path)
    : m_path(std::move(path))
{
}

bool RecordFile::save(QByteArrayView contents)
{
    m_isDamaged = m_isDamaged && !setAside();
    if (m_isDamaged)
        return false;
    const auto write = [&] { return FileSystem::writeAtomically(m_path, contents).has_value(); };
    return write() || (FileSystem::createFolder(m_path.parent_path()) && write());
}

bool RecordFile::setAside() const
{
    if (FileSystem::isMissing(m_path))
        return true;
    const auto isTaken = [](const std::string &path) { return FileSystem::status(path).has_value(); };
    return FileSystem::renameWithoutReplacing(m_path, setAsideName(m_path, isTaken));
}
