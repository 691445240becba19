#pragma once

#include <exiv2/basicio.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

/// Lets Exiv2 read from a file that is open already. Whatever it might write would go to the empty memory underneath.
class DescriptorIo : public Exiv2::MemIo {
public:
    DescriptorIo(int descriptor, long length)
        : m_descriptor(descriptor)
        , m_length(length)
    {
    }

    ~DescriptorIo() override
    {
        if (m_mapping != MAP_FAILED)
            ::munmap(m_mapping, size_t(m_length));
    }

    int open() override { return seek(0, beg); }
    [[nodiscard]] long tell() const override { return m_position; }
    [[nodiscard]] size_t size() const override { return size_t(m_length); }
    [[nodiscard]] bool eof() const override { return m_ranOut; }

    int seek(long offset, Position from) override
    {
        const long position = offset + (from == beg ? 0 : from == cur ? m_position : m_length);
        m_ranOut = position > m_length;
        if (position < 0 || m_ranOut)
            return 1;
        m_position = position;
        return 0;
    }

    long read(Exiv2::byte *buffer, long count) override
    {
        const long filled = std::max(0L, TEMP_FAILURE_RETRY(pread(m_descriptor, buffer, size_t(count), m_position)));
        m_position += filled;
        m_ranOut = filled < count;
        return filled;
    }

    Exiv2::DataBuf read(long count) override
    {
        Exiv2::DataBuf buffer(std::clamp(count, 0L, m_length));
        buffer.size_ = read(buffer.pData_, buffer.size_);
        return buffer;
    }

    int getb() override
    {
        Exiv2::byte byte = 0;
        return read(&byte, 1) == 1 ? byte : EOF;
    }

    /// Asked for by TIFF, whose tags can lie anywhere. Only the pages that hold them are read.
    Exiv2::byte *mmap(bool) override
    {
        if (m_mapping == MAP_FAILED)
            m_mapping = ::mmap(nullptr, size_t(m_length), PROT_READ, MAP_PRIVATE, m_descriptor, 0);
        return m_mapping == MAP_FAILED ? nullptr : static_cast<Exiv2::byte *>(m_mapping);
    }

private:
    int m_descriptor;
    long m_length;
    long m_position = 0;
    bool m_ranOut = false;
    void *m_mapping = MAP_FAILED;
};
