#pragma once

#include <QByteArray>

#include <cstdint>

// Appends integers to a byte array in the little-endian order that bitmap
// and icon files use.

inline void appendWord(QByteArray &bytes, std::uint16_t value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

inline void appendDword(QByteArray &bytes, std::uint32_t value)
{
    appendWord(bytes, std::uint16_t(value & 0xFFFF));
    appendWord(bytes, std::uint16_t(value >> 16));
}
