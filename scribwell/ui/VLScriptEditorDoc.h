#pragma once
// One open Lua script. Its text lives in its view's script window, which reads the file when it opens and
// writes it when it is saved. The title carries a trailing "*" exactly while the document is modified.

#include "platform/mfc/String.h"

#include <wx/docview.h>

class CVLCodeEditorView;

class CVLScriptEditorDoc : public wxDocument {
    wxDECLARE_DYNAMIC_CLASS(CVLScriptEditorDoc);

public:
    static constexpr const char* kSaveFailedText = "Failed to save file:\r\n\r\n";
    static constexpr const char* kOpenFailedText = "Failed to open file:\r\n\r\n";
    static constexpr const char* kSavePromptFormat = "Save changes to %s?";

    /// The "*" marker follows the flag; nothing happens when the flag already has the value.
    void Modify(bool bModified) override;
    /// Asks whether to save a modified document: Yes saves, No drops the changes, Cancel stops closing.
    bool OnSaveModified() override;
    /// Asks for a name (the title without its marker proposed) and saves there.
    bool SaveAs() override;

    /// Adds or drops the trailing "*" of the title; with bApply the frames show the new title.
    void UpdateTitleMarker(bool bMarked, bool bApply);
    /// The title without the marker.
    CString GetPlainTitle() const;
    CVLCodeEditorView* GetEditorView() const;

protected:
    bool DoOpenDocument(const wxString& strFile) override;
    bool DoSaveDocument(const wxString& strFile) override;

private:
    void UpdateAllViewsTitle();
};
