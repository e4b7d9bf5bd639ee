#include "files/ui/InsertFileReferenceDlg.h"

#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/ui/wx/WxText.h"

#include <wx/listbox.h>

#include <gtest/gtest.h>

namespace {

std::vector<CString> Offered(const CInsertFileReferenceDlg& dlg)
{
    std::vector<CString> files;
    for (unsigned n = 0; n < dlg.GetFileList()->GetCount(); ++n)
        files.push_back(FromWx(dlg.GetFileList()->GetString(n)));
    return files;
}

using InsertFileReferenceDlgTest = CSampleProjectFixture;

}  // namespace

TEST_F(InsertFileReferenceDlgTest, OffersTheProjectsFilesThatMatchTheMasksByTheirInstalledPaths)
{
    OpenSample();
    struct {
        const char* pszMasks;
        std::vector<CString> files;
    } const rows[] = {
        {"*.ini|*.html", {"%AppFolder%\\bin\\settings.ini", "%AppFolder%\\Docs\\guide.html"}},
        {"",
         {"%AppFolder%\\ReadMe.txt", "%AppFolder%\\License.txt", "%AppFolder%\\bin\\tool.dat",
          "%AppFolder%\\bin\\settings.ini", "%AppFolder%\\Docs\\guide.html", "%AppFolder%\\Legal\\License.txt"}},
        {"*.exe", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMasks);
        CInsertFileReferenceDlg dlg(m_pFrame, Doc(), row.pszMasks);
        EXPECT_EQ(Offered(dlg), row.files);
    }
}

TEST_F(InsertFileReferenceDlgTest, OKNeedsAChosenFile)
{
    OpenSample();
    CInsertFileReferenceDlg dlg(m_pFrame, Doc(), "*.dat");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Select a file then click OK");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Notice");

    dlg.GetFileList()->SetSelection(0);
    dlg.CallAfter([&dlg] {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dlg.ProcessWindowEvent(ok);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetChosenReference(), "%AppFolder%\\bin\\tool.dat");
}

TEST(InsertFileReferenceDlgReferenceTest, TheDestinationAndTheNameMakeOnePath)
{
    EXPECT_EQ(CInsertFileReferenceDlg::GetReference("%AppFolder%\\bin\\", "a.dll"), "%AppFolder%\\bin\\a.dll");
    EXPECT_EQ(CInsertFileReferenceDlg::GetReference("%AppFolder%", "a.dll"), "%AppFolder%\\a.dll");
    EXPECT_EQ(CInsertFileReferenceDlg::GetReference("", "a.dll"), "a.dll");
}
