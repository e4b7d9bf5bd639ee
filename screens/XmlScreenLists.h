#pragma once
// XML lists of screens: one list element with one "Screen" per screen, each written and read by the screen
// itself. A list owns its screens; a reader empties it first.

#include "platform/base/WinTypes.h"

class CXMLDocument;
class CObList;

/// The named list element with one "Screen" per screen (CTSYScreenBase), each with its language tables.
BOOL XmlWriteScreenList(CXMLDocument& doc, const CObList& list, const char* pszListName);
/// Empties the list, then reads every "Screen" of the named list element: its "Type" gives the kind, the
/// screen factory makes the screen and the screen reads itself. A "Screen" without "Type", of no known
/// kind, or that fails to read is skipped; the result is TRUE all the same.
BOOL XmlReadScreenList(CXMLDocument& doc, CObList& list, const char* pszListName);
