/*
 * Drives CProjectImportManager over a temporary folder of importer descriptors, from listing the
 * importers to a finished or failed conversion. The fixture loads one importer, for "old" files,
 * and a test adds descriptors or puts a convert function under the path of that library.
 * ImportLines then queues the answer of the save dialog, runs the import and hands back the lines
 * kept by the recording frame. Output is compared line by line, so order and wording both count.
 */
#include "reports/ProjectImportManager.h"

#include "document/tests/DesignDocFixture.h"
#include "reports/ImporterInfo.h"
#include "reports/ImporterLibraryLoader.h"
#include "reports/ProjectImportFrame.h"
#include "reports/ProjectImporterInterface.h"
#include "scripting/tests/RecordingBusyDialog.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

class CRecordingFrame : public IProjectImportFrame {
public:
    void ShowAndClearOutput() override
    {
        // The count tells an output that was never shown from one shown and left empty. Clearing
        // lets a test import several times and see just the lines of the last run.
        ++m_nShown;
        m_Lines.clear();
    }
    void AppendOutputLine(const CString& strText) override { m_Lines.push_back(strText); }
    IWorkingWithCancel* OpenBusyDialog(int* pnCancel, const CString& strStatus) override
    {
        m_Dialog.m_pnCancel = pnCancel;
        m_Dialog.SetStatusText(strStatus);
        m_bOpen = true;
        return &m_Dialog;
    }
    void CloseBusyDialog() override { m_bOpen = false; }

    std::vector<CString> m_Lines;
    CRecordingBusyDialog m_Dialog;
    int m_nShown = 0;
    bool m_bOpen = false;
};

// Libraries by path; a library with an empty function lacks the export.
class CFakeLoader : public IImporterLibraryLoader {
public:
    class CLibrary : public IImporterLibrary {
    public:
        explicit CLibrary(ImporterConvertFn fn) : m_fn(std::move(fn)) {}
        ImporterConvertFn FindConvertFile() override { return m_fn; }
        ImporterConvertFn m_fn;
    };

    // Registers itself for the lifetime of the fixture; the destructor withdraws the pointer, so
    // it cannot dangle into a later test.
    CFakeLoader() { SetImporterLibraryLoader(this); }
    ~CFakeLoader() override { SetImporterLibraryLoader(nullptr); }
    std::unique_ptr<IImporterLibrary> Load(const CString& strPath, CString& strReason) override
    {
        // The key has to match the requested path exactly, so tests use DllPath(). The reason
        // given on a miss appears as its own output line after "Could not load DLL".
        const auto it = m_Libraries.find(strPath.Str());
        if (it == m_Libraries.end()) {
            strReason = "not a library";
            return nullptr;
        }
        return std::make_unique<CLibrary>(it->second);
    }

    std::map<std::string, ImporterConvertFn> m_Libraries;
};

CString ReadAll(const char* pszPath)
{
    std::ifstream in(pszPath, std::ios::binary);
    return CString(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

// A null argument leaves its element out, while an empty string writes an empty element.
// Descriptor("nod", nullptr, "b.dll") gives an Extension and a DLL but no Description.
std::string Descriptor(const char* pszExtension, const char* pszDescription, const char* pszDll)
{
    std::string text = "<TSY7Importer>";
    if (pszExtension)
        text += std::string("<Extension>") + pszExtension + "</Extension>";
    if (pszDescription)
        text += std::string("<Description>") + pszDescription + "</Description>";
    if (pszDll)
        text += std::string("<DLL>") + pszDll + "</DLL>";
    return text + "</TSY7Importer>";
}

class ProjectImportManagerTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        m_strFolder = m_Tree.MakeFolder("importers");
        // The library must be on disk before LoadImporters runs, since a descriptor whose DLL is
        // absent is not listed.
        m_Tree.Write("importers/old.dll", "MZ");
        m_Tree.Write("importers/old.xml", Descriptor("old", "Old Projects", "old.dll"));
        ASSERT_TRUE(m_Manager.LoadImporters(m_strFolder));
        m_Manager.SetFrame(&m_Frame);
        // The upper-case extension makes each import of this input depend on matching "old"
        // without regard to case.
        m_strInput = m_Tree.Write("in/Sample.OLD", "old project");
        m_strOutput = m_Tree.Path("out/Sample.ty8");
        m_Tree.MakeFolder("out");
        ASSERT_TRUE(Doc().OnNewDocument());
    }

    std::string DllPath() const { return m_Tree.Path("importers/old.dll").Str(); }

    // Runs one import with m_strOutput as the user's choice and checks what must hold after
    // success and failure alike: the chosen path is handed back, the busy dialog is closed and the
    // document is no longer busy.
    std::vector<CString> ImportLines(BOOL bExpected)
    {
        m_UI.QueueFiles({m_strOutput});
        CString strOutput;
        EXPECT_EQ(m_Manager.ImportProject(Doc(), m_strInput, strOutput), bExpected);
        EXPECT_EQ(strOutput, m_strOutput);
        EXPECT_FALSE(m_Frame.m_bOpen);
        EXPECT_FALSE(Doc().m_Activity.IsBusy());
        return m_Frame.m_Lines;
    }

    std::vector<CString> FailureTail(const char* pszCounts) const
    {
        return {"\r\nProject import failed.", "Deleting temporary output file: " + m_strOutput + ".import0.tmp",
                pszCounts};
    }

    CProjectImportManager m_Manager;
    CRecordingFrame m_Frame;
    CFakeLoader m_Loader;
    CString m_strFolder;
    CString m_strInput;
    CString m_strOutput;
};

