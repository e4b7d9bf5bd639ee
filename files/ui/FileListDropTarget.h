#pragma once
// Files and folders dropped on a file list join it. When a dropped folder has sub-folders the list asks
// whether their files come too (Yes), only the folder's own (No), or nothing (Cancel); an answer given
// with "do not ask again" stands for the list's later drops.

#include "platform/mfc/String.h"

#include <wx/dnd.h>

#include <vector>

class CDesignView;

class CFileListDropTarget : public wxFileDropTarget {
public:
    static constexpr const char* kSubfolderQuestion =
        "Do you want to add the files in the sub-folders of the dropped folders as well?";

    explicit CFileListDropTarget(CDesignView& view);

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;
    /// Adds what the paths name to the view's list; the number of files added.
    int AddDropped(const std::vector<CString>& paths);

private:
    /// IDYES, IDNO or IDCANCEL.
    int AskForSubfolders();

    CDesignView& m_View;
    int m_nStandingAnswer = 0;  // 0: ask
};
