#pragma once
// An editor buffer held in memory: the text as lines split at CR LF (or a lone LF), with a selection.

#include "scripting/EditorBuffer.h"

#include <string>
#include <vector>

class CTextEditorBuffer : public IEditorBuffer {
public:
    explicit CTextEditorBuffer(const CString& strText = CString());

    /// The lines joined with CR LF.
    CString GetText() const;
    void SetCaret(int nLine, int nColumn);
    SEditorPosition GetCaret() const { return m_SelEnd; }

    int GetLineCount() const override { return static_cast<int>(m_Lines.size()); }
    CString GetLineText(int nLine) const override;
    void GetSelection(SEditorPosition& start, SEditorPosition& end) const override;
    void SetSelection(const SEditorPosition& start, const SEditorPosition& end) override;
    void ReplaceSelection(const CString& strText) override;
    void InsertText(const SEditorPosition& pos, const CString& strText) override;

private:
    size_t ToOffset(const SEditorPosition& pos) const;
    SEditorPosition ToPosition(size_t nOffset) const;
    void SetText(const std::string& text);

    std::vector<std::string> m_Lines;
    SEditorPosition m_SelStart;
    SEditorPosition m_SelEnd;
};