// Returns the last nCount entries, or the whole list when it is shorter, so the iterator stays in
// range. With 7 lines and nCount 4 the copy starts at index 3.
std::vector<CString> Tail(const std::vector<CString>& lines, size_t nCount)
{
    return std::vector<CString>(lines.end() - static_cast<std::ptrdiff_t>(std::min(nCount, lines.size())), lines.end());
}

}  // namespace

TEST_F(ProjectImportManagerTest, OnlyUsableDescriptorsAreListedAndJoinTheOpenFilter)
{
    // Only a.xml joins the importer from SetUp. Of the others, c names an absent library, d has no
    // description, e and f point outside the folder or below it, g has an empty extension and h
    // has another root element.
    m_Tree.Write("importers/b.dll", "MZ");
    m_Tree.Write("importers/a.xml", Descriptor("abc", "ABC Setups", "b.dll"));
    m_Tree.Write("importers/c.xml", Descriptor("mis", "Missing Library", "none.dll"));
    m_Tree.Write("importers/d.xml", Descriptor("nod", nullptr, "b.dll"));
    m_Tree.Write("importers/e.xml", Descriptor("up", "Outside", "../b.dll"));
    m_Tree.Write("importers/f.xml", Descriptor("sub", "Below", "sub/b.dll"));
    m_Tree.Write("importers/g.xml", Descriptor("", "No Extension", "b.dll"));
    m_Tree.Write("importers/h.xml",
                 "<Other><Extension>x</Extension><Description>x</Description><DLL>b.dll</DLL></Other>");
    // The next two libraries exist where f.xml and e.xml point, so those descriptors are refused
    // for their paths and not for a missing file.
    m_Tree.Write("importers/sub/b.dll", "MZ");
    m_Tree.Write("b.dll", "MZ");
    // The trailing slash must not end up doubled in the library path below. Loading again replaces
    // the list, so the count is 2, with "old" listed once.
    ASSERT_TRUE(m_Manager.LoadImporters(m_strFolder + "/"));
    ASSERT_EQ(m_Manager.GetImporters().GetCount(), 2);
    const auto* pFirst = static_cast<const CImporterInfo*>(m_Manager.GetImporters().GetHead());
    EXPECT_EQ(pFirst->m_strDllPath, m_Tree.Path("importers/b.dll"));
    EXPECT_EQ(m_Manager.GetOpenFilter(),
              "Project Files (*.ty8)|*.ty8|Tessaly 7.0 Projects (*.ty7)|*.ty7|"
              "ABC Setups (*.abc)|*.abc|Old Projects (*.old)|*.old|All Files (*.*)|*.*||");

    // A failed load empties the list instead of keeping the earlier importers, and the filter
    // falls back to its fixed entries.
    EXPECT_FALSE(m_Manager.LoadImporters(m_Tree.Path("missing")));
    EXPECT_TRUE(m_Manager.GetImporters().IsEmpty());
    EXPECT_EQ(m_Manager.GetOpenFilter(),
              "Project Files (*.ty8)|*.ty8|Tessaly 7.0 Projects (*.ty7)|*.ty7|"
              "All Files (*.*)|*.*||");
}

