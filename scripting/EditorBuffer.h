#pragma once
// The text of a script editor as the action and completion logic sees it: lines of single-byte text, a
// selection and the two edits they make. The editor window implements it over its control; tests use
// CTextEditorBuffer.

#include "platform/mfc/String.h"

struct SEditorPosition {
    int m_nLine = 0;
    int m_nColumn = 0;
    bool operator==(const SEditorPosition&) const = default;
};

class IEditorBuffer {
public:
    virtual ~IEditorBuffer() = default;

    virtual int GetLineCount() const = 0;
    /// The line's text without its line break; "" outside the text.
    virtual CString GetLineText(int nLine) const = 0;
    /// The caret is the end of the selection.
    virtual void GetSelection(SEditorPosition& start, SEditorPosition& end) const = 0;
    virtual void SetSelection(const SEditorPosition& start, const SEditorPosition& end) = 0;
    /// Replaces the selected text; the caret goes right after the new text.
    virtual void ReplaceSelection(const CString& strText) = 0;
    /// Inserts text (which may hold CR LF line breaks) at a position; the selection is not replaced.
    virtual void InsertText(const SEditorPosition& pos, const CString& strText) = 0;
};
