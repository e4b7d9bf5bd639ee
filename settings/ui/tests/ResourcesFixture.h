#pragma once
// The sample project opened through the document with the Resources sheet over it, made as ShowModal
// makes it (its pages loaded), so that its pages can be driven through their handlers; boxes, file dialogs
// and the clipboard are answered by the recorder.

#include "common/ui/ManagerListCtrl.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "scripting/ui/tests/TestScriptHost.h"
#include "settings/ui/ResourcesSheet.h"

#include <wx/bookctrl.h>

#include <initializer_list>

class CResourcesFixture : public CSampleProjectFixture {
protected:
    enum EPage : size_t { PAGE_MODULES = 0, PAGE_PRIMER_FILES, PAGE_GLOBAL_FUNCTIONS, PAGE_INCLUDES, PAGE_PLUGINS };

    ~CResourcesFixture() override
    {
        if (m_pSheet)
            m_pSheet->Destroy();
        wxTheApp->ProcessIdle();
    }

    /// The sheet over the opened project, its pages loaded.
    CResourcesSheet& Sheet()
    {
        if (!m_pSheet) {
            m_pSheet = new CResourcesSheet(m_pFrame, Doc(), m_Host);
            m_pSheet->InitDialog();
        }
        return *m_pSheet;
    }
    /// Shows the page as a click on its tab does (the page left first may refuse).
    void ShowPage(EPage nPage) { Sheet().GetBookCtrl()->SetSelection(nPage); }

    template <typename T>
    static T& Control(wxWindow& window, int nId)
    {
        auto* pControl = dynamic_cast<T*>(window.FindWindow(nId));
        EXPECT_NE(pControl, nullptr) << nId;
        return *pControl;
    }
    /// Exactly these rows selected, the last one focused.
    static void SelectRows(CManagerListCtrl& list, std::initializer_list<int> rows)
    {
        list.DeselectAll();
        for (int nRow : rows)
            list.SelectAndFocusRow(nRow);
    }
    static bool IsEnabled(wxWindow& window, int nId) { return window.FindWindow(nId)->IsEnabled(); }

    CTestScriptHost m_Host;
    CResourcesSheet* m_pSheet = nullptr;
};