TEST_F(ProjectImportManagerTest, TheExtensionDecidesWithoutRegardToCase)
{
    // Just the text after the last dot of the file name counts: "/p.old/x.ty8" has its "old" in a
    // folder, "/p/old" has no dot and "x.old.bak" ends in "bak".
    struct {
        const char* pszPath;
        BOOL bHandled;
    } const rows[] = {{"/p/Project.OLD", TRUE},
                      {"C:\\p\\x.old", TRUE},
                      {"/p.old/x.ty8", FALSE},
                      {"/p/old", FALSE},
                      {"/p/x.old.bak", FALSE}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(m_Manager.HasImporterFor(row.pszPath), row.bHandled);
    }
}

TEST_F(ProjectImportManagerTest, CancellingTheSaveDialogDoesNothing)
{
    // An empty list stands for a dismissed dialog. The output must stay unshown, so the file has
    // to be chosen before the output is touched.
    m_UI.QueueFiles({});
    CString strOutput;
    EXPECT_FALSE(m_Manager.ImportProject(Doc(), m_strInput, strOutput));
    EXPECT_EQ(m_Frame.m_nShown, 0);
    EXPECT_TRUE(m_Frame.m_Lines.empty());
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    const SFileDialogRequest& request = m_UI.FileRequests()[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.strTitle, "Save As Tessaly 8.0 Project File");
    EXPECT_EQ(request.strInitialName, "Sample.ty8");
    EXPECT_EQ(request.strFilter, "Project Files (*.ty8)|*.ty8|All files (*.*)|*.*||");
    EXPECT_EQ(request.strDefaultExt, "ty8");
}

