#pragma once
// The virtual-key codes the models take from keyboard input (letters and digits are their upper-case
// characters).

#include "platform/base/WinTypes.h"

enum EVirtualKey : UINT {
    VK_TAB = 0x09,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
};
