#pragma once
// The sample project opened with a Custom screen added to it, in English and German, and the pieces the
// editor's window tests share: the window's events sent as the toolkit sends them, the pending events
// run, and the mouse moved and pressed for real.

#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "screens/TSYScreenCustom.h"

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

class CScreenEditorFixture : public CSampleProjectFixture {
protected:
    static constexpr int kEnglish = 9;
    static constexpr int kGerman = 7;

    CScreenEditorFixture()
    {
        OpenSample();
        m_pScreen = new CTSYScreenCustom;
        m_pScreen->m_Name = "Layout";
        m_pScreen->SyncLanguages(Doc().m_Parts.m_Languages);
        for (auto* pTable : ObjectsOf<CTSYLanguageFile>(m_pScreen->GetLanguageFiles()))
            m_pScreen->SetDefaultMessages(*pTable);
        Doc().m_Parts.m_BeforeScreens.AddTail(m_pScreen);
        SelectProjectLanguage(kEnglish);
    }

    /// The project's language of that primary id becomes the current one.
    void SelectProjectLanguage(int nPrimary)
    {
        for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(Doc().m_Parts.m_Languages)) {
            if (pLanguage->m_Primary == nPrimary)
                Doc().m_CurrentLanguage = *pLanguage;
        }
    }
    CTSYLanguageFile* Table(int nPrimary) const
    {
        return m_pScreen->GetLanguageManager().FindLanguageFile(nPrimary, CByteArray());
    }

    static void RunPending(int nRounds = 5) { RunPendingRounds(nRounds); }

    /// A mouse event of the type at the window point, handled now.
    static void SendMouse(wxWindow& window, wxEventType type, const wxPoint& point, bool bControl = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetControlDown(bControl);
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }
    static void SendKey(wxWindow& window, int nKeyCode, bool bShift = false, bool bControl = false)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = nKeyCode;
        event.m_shiftDown = bShift;
        event.m_controlDown = bControl;
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }

    /// The real mouse: moved onto the window point, pressed, moved in steps and released there. A press
    /// soon after the last release would make a double click: the double-click time passes first.
    static void RealDrag(wxWindow& window, const wxPoint& from, const wxPoint& to)
    {
        wxMilliSleep(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
        wxUIActionSimulator mouse;
        mouse.MouseMove(window.ClientToScreen(from));
        Settle();
        mouse.MouseDown();
        Settle();
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) {
            mouse.MouseMove(window.ClientToScreen(from + (to - from) * i / kSteps));
            Settle();
        }
        mouse.MouseUp();
        Settle();
    }
    static void RealClick(wxWindow& window, const wxPoint& at) { RealDrag(window, at, at); }
    static void Settle()
    {
        YieldTurns(10, 2);
        wxTheApp->ProcessPendingEvents();
    }

    CTSYScreenCustom* m_pScreen = nullptr;  // the document's
};
