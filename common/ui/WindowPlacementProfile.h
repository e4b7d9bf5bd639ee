#pragma once
// The placement of a top-level window kept in the application profile: a binary entry ("WindowPlacement"
// unless the owner names another) under the owner's section.

#include "common/WindowPlacement.h"
#include "platform/mfc/String.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <vector>

class wxTopLevelWindow;

class CWindowPlacementProfile {
public:
    /// Follows the window's moves and sizes so that a maximised window still saves its normal rectangle.
    explicit CWindowPlacementProfile(wxTopLevelWindow& window, const char* pszEntry = CWindowPlacement::kProfileEntry);
    ~CWindowPlacementProfile();
    CWindowPlacementProfile(const CWindowPlacementProfile&) = delete;
    CWindowPlacementProfile& operator=(const CWindowPlacementProfile&) = delete;

    /// FALSE when nothing (or no record of the right size) is saved under the section; the window is
    /// then left as it is. A rectangle wholly off the work area is brought back onto it.
    [[nodiscard]] BOOL Restore(const CString& strSection);
    void Save(const CString& strSection);
    /// Takes the placement as it is now and writes it when this object goes, so that a window closed
    /// before more work is done leaves the profile's write, with its flush to the disk, until after it.
    void SaveWhenGone(const CString& strSection);

private:
    void OnMoveOrSize(wxEvent& event);
    void WriteTaken();

    wxTopLevelWindow& m_Window;
    const char* m_pszEntry;
    wxRect m_rectNormal;
    CString m_strTakenSection;
    std::vector<BYTE> m_Taken;
};
