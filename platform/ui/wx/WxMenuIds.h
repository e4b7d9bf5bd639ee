#pragma once
// wx keeps menu ids below 32768, and many command numbers of the programs lie above: their menu items and
// events carry the number shifted down by a fixed amount, and the chosen item's id is shifted back up.
// Numbers below 0x4000 (window ids, wx's own) are kept as they are both ways.

constexpr int kWxMenuIdOffset = 0x4000;

constexpr int ToWxMenuId(int nCommand)
{
    return nCommand > 0x7FFF ? nCommand - kWxMenuIdOffset : nCommand;
}

constexpr int FromWxMenuId(int nMenuId)
{
    return nMenuId > 0x7FFF - kWxMenuIdOffset ? nMenuId + kWxMenuIdOffset : nMenuId;
}

static_assert(FromWxMenuId(ToWxMenuId(33064)) == 33064 && ToWxMenuId(33064) < 0x8000);
static_assert(FromWxMenuId(ToWxMenuId(1328)) == 1328);
