#pragma once
// The toolkit keeps menu ids below 32768, and the programs' command numbers lie above: a menu item of a
// command carries the number shifted down by a fixed amount, and the chosen item's id shifted back up.
// Numbers below 0x4000 (window ids, the toolkit's own) are kept as they are.

constexpr int kMenuCommandIdOffset = 0x4000;

constexpr int MenuIdOfCommand(int nCommand)
{
    return nCommand > 0x7FFF ? nCommand - kMenuCommandIdOffset : nCommand;
}

constexpr int CommandOfMenuId(int nMenuId)
{
    return nMenuId > 0x7FFF - kMenuCommandIdOffset ? nMenuId + kMenuCommandIdOffset : nMenuId;
}

static_assert(CommandOfMenuId(MenuIdOfCommand(33064)) == 33064 && MenuIdOfCommand(33064) < 0x8000);
static_assert(CommandOfMenuId(MenuIdOfCommand(1328)) == 1328);
