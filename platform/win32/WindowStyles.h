#pragma once
// Window, control and text-drawing flags with the system's values. The models build window requests and
// measuring calls with them; the window layer translates them for its toolkit.

#include "platform/mfc/WinTypes.h"

enum EWindowStyle : DWORD {
    WS_TABSTOP = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_HSCROLL = 0x00100000,
    WS_VSCROLL = 0x00200000,
    WS_BORDER = 0x00800000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000,
    WS_CHILD = 0x40000000,
};

enum EWindowExStyle : DWORD {
    WS_EX_WINDOWEDGE = 0x00000100,
    WS_EX_CLIENTEDGE = 0x00000200,
    WS_EX_RTLREADING = 0x00002000,
};

enum EButtonStyle : DWORD {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_GROUPBOX = 0x7,
    BS_OWNERDRAW = 0xB,
    BS_FLAT = 0x8000,
};

enum EEditStyle : DWORD {
    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_PASSWORD = 0x20,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_READONLY = 0x800,
};

enum EComboBoxStyle : DWORD {
    CBS_DROPDOWN = 0x2,
    CBS_DROPDOWNLIST = 0x3,
    CBS_SORT = 0x100,
};

enum EListBoxStyle : DWORD {
    LBS_NOTIFY = 0x1,
    LBS_SORT = 0x2,
    LBS_OWNERDRAWFIXED = 0x10,
    LBS_HASSTRINGS = 0x40,
    LBS_NOINTEGRALHEIGHT = 0x100,
    LBS_EXTENDEDSEL = 0x800,
};

enum EProgressStyle : DWORD {
    PBS_SMOOTH = 0x1,
};

enum EDrawTextFormat : UINT {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_WORDBREAK = 0x10,
};

// Metrics of the system's standard look, in pixels.
constexpr int kSystemBorderWidth = 1;   // SM_CXBORDER
constexpr int kSystemBorderHeight = 1;  // SM_CYBORDER
constexpr int kSystemEdgeHeight = 2;    // SM_CYEDGE
