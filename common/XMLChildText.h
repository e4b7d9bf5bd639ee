#pragma once
// Reading a record's scalar fields: each field is a child element found by name from the first child, so
// the order of the children in a file does not matter.

#include "platform/mfc/String.h"

class CXMLDocument;

/// Rewinds the child cursor, finds the child by name and gives its text; false (value untouched) when
/// there is none. The child cursor stays on the child found.
bool ReadChildText(CXMLDocument& doc, const char* pszName, CString& strValue);
