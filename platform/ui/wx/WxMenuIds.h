#pragma once
// wx keeps menu ids below 32768, and many command numbers of the programs lie above: their menu items and
// events carry the number shifted down, and the chosen item's id is shifted back up. The programs' own
// numbers (0x8000 to 0x8DFF) move by 0x4000, the framework's (from 0xE000) by 0x8000; all others (window
// ids, wx's own, the quick scripts' 20000 to 20500) are kept as they are both ways.

constexpr int kWxMenuIdOffset = 0x4000;
constexpr int kWxFrameworkMenuIdOffset = 0x8000;
constexpr int kWxLastProgramCommand = 0x8DFF;

constexpr int ToWxMenuId(int nCommand)
{
    if (nCommand >= 0xE000)
        return nCommand - kWxFrameworkMenuIdOffset;
    return nCommand > 0x7FFF && nCommand <= kWxLastProgramCommand ? nCommand - kWxMenuIdOffset : nCommand;
}

constexpr int FromWxMenuId(int nMenuId)
{
    if (nMenuId >= 0xE000 - kWxFrameworkMenuIdOffset && nMenuId <= 0x7FFF)
        return nMenuId + kWxFrameworkMenuIdOffset;
    return nMenuId >= 0x8000 - kWxMenuIdOffset && nMenuId <= kWxLastProgramCommand - kWxMenuIdOffset
        ? nMenuId + kWxMenuIdOffset
        : nMenuId;
}

static_assert(FromWxMenuId(ToWxMenuId(33064)) == 33064 && ToWxMenuId(33064) < 0x8000);
static_assert(FromWxMenuId(ToWxMenuId(57644)) == 57644 && ToWxMenuId(57644) < 0x8000);
static_assert(FromWxMenuId(ToWxMenuId(1328)) == 1328 && FromWxMenuId(ToWxMenuId(20500)) == 20500);
