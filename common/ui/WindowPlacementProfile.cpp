/*
 * Keeps a window's show state and normal rectangle as one binary profile entry. Move and size
 * events keep m_rectNormal current; SaveWhenGone turns the window's state into bytes in m_Taken,
 * and WriteTaken, run by Save or by the destructor, hands them to the profile. The window must
 * outlive this object, whose destructor still unbinds its handlers from it.
 */
#include "common/ui/WindowPlacementProfile.h"

#include "shell/AppProfile.h"

#include <wx/display.h>
#include <wx/toplevel.h>

namespace {

CRect ToCRect(const wxRect& rect)
{
    // wxRect's right and bottom are the last pixels inside, CRect's lie one past them: left 10 and
    // width 5 give GetRight() 14 and a CRect right of 15.
    return CRect(rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1);
}

wxRect ToWxRect(const CRect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

CWindowPlacementProfile::CWindowPlacementProfile(wxTopLevelWindow& window, const char* pszEntry)
    : m_Window(window),
      m_pszEntry(pszEntry),
      m_rectNormal(window.GetRect())
{
    m_Window.Bind(wxEVT_MOVE, &CWindowPlacementProfile::OnMoveOrSize, this);
    m_Window.Bind(wxEVT_SIZE, &CWindowPlacementProfile::OnMoveOrSize, this);
}

CWindowPlacementProfile::~CWindowPlacementProfile()
{
    WriteTaken();
    m_Window.Unbind(wxEVT_MOVE, &CWindowPlacementProfile::OnMoveOrSize, this);
    m_Window.Unbind(wxEVT_SIZE, &CWindowPlacementProfile::OnMoveOrSize, this);
}

void CWindowPlacementProfile::OnMoveOrSize(wxEvent& event)
{
    // A maximised or minimised window's rectangle is not the one to return to, so the last normal
    // one stays.
    if (!m_Window.IsMaximized() && !m_Window.IsIconized())
        m_rectNormal = m_Window.GetRect();
    event.Skip();
}

BOOL CWindowPlacementProfile::Restore(const CString& strSection)
{
    std::vector<BYTE> data;
    CWindowPlacement placement;
    if (!GetAppProfile().GetProfileBinary(strSection.GetString(), m_pszEntry, data) || !placement.FromBytes(data))
        return FALSE;
    // A window on no display takes the work area of display 0.
    const int nDisplay = wxDisplay::GetFromWindow(&m_Window);
    const wxRect work = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : static_cast<unsigned>(nDisplay)).GetClientArea();
    // Set before Maximize(), so that a save while maximised still has this rectangle. A placement
    // saved as minimised comes back as a normal window.
    m_rectNormal = ToWxRect(CWindowPlacement::KeepOnScreen(placement.m_rcNormalPosition, ToCRect(work)));
    m_Window.SetSize(m_rectNormal);
    if (placement.m_nShowCmd == CWindowPlacement::SHOW_MAXIMIZED)
        m_Window.Maximize();
    return TRUE;
}

void CWindowPlacementProfile::Save(const CString& strSection)
{
    SaveWhenGone(strSection);
    WriteTaken();
}

void CWindowPlacementProfile::SaveWhenGone(const CString& strSection)
{
    CWindowPlacement placement;
    placement.m_nShowCmd = m_Window.IsMaximized() ? CWindowPlacement::SHOW_MAXIMIZED
        : m_Window.IsIconized()                   ? CWindowPlacement::SHOW_MINIMIZED
                                                  : CWindowPlacement::SHOW_NORMAL;
    const wxRect rect = placement.m_nShowCmd == CWindowPlacement::SHOW_NORMAL ? m_Window.GetRect() : m_rectNormal;
    placement.m_rcNormalPosition = ToCRect(rect);
    m_strTakenSection = strSection;
    m_Taken = placement.ToBytes();
}

void CWindowPlacementProfile::WriteTaken()
{
    if (m_Taken.empty())
        return;
    // A profile that cannot be written loses only the placement; the window closes as asked.
    (void)GetAppProfile().WriteProfileBinary(m_strTakenSection.GetString(), m_pszEntry, m_Taken);
    // Emptied so that the destructor does not write again after Save.
    m_Taken.clear();
}
