#pragma once
// Reading steps shared by the action template readers.

class CXMLDocument;

/// Enters the element of that name at the child cursor, or stays when the current element has the name.
/// False when neither; bEntered tells the caller whether to leave it again.
[[nodiscard]] bool EnterOrStayInElement(CXMLDocument& doc, const char* pszName, bool& bEntered);