TEST_F(ProjectImportManagerTest, AConvertedProjectReplacesTheChosenFile)
{
    m_Tree.Write("out/Sample.ty8", "previous");
    CString strReceived;
    CString strTemplate;
    bool bImporting = false;
    // The function looks at the output file and the importing state during the call, because
    // afterwards the temporary file is gone and the document is idle again.
    m_Loader.m_Libraries[DllPath()] = [&](const char* pszInput, const char* pszOutput, CProjectImporterInterface* p) {
        strReceived = pszInput;
        strTemplate = ReadAll(pszOutput);
        bImporting = Doc().m_Activity.IsImporting();
        p->OnMessage(("converting in " + p->m_strProgramFolder).GetString());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before 1 reports success.
        std::ofstream(pszOutput, std::ios::trunc) << "converted";
        return 1;
    };
    const std::vector<CString> lines = ImportLines(TRUE);
    EXPECT_EQ(strReceived, m_strInput);
    EXPECT_NE(strTemplate.Find("<DocumentData"), -1);
    EXPECT_TRUE(bImporting);
    EXPECT_EQ(m_Tree.Read("out/Sample.ty8"), "converted");
    EXPECT_FALSE(m_Tree.Exists("out/Sample.ty8.import0.tmp"));
    const std::vector<CString> expected = {
        "Starting project conversion...", "Input file: " + m_strInput,
        "Output file: " + m_strOutput,    "converting in " + Doc().m_strProgramFolder,
        "\r\nProject import successful.", "0 Errors - 0 Warnings"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(m_Frame.m_Dialog.m_Statuses, std::vector<CString>{"Importing project..."});
}

TEST_F(ProjectImportManagerTest, AFailedConversionIsReportedAndLeavesTheChosenFileAlone)
{
    m_Tree.Write("out/Sample.ty8", "previous");
    struct {
        const char* pszName;
        bool bHasLibrary;
        ImporterConvertFn fn;
        std::vector<CString> tail;
    } const rows[] = {
        {"no export",
         true,
         ImporterConvertFn(),
         {"ERROR: Invalid import DLL: " + CString(DllPath()), "\r\nProject import failed.",
          "Deleting temporary output file: " + m_strOutput + ".import0.tmp", "1 Errors - 0 Warnings"}},
        {"two warnings and failure",
         true,
         [](const char*, const char*, CProjectImporterInterface* p) {
             // Warnings are counted apart from errors, and returning 0 adds no error of its own,
             // hence "0 Errors - 2 Warnings" for a failed run.
             p->OnWarning("first");
             p->OnWarning("second");
             return 0;
         },
         {"WARNING: first", "WARNING: second", "\r\nProject import failed.",
          "Deleting temporary output file: " + m_strOutput + ".import0.tmp", "0 Errors - 2 Warnings"}},
        {"not loadable",
         false,
         ImporterConvertFn(),
         {"ERROR: Could not load DLL: " + CString(DllPath()), "not a library", "\r\nProject import failed.",
          "Deleting temporary output file: " + m_strOutput + ".import0.tmp", "1 Errors - 0 Warnings"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Without this the last row would still find the function of the row before it and never
        // reach the load failure.
        m_Loader.m_Libraries.clear();
        if (row.bHasLibrary)
            m_Loader.m_Libraries[DllPath()] = row.fn;
        EXPECT_EQ(Tail(ImportLines(FALSE), row.tail.size()), row.tail);
        EXPECT_EQ(m_Tree.Read("out/Sample.ty8"), "previous");
        EXPECT_FALSE(m_Tree.Exists("out/Sample.ty8.import0.tmp"));
    }
}

TEST_F(ProjectImportManagerTest, CancelAndAMissingImporterEndTheConversion)
{
    // Asks up to 100 times so that the cancel planned for pump 3 can arrive midway. If it never
    // came, the function would return 1 and ImportLines(FALSE) would fail.
    m_Loader.m_Libraries[DllPath()] = [](const char*, const char*, CProjectImporterInterface* p) {
        for (int i = 0; i < 100; ++i)
            if (p->IsCancelled())
                return 0;
        return 1;
    };
    m_Frame.m_Dialog.m_nCancelAtPump = 3;
    std::vector<CString> lines = ImportLines(FALSE);
    // The last four lines are the cancel error, the failure line, the deletion of the temporary
    // file and the counts, so index 0 is the error.
    EXPECT_EQ(Tail(lines, 4)[0], "ERROR: Project conversion cancelled by user.");
    EXPECT_EQ(lines.back(), "1 Errors - 0 Warnings");

    // With no importer for "xyz" there is neither a "Starting project conversion..." line nor a
    // deletion line: the import ends before converting. The save dialog has been answered by then,
    // as ImportLines still gets the chosen path back.
    m_strInput = m_Tree.Write("in/Sample.xyz", "other");
    lines = ImportLines(FALSE);
    const std::vector<CString> expected = {"ERROR: Failed to find project importer for file extension: xyz",
                                           "\r\nProject import failed.", "1 Errors - 0 Warnings"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ProjectImportManagerTest, WithoutALoaderAnImporterSaysItCannotBeLoaded)
{
    SetImporterLibraryLoader(nullptr);
    const std::vector<CString> lines = ImportLines(FALSE);
    const std::vector<CString> expected = {
        "ERROR: Could not load DLL: " + CString(DllPath()),
        "Importer libraries are Windows libraries and cannot be loaded on this system."};
    // Skips the three opening lines, which name the start, the input file and the output file.
    EXPECT_EQ(std::vector<CString>(lines.begin() + 3, lines.begin() + 5), expected);
}

TEST_F(ProjectImportManagerTest, TheDocumentLoadsTheImportersOfTheProgram)
{
    CTempTree program;
    program.Write("Data/Importers/older.xml", Descriptor("ty6", "Tessaly 6.0 Projects", "ty6imp.dll"));
    program.Write("Data/Importers/ty6imp.dll", "MZ");
    CDirectoryManager dirs(program.Root(), m_Tree.Path("user"));
    // The maker is shared by all documents, so it is set before the constructor that uses it and
    // reset straight after. Left in place, it would give the second document below a manager too.
    CDesignDoc::SetImportManagerMaker([] { return std::make_unique<CProjectImportManager>(); });
    CDesignDoc doc(dirs);
    CDesignDoc::SetImportManagerMaker({});
    ASSERT_NE(doc.m_ImportManager, nullptr);
    EXPECT_TRUE(doc.m_ImportManager->HasImporterFor("/p/x.TY6"));
    EXPECT_NE(doc.m_ImportManager->GetOpenFilter().Find("|Tessaly 6.0 Projects (*.ty6)|*.ty6|"), -1);
    CDesignDoc without(dirs);
    EXPECT_EQ(without.m_ImportManager, nullptr);
}
