#pragma once
// What the settings sheets' tests share: a new project, the sheet under test shown at a place of its own
// so its picture can be taken, and the events a user's clicks send.

#include "document/tests/DesignDocFixture.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "settings/ui/SettingsPage.h"
#include "settings/ui/SettingsSheet.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

class CSettingsSheetFixture : public CDesignDocFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Doc().OnNewDocument()); }
    void TearDown() override { wxTheApp->ProcessIdle(); }

    /// The control of the page, of the type expected.
    template <typename T>
    static T& Control(wxWindow& page, int nId)
    {
        auto* pControl = dynamic_cast<T*>(page.FindWindow(nId));
        EXPECT_NE(pControl, nullptr) << nId;
        return *pControl;
    }
    static bool Enabled(wxWindow& page, int nId)
    {
        wxWindow* pWindow = page.FindWindow(nId);
        EXPECT_NE(pWindow, nullptr) << nId;
        return pWindow && pWindow->IsEnabled();
    }
    /// Sets a check box or radio button and sends its click.
    static void Click(wxWindow& page, int nId, bool bValue = true)
    {
        wxWindow* pWindow = page.FindWindow(nId);
        ASSERT_NE(pWindow, nullptr) << nId;
        wxEventType type = wxEVT_BUTTON;
        if (auto* pCheck = dynamic_cast<wxCheckBox*>(pWindow)) {
            pCheck->SetValue(bValue);
            type = wxEVT_CHECKBOX;
        } else if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWindow)) {
            pRadio->SetValue(true);
            type = wxEVT_RADIOBUTTON;
        }
        wxCommandEvent event(type, nId);
        event.SetEventObject(pWindow);
        event.SetInt(bValue ? 1 : 0);
        pWindow->ProcessWindowEvent(event);
    }
    static void Type(wxWindow& page, int nId, const char* pszText)
    {
        Control<wxTextCtrl>(page, nId).ChangeValue(pszText);
    }
    /// OK as the sheet's button does it: false when a page kept the sheet open.
    static bool PressOK(CSettingsSheet& sheet) { return sheet.Validate() && sheet.TransferDataFromWindow(); }

    /// Shows each page in turn and saves its picture as <prefix>_<n>.png.
    static void SavePictures(CSettingsSheet& sheet, const std::string& strPrefix)
    {
        std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
        sheet.SetPosition(wxPoint(40, 40));
        sheet.Show();
        for (size_t i = 0; i < sheet.GetSettingsPageCount(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(sheet.SelectPage(i));
            const wxString strPath =
                wxString::Format("%s/screenshots/%s_%zu.png", TESSALY_BINARY_DIR, strPrefix, i + 1);
            EXPECT_TRUE(SaveWindowSnapshot(sheet, strPath));
        }
        sheet.Hide();
    }
};
