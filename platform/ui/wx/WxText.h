#pragma once
// The GUI's edge: model texts are code-page bytes, wx texts are Unicode. Every crossing goes through here.

#include "platform/mfc/String.h"

#include <wx/string.h>

#include <vector>

wxString ToWx(const CString& str);
/// Characters the code page cannot hold become "?" (Windows' rule).
CString FromWx(const wxString& str);
/// What FromWx would turn into "?" (or another character): each character once, in order.
std::vector<char32_t> UnheldCharacters(const wxString& str);
