#pragma once
// The control factory: a new control of a type number, built with its default constructor. The readers of
// controls and the custom-screen editor create controls this way.

class CTSYCtrlBase;

/// A new control of the type (1 to 8, 10, 11, 12), or null for any other number. The caller owns it.
CTSYCtrlBase* CreateControlByType(int nType);
