/*
 * Gives the ported code integer types of known width and helpers that pack and unpack colours,
 * words and bytes. LONG, ULONG and DWORD stay at 32 bits even where the platform's long has 64,
 * while LPARAM, WPARAM and the _PTR types follow the pointer size. The helpers shift values
 * instead of reinterpreting memory, so their results do not depend on byte order.
 */
#pragma once
// The Windows integer types and small value helpers that the ported code is written against.

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using BOOL = int;
using WCHAR = char16_t;
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;
using COLORREF = DWORD;
using POSITION = void*;

// Some toolkit headers define these as macros; the values agree.
#ifndef TRUE
constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
constexpr BOOL FALSE = 0;
#endif

constexpr DWORD MAX_PATH = 260;

// 100-nanosecond intervals since 1601-01-01 UTC.
struct FILETIME {
    // The full count is dwHighDateTime * 2^32 + dwLowDateTime; widen the high half to 64 bits
    // before shifting it.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Red sits in the lowest byte: RGB(0x11, 0x22, 0x33) is 0x332211, and the top byte stays 0.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

constexpr WORD LOWORD(DWORD v)
{
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD v)
{
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD v)
{
    return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(WORD v)
{
    return static_cast<BYTE>((v >> 8) & 0xFF);
}
// MAKELONG(0x5678, 0x1234) is 0x12345678. The low word comes first in the arguments, and LOWORD
// and HIWORD take the value apart again.
constexpr DWORD MAKELONG(WORD lo, WORD hi)
{
    return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
constexpr WORD MAKEWORD(BYTE lo, BYTE hi)
{
    return static_cast<WORD>(lo | (hi << 8));
}
