#pragma once
// The programs' command numbers as wx ids. wx takes window ids below 0x7FFF only: a command's wx id is its
// number shifted down by a fixed amount, clear of wx's own ids.

constexpr int kWxCommandShift = 26000;
constexpr int ToWxId(int nCommand)
{
    return nCommand - kWxCommandShift;
}
constexpr int FromWxId(int nWxId)
{
    return nWxId + kWxCommandShift;
}
