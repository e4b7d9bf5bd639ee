#include "reports/SetupReporter.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLStringSearchReplace.h"
#include "common/VLTextFile.h"
#include "common/XMLDocument.h"
#include "document/DesignDoc.h"
#include "platform/mfc/Time.h"
#include "platform/ui/OutputPane.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/win32/AtomicFileWriter.h"
#include "platform/win32/FileSystem.h"

#include <vector>

namespace {

// Each building block is open text, the label, middle text, the value and close text; blocks without a
// label show the value only.
struct SItemForm {
    const char* pszOpen;
    bool bLabel;
    const char* pszMiddle;
    const char* pszClose;
};

constexpr std::array<SItemForm, ITEM_KIND_COUNT> kItemForms = {{
    {"<p><b>", true, "</b>  ", "<br>\r\n"},
    {"<b>", true, "</b>  ", "<br>\r\n"},
    {"<b>", true, "</b>  ", "</p>\r\n"},
    {"<p><b>", true, "</b>  ", "</p>\r\n"},
    {"<p>", false, "", "</p>\r\n"},
    {"<h2>", false, "", "</h2>\r\n\r\n"},
    {"<h3>", false, "", "</h3>\r\n\r\n"},
    {"<h4>", false, "", "</h4>\r\n\r\n"},
    {"<b>", true, "</b>\r\n<pre><code>", "</code></pre>\r\n"},
}};

CString Escape(const CString& strText)
{
    return CXMLDocument::EscapeText(strText, 0);
}

}  // namespace

CSetupReporter::CSetupReporter(CDesignDoc& doc) : m_Doc(doc) {}

CSetupReporter::~CSetupReporter()
{
    CloseBusyWindow();
}

CString CSetupReporter::FormatItem(const CString& strLabel, const CString& strValue, int nKind)
{
    if (nKind < 0 || nKind >= ITEM_KIND_COUNT)
        return CString();
    const SItemForm& form = kItemForms[static_cast<size_t>(nKind)];
    CString strItem = form.pszOpen;
    if (form.bLabel)
        strItem += Escape(strLabel);
    strItem += form.pszMiddle;
    strItem += Escape(strValue);
    strItem += form.pszClose;
    return strItem;
}

CString CSetupReporter::LineBreaksToHtml(const CString& strText)
{
    CVLStringSearchReplace replacer;
    return replacer.ReplaceAll(strText, "/r/n", "<br>", TRUE);
}

void CSetupReporter::Add(const CString& strLabel, const CString& strValue, int nKind)
{
    m_strText += FormatItem(strLabel, strValue, nKind);
}

void CSetupReporter::FlushText()
{
    if (m_strText.IsEmpty())
        return;
    m_Buffer.Write(m_strText.GetString(), static_cast<UINT>(m_strText.GetLength()));
    m_strText.Empty();
}

void CSetupReporter::LogToOutput(const CString& strText)
{
    if (m_pOutput)
        m_pOutput->AppendLine(strText, false);
}

bool CSetupReporter::IsCancelled()
{
    if (m_bBusyOpen)
        m_pBusy->PumpMessages();
    return m_nCancel != 0;
}

void CSetupReporter::CloseBusyWindow()
{
    if (!m_bBusyOpen)
        return;
    m_pBusy->Close();
    m_bBusyOpen = false;
}

int CSetupReporter::GenerateReport()
{
    if (m_pBusy) {
        m_pBusy->Open(&m_nCancel);
        m_bBusyOpen = true;
        m_pBusy->SetStatusText("Creating report...");  // stays for the whole run; progress goes to the pane
    }
    int nResult = RunSections();
    if (m_nCancel) {
        LogToOutput("Report generation cancelled.");
        nResult = 0;
    }
    CloseBusyWindow();
    return nResult;
}

int CSetupReporter::RunSections()
{
    struct SSection {
        int nSwitch;
        SectionWriter pfnWrite;
    };
    static constexpr std::array<SSection, 9> kSections = {{
        {REPORT_FILES, &CSetupReporter::WriteFiles},
        {REPORT_SESSION_VARIABLES, &CSetupReporter::WriteSessionVariables},
        {REPORT_SCREENS, &CSetupReporter::WriteScreens},
        {REPORT_ACTIONS, &CSetupReporter::WriteActions},
        {REPORT_PACKAGES, &CSetupReporter::WritePackages},
        {REPORT_LANGUAGES, &CSetupReporter::WriteLanguages},
        {REPORT_UNINSTALL_SETTINGS, &CSetupReporter::WriteUninstallSettings},
        {REPORT_RESOURCES, &CSetupReporter::WriteResources},
        {REPORT_BUILD_CONFIGURATIONS, &CSetupReporter::WriteBuildConfigurations},
    }};
    if (!Initialize() || IsCancelled())
        return 0;
    WriteHeader();
    FlushText();
    for (const SSection& section : kSections) {
        if (IsCancelled())
            return 0;
        const int nResult = m_Switches[static_cast<size_t>(section.nSwitch)] ? (this->*section.pfnWrite)() : 1;
        FlushText();
        if (!nResult)
            return 0;
    }
    if (IsCancelled())
        return 0;
    return WriteReportFile();
}

