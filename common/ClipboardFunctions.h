#pragma once
// Plain text on the clipboard (through the user-interface seam) and the exchange of list objects as XML
// text. A paste reads nothing but XML text of the expected format: no binary data from another program
// is ever deserialised.

#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CObject;
class IClipboardObjectKind;

/// The largest prefix GetClipboardTextPrefix hands out.
constexpr int kMaxClipboardPrefix = 1024;
/// How much of the clipboard text a paste test looks at for the format's start tag.
constexpr int kClipboardTagWindow = 72;

/// Replaces the clipboard's contents by the text; false when the clipboard could not take it.
bool CopyTextToClipboard(const CString& strText);
/// The clipboard text up to its first NUL; empty when there is none.
CString GetClipboardText();
/// The first nCount bytes of the clipboard text (fewer when it is shorter), cut at the first NUL; empty for
/// a count above kMaxClipboardPrefix or below 0, or when there is no text.
CString GetClipboardTextPrefix(int nCount);
/// TRUE when "<" + name + ">" occurs in the first kClipboardTagWindow bytes of the clipboard text, both
/// compared in upper case.
BOOL ClipboardTextHasTag(const char* pszFormatName);

/// The XML text of the objects under the kind's root element, in the given order; empty when no object's
/// writer wrote anything.
CString BuildClipboardText(const IClipboardObjectKind& kind, const std::vector<const CObject*>& objects);
/// The objects of the text, in document order; a child its reader rejects is skipped. False (nothing read)
/// when the text is not well formed or has no root of the kind's format.
bool ReadClipboardText(const IClipboardObjectKind& kind, const CString& strText,
                       std::vector<std::unique_ptr<CObject>>& objects);
/// Puts the objects' XML text on the clipboard; false, with the clipboard untouched, when none was written.
bool CopyObjectsToClipboard(const IClipboardObjectKind& kind, const std::vector<const CObject*>& objects);
/// Reads the clipboard's objects when its text carries the kind's start tag; false (nothing read)
/// otherwise.
bool PasteObjectsFromClipboard(const IClipboardObjectKind& kind, std::vector<std::unique_ptr<CObject>>& objects);
