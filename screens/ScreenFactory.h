#pragma once
// The screen factory: a new screen of a kind number, built with its default constructor. Every reader of
// screens creates the screen this way before the screen reads itself.

#include "platform/base/WinTypes.h"

class CTSYScreenBase;

/// A new screen of the kind (100 to 170 in steps of 5), or null for any other number. The caller owns it.
CTSYScreenBase* CreateScreenByType(UINT nKind);
