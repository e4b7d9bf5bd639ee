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
/// A screen's "Type", its kind, as the unsigned number the screen factory takes.
BOOL XmlWriteScreenKind(CXMLDocument& doc, UINT nKind);
/// The "Type" of the screen element the cursor is in; FALSE when it has none.
BOOL XmlReadScreenKind(CXMLDocument& doc, UINT& nKind);
