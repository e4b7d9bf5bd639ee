#pragma once
// The GUI's edge: model texts are code-page bytes, wx texts are Unicode. Every crossing goes through here.

#include "platform/mfc/String.h"

#include <wx/string.h>

wxString ToWx(const CString& str);
/// Characters the code page cannot hold become "?" (Windows' rule).
CString FromWx(const wxString& str);
