#pragma once
// Windows' virtual-key codes, as hot-key records and key notifications carry them. Letters and digits are
// their upper-case ASCII codes ('A' is 0x41, '0' is 0x30).

#include "platform/base/WinTypes.h"

enum EVirtualKey : UINT {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F7 = 0x76,
    VK_F12 = 0x7B,
};

/// The modifier bits of hot-key records.
enum EHotKeyModifier : BYTE {
    HOTKEYF_SHIFT = 0x01,
    HOTKEYF_CONTROL = 0x02,
    HOTKEYF_ALT = 0x04,
};
