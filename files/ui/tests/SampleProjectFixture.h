#pragma once
// The sample project filled in as the demo script does, over a copy of its files in the test's own tree,
// opened through the document; a frame to put windows in.

#include "document/tests/DesignDocFixture.h"
#include "platform/ui/wx/tests/support/WholeFile.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <filesystem>

class CSampleProjectFixture : public CDesignDocFixture {
protected:
    static constexpr const char* kExternalFile =
        "<ExternalFiles>\r\n<FileData>\r\n<FldRef>0</FldRef>\r\n<FullName>@SAMPLE_DIR@/License.txt</FullName>\r\n"
        "<FileName>License.txt</FileName>\r\n<RTSource>%SourceFolder%\\Legal</RTSource>\r\n"
        "<Dest>%AppFolder%\\Legal</Dest>\r\n</FileData>\r\n</ExternalFiles>";

    CSampleProjectFixture()
    {
        m_Tree.MakeFolder("sample");
        std::filesystem::copy(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "../examples/sample/files",
                              m_Tree.Native("sample/files"), std::filesystem::copy_options::recursive);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "file lists", wxDefaultPosition, wxSize(900, 400));
    }
    ~CSampleProjectFixture() override
    {
        // The views go before the document they are registered with.
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    /// The sample's files folder in the test's tree.
    CString SampleDir() const { return m_Tree.Path("sample/files"); }

    /// Writes the filled-in sample (with one external file when asked) and opens it.
    CDesignDoc& OpenSample(bool bWithExternalFile = true)
    {
        std::string strProject =
            ReadWholeFile(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "../examples/sample/Sample.ty8.in");
        if (bWithExternalFile)
            Replace(strProject, "<ExternalFiles/>", kExternalFile);
        Replace(strProject, "@SAMPLE_DIR@", SampleDir().GetString());
        Replace(strProject, "@OUTPUT_DIR@", m_Tree.MakeFolder("out").GetString());
        m_strProject = m_Tree.Write("Sample.ty8", strProject);
        EXPECT_TRUE(Doc().OnOpenDocument(m_strProject));
        return Doc();
    }

    static void Replace(std::string& strText, const std::string& strFrom, const std::string& strTo)
    {
        for (size_t n = strText.find(strFrom); n != std::string::npos; n = strText.find(strFrom, n + strTo.size()))
            strText.replace(n, strFrom.size(), strTo);
    }

    wxFrame* m_pFrame = nullptr;
    CString m_strProject;
};