int CSetupReporter::Initialize()
{
    const CString strFolder = TrimTrailingSeparators(GetFolderPart(m_strReportPath));
    if (!strFolder.IsEmpty())
        (void)CreateDirectoryTree(strFolder);  // a folder that cannot be made shows up as a file that cannot be written
    LogToOutput("Initializing project report...");
    return 1;
}

int CSetupReporter::WriteHeader()
{
    LogToOutput("Generating report header...");
    m_strText += "<html><head>\r\n";
    m_strText.AppendFormat("<title>Tessaly %s Project Report</title>\r\n", kVersionText);
    CVLTextFile styleSheet;
    if (styleSheet.LoadFile(FindPathNoCase(TrimTrailingSeparators(m_Doc.m_strProgramFolder), kStyleSheet)) == 0)
        m_strText += styleSheet.GetText();
    m_strText += "</head>\r\n";
    m_strText.AppendFormat("<h1>Tessaly %s Project Report</h1>\r\n\r\n", kVersionText);

    const CProjectData& project = m_Doc.m_Parts.m_ProjectData;
    const CString& strPath = m_Doc.GetPathName();
    Add("", "Report Details", ITEM_HEADING);
    Add("Report Date:", CTime::GetCurrentTime().Format(kDateFormat), ITEM_FIRST_LINE);
    Add("Tessaly build:",
        project.m_ProjFileSavedVer.IsEmpty() ? project.m_ProjFileCreatedVer : project.m_ProjFileSavedVer, ITEM_LINE);
    Add("Project filename:", strPath.IsEmpty() ? CString("Unsaved project") : strPath, ITEM_LINE);
    Add("Project title:", project.m_ProjFileDesc, ITEM_LINE);
    Add("Company:", project.m_ProjFileCompany, ITEM_LINE);
    Add("Author:", project.m_ProjFileAuthor, ITEM_LINE);
    WriteFileTimes();
    CString strCount;
    strCount.Format("%i", static_cast<int>(m_Doc.m_Parts.m_ArchiveFiles.GetCount()));
    Add("Total archive files:", strCount, ITEM_LINE);
    strCount.Format("%i", static_cast<int>(m_Doc.m_Parts.m_ExternalFiles.GetCount()));
    Add("Total external files:", strCount, ITEM_LINE);
    strCount.Format("%i", static_cast<int>(project.m_PrimerFiles.GetCount()));
    Add("Total primer files:", strCount, ITEM_LINE);
    return 1;
}

void CSetupReporter::WriteFileTimes()
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    const CString& strPath = m_Doc.GetPathName();
    if (strPath.IsEmpty() || !GetFileAttributesExA(strPath, &data)) {
        for (const char* pszLabel : {"Created:", "Modified:", "Accessed:"})
            Add(pszLabel, "Unknown", ITEM_LINE);
        return;
    }
    Add("Created:", CTime(data.ftCreationTime).Format(kFileTimeFormat), ITEM_LINE);
    Add("Modified:", CTime(data.ftLastWriteTime).Format(kFileTimeFormat), ITEM_LINE);
    Add("Accessed:", CTime(data.ftLastAccessTime).Format(kFileTimeFormat), ITEM_LINE);
}

int CSetupReporter::WriteReportFile()
{
    m_strText += "</html>";
    FlushText();
    // Through a temporary file renamed into place: a failed write keeps whatever file was there.
    CAtomicFileWriter writer(m_strReportPath);
    const bool bOpen = writer.Open();
    CString strLine;
    strLine.Format("Writing project report file:   %s", m_strReportPath.GetString());
    LogToOutput(strLine);
    if (!bOpen || !CopyBufferTo(writer) || !writer.Commit()) {
        writer.Discard();
        strLine.Format("Error writing project report file: %s", m_strReportPath.GetString());
        LogToOutput(strLine);
        return 0;
    }
    m_Buffer.Close();
    LogToOutput("Project report generated successfully.");
    return 1;
}

bool CSetupReporter::CopyBufferTo(CAtomicFileWriter& writer)
{
    std::vector<BYTE> chunk(kWriteChunkBytes);
    m_Buffer.Seek(0, CFile::begin);
    for (UINT nRead; (nRead = m_Buffer.Read(chunk.data(), kWriteChunkBytes)) != 0;)
        if (!writer.Write(chunk.data(), nRead))
            return false;
    return true;
}
