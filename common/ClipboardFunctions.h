#pragma once
// Plain text on the clipboard (through the user-interface seam) and the exchange of list objects as XML
// text; and object lists and texts under a format registered by name. A list paste builds objects of
// registered classes only, and data that does not read as an object list changes nothing.

#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CObject;
class CObList;
class IClipboardObjectKind;

enum EClipboardTransfer : int { CLIPBOARD_COPY = 0, CLIPBOARD_PASTE = 1 };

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

/// TRUE when the clipboard holds data of the format registered under the name.
BOOL IsClipboardFormatAvailableByName(const char* pszFormatName);
/// CLIPBOARD_COPY puts the list's binary form on the clipboard under the named format, emptying the clipboard
/// first when asked; CLIPBOARD_PASTE appends the objects stored there to the list. FALSE for another mode, no
/// list, an empty name, a copy of an empty list, a paste without data of the format, a clipboard that cannot
/// be opened, and data that does not read as an object list (the list is then as it was).
[[nodiscard]] BOOL ClipboardTransferObject(int nMode, CObList* pList, const char* pszFormatName, BOOL bEmptyFirst);
/// ClipboardTransferObject with a copy that always empties the clipboard first.
[[nodiscard]] BOOL TransferObjectByClipboard(int nDirection, CObList* pList, const char* pszFormatName);
/// The same for a text: a copy (FALSE for an empty text) empties the clipboard and stores the text with its
/// NUL; a paste appends the stored text to the string, read in pieces of 1024 bytes, each cut at its first
/// NUL.
[[nodiscard]] BOOL ClipboardTransferText(int nMode, CString* pText, const char* pszFormatName);
