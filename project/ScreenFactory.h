#pragma once
// The one factory of screens by kind number (100 to 170 in steps of 5), used by every reader of screens.

#include "platform/mfc/WinTypes.h"

class CTSYScreenBase;

/// A new screen of the kind's class with its constructor's defaults, owned by the caller; null for a number
/// that is no kind, and for a kind whose class is not part of the program.
CTSYScreenBase* CreateScreenByType(UINT nKind);
