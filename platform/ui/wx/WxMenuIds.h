#pragma once
// wx keeps menu ids below 32768, and many command numbers of the programs lie above: their menu items and
// events carry the number shifted down by a fixed amount.

constexpr int kWxMenuIdOffset = 0x4000;

constexpr int ToWxMenuId(int nCommand)
{
    return nCommand > 0x7FFF ? nCommand - kWxMenuIdOffset : nCommand;
}

/// The command of a menu id made by ToWxMenuId from a number above 32767.
constexpr int FromWxMenuId(int nMenuId)
{
    return nMenuId + kWxMenuIdOffset;
}
