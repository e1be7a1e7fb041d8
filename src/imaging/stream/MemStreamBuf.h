#pragma once

#include <streambuf>

// Lets a standard input stream read a memory block. A seek outside the block fails and moves nothing.
class MemStreamBuf final : public std::streambuf {
public:
    MemStreamBuf(const void* data, size_t length)
    {
        // The get area's type is not const, but nothing is ever put back into it.
        char* begin = static_cast<char*>(const_cast<void*>(data));
        setg(begin, begin, begin + length);
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode) override
    {
        const off_type length = egptr() - eback();
        off_type origin = gptr() - eback();
        if (direction == std::ios_base::beg)
            origin = 0;
        else if (direction == std::ios_base::end)
            origin = length;
        if (offset < -origin || offset > length - origin)
            return off_type{-1};
        setg(eback(), eback() + origin + offset, egptr());
        return origin + offset;
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        return seekoff(position, std::ios_base::beg, mode);
    }
};
