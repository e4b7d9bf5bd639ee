#pragma once
// The GDI logical font description and the constants of font creation and the font dialog, with Windows'
// field order and values (font descriptions travel between the model and the ui layer in this form).

#include "platform/base/WinTypes.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
using LOGFONTA = LOGFONT;

// Output qualities.
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;

constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_EMBEDDED = 0x80;
constexpr BYTE ANSI_CHARSET = 0;

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// The system's font smoothing types.
constexpr UINT FE_FONTSMOOTHINGSTANDARD = 1;
constexpr UINT FE_FONTSMOOTHINGCLEARTYPE = 2;

// Font dialog flags.
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_TTONLY = 0x00040000;

// Check box states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
