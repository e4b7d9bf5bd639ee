#pragma once
// Texts of screens and controls: session variables expanded through the current document.

#include "platform/mfc/String.h"

/// A copy of the text with the current document's session variables expanded (unchanged without one).
CString ExpandScreenText(const CString& strText);
/// The same expansion, for control texts.
CString ExpandCtrlText(const CString& strText);
