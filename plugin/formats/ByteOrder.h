#pragma once
// Big-endian packing and a bounds-checked reader over an in-memory file.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace lm {

constexpr uint32_t FourCC(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) | (uint32_t(uint8_t(s[2])) << 8) |
           uint32_t(uint8_t(s[3]));
}

// Loads through memcpy so the compiler can use one load and a byte swap.
inline uint16_t LoadBigEndian16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    if constexpr (std::endian::native == std::endian::little) v = uint16_t((v >> 8) | (v << 8));
    return v;
}
inline uint32_t LoadBigEndian32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::little)
        v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
    return v;
}

// Reads big-endian fields; every read reports whether the data held it, and a
// failed read leaves the position unchanged.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Position() const { return pos_; }
    size_t Size() const { return data_.size(); }
    size_t Remaining() const { return data_.size() - pos_; }
    bool Seek(uint64_t pos)
    {
        if (pos > data_.size()) return false;
        pos_ = size_t(pos);
        return true;
    }
    bool Skip(uint64_t n) { return n <= Remaining() && Seek(pos_ + n); }

    bool U8(uint8_t& v)
    {
        if (Remaining() < 1) return false;
        v = data_[pos_++];
        return true;
    }
    bool U16(uint16_t& v)
    {
        if (Remaining() < 2) return false;
        v = LoadBigEndian16(Here());
        pos_ += 2;
        return true;
    }
    bool U32(uint32_t& v)
    {
        if (Remaining() < 4) return false;
        v = LoadBigEndian32(Here());
        pos_ += 4;
        return true;
    }
    bool F32(float& v)
    {
        uint32_t bits;
        if (!U32(bits)) return false;
        v = std::bit_cast<float>(bits);
        return true;
    }
    // Reads n UTF-16 big-endian code units; the caller has checked the size.
    bool Utf16(uint64_t units, std::u16string& out)
    {
        if (units > Remaining() / 2) return false;
        out.resize(size_t(units));
        const uint8_t* p = Here();
        char16_t* o = out.data();
        for (size_t i = 0; i < size_t(units); ++i) o[i] = char16_t(LoadBigEndian16(p + 2 * i));
        pos_ += size_t(units) * 2;
        return true;
    }
    const uint8_t* Here() const { return data_.data() + pos_; }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

inline void PutU16(std::string& out, uint16_t v)
{
    out.push_back(char(v >> 8));
    out.push_back(char(v & 0xFF));
}
inline void PutU32(std::string& out, uint32_t v)
{
    PutU16(out, uint16_t(v >> 16));
    PutU16(out, uint16_t(v & 0xFFFF));
}
inline void PutF32(std::string& out, float v) { PutU32(out, std::bit_cast<uint32_t>(v)); }

}  // namespace lm
