/*
 * Saves projects as XML, loads them back and compares the result, mostly by saving again and
 * comparing the two files byte for byte. SProjectParts owns the parts and binds them to a
 * serializer, so a test fills one set, saves it through its serializer and loads the file into a
 * second set. A failing call returns false and leaves its reason in GetError, which many checks
 * print. Other tests edit the saved text or write small files by hand to reach refusals, reordered
 * sections and unknown screens. Files live in a temporary tree made by the test.
 */
#include "document/TSYXMLDocumentSerializer.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "document/TSYDocSerializeData.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigManager.h"
#include "project/DTSessionVarMgr.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/TSYScreenStaticText.h"
#include "settings/UninstallData.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every part of a project, owned here, and a serializer bound to them.
struct SProjectParts {
    CObList archiveFiles;
    CObList externalFiles;
    CObList beforeScreens;
    CObList afterScreens;
    CObList packages;
    CObList languages;
    CDuringInstallingScreenData duringScreens;
    CUninstallData uninstallData;
    CProjectData projectData;
    CDTSessionVarMgr sessionVars;
    CBuildConfigManager buildConfigs;
    CGlobalIncludeFileList globalIncludes;
    // The bundle holds only pointers to the members above. It is declared after them and so
    // destroyed before them, and the serializer, which is given its address, goes first of all.
    CTSYDocSerializeData data;
    CTSYXMLDocumentSerializer serializer;

    SProjectParts()
    {
        data.m_pArchiveFiles = &archiveFiles;
        data.m_pDuringScreens = &duringScreens;
        data.m_pExternalFiles = &externalFiles;
        data.m_pBeforeScreens = &beforeScreens;
        data.m_pAfterScreens = &afterScreens;
        data.m_pPackages = &packages;
        data.m_pUninstallData = &uninstallData;
        data.m_pProjectData = &projectData;
        data.m_pLanguages = &languages;
        data.m_pSessionVars = &sessionVars;
        data.m_pBuildConfigs = &buildConfigs;
        data.m_pGlobalIncludes = &globalIncludes;
        // The serializer is given the address of the bundle and sees later changes in it: one test
        // clears a pointer after this call and expects the save to be refused.
        serializer.SetData(&data);
        serializer.SetProductVersion("8.0.0.1");
    }
    ~SProjectParts()
    {
        // These lists hold plain pointers, and CObList does not delete what they point to. The
        // lists are reached directly and not through the bundle, so they are emptied even when a
        // test has cleared a pointer there.
        for (CObList* pList : {&archiveFiles, &externalFiles, &beforeScreens, &afterScreens, &packages, &languages})
            DeleteAllObjects(*pList);
    }

    // A small project with something in every list.
    void Fill()
    {
        for (const char* pszName : {"app.exe", "readme.txt"}) {
            auto* pEntry = new CSetupFileData;
            pEntry->m_FileName = pszName;
            pEntry->m_FullName = CString("/src/") + pszName;
            pEntry->m_Dest = "%AppFolder%";
            archiveFiles.AddTail(pEntry);
        }
        auto* pExternal = new CSetupFileData;
        pExternal->m_FileName = "data.bin";
        pExternal->m_Desc = "D\xE9tails";  // a code-page byte above 127
        externalFiles.AddTail(pExternal);
        auto* pPackage = new CTSYPackage;
        pPackage->m_ID = "Docs";
        packages.AddTail(pPackage);
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = "English";
        pLanguage->m_Primary = 9;
        pLanguage->m_Secondary.Add(1);
        pLanguage->m_Default = TRUE;
        languages.AddTail(pLanguage);
        projectData.m_ProjFileDesc = "Sample";
        projectData.m_ProjFileSavedVer = "8.0.0.1";
        uninstallData.m_CfgFile = "remove.xml";
        // A cleared project shows progress with 1, so a 0 after loading must have come from the
        // file.
        duringScreens.m_ShowProgress = 0;
        sessionVars.SetValue("%ProductName%", "Sample App", SESSIONVAR_PRODUCT);
        buildConfigs.AddConfig("Default");
        buildConfigs.AddConfig("Debug");
        for (const char* pszName : {"Welcome", "Ready"}) {
            auto* pScreen = new CTSYScreenStaticText;
            pScreen->m_Name = pszName;
            // This reads the language list, so the language has to be added before the screens.
            // With one language each of these screens gets one language file, which the first test
            // counts.
            pScreen->SyncLanguages(languages);
            beforeScreens.AddTail(pScreen);
        }
        auto* pLicense = new CTSYScreenLicenseAgreement;
        pLicense->m_Name = "License";
        afterScreens.AddTail(pLicense);
        auto* pInclude = new CGlobalIncludeLuaFile;
        pInclude->m_Filename = "#TSYDIR#\\Includes\\Scripts\\extra.lua";
        globalIncludes.AddTail(pInclude);
    }
};

// Names come back in list order, so comparing the vectors checks the order as well as the content.
std::vector<CString> ScreenNames(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(list))
        names.push_back(pScreen->m_Name);
    return names;
}

std::vector<CString> FileNames(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pFile : ObjectsOf<const CSetupFileData>(list))
        names.push_back(pFile->m_FileName);
    return names;
}

// Where two texts part, with some text around it; empty when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    // The loop stops at the first differing byte or at the end of the shorter text. If one text is
    // only the beginning of the other, i is the shorter length and a difference is still reported.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "";
    // The excerpt starts up to 80 bytes before the difference: for i = 100 it begins at 20, for i
    // = 30 at 0. It never begins past the end of either text, as i is at most the shorter length,
    // so substr cannot throw.
    const size_t nFrom = i > 80 ? i - 80 : 0;
    return "at " + std::to_string(i) + ":\n" + a.substr(nFrom, 160) + "\n----\n" + b.substr(nFrom, 160);
}

// The root element is left open, so a test that writes a file from this text has to add its
// sections and the closing tag. The golden test uses the same text as the expected beginning of a
// saved file.
constexpr const char* kMinimalHeader = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<DocumentData>\r\n"
                                       "<ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID>\r\n";

}  // namespace

TEST(TSYXMLDocumentSerializerTest, ASavedProjectLoadsWithTheSameListsInTheSameOrder)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("p.ty8"))) << saved.serializer.GetError();

    // Loading goes into a second set of parts that starts empty, so nothing found there can be
    // left over from the saved one.
    SProjectParts loaded;
    ASSERT_TRUE(loaded.serializer.LoadFile(tree.Path("p.ty8"))) << loaded.serializer.GetError();
    EXPECT_EQ(FileNames(loaded.archiveFiles), (std::vector<CString>{"app.exe", "readme.txt"}));
    EXPECT_EQ(FileNames(loaded.externalFiles), std::vector<CString>{"data.bin"});
    EXPECT_EQ(static_cast<CSetupFileData*>(loaded.externalFiles.GetHead())->m_Desc, "D\xE9tails");
    ASSERT_EQ(loaded.packages.GetCount(), 1);
    EXPECT_EQ(static_cast<CTSYPackage*>(loaded.packages.GetHead())->m_ID, "Docs");
    ASSERT_EQ(loaded.languages.GetCount(), 1);
    EXPECT_EQ(static_cast<CTSYLanguageMap*>(loaded.languages.GetHead())->m_Name, "English");
    EXPECT_EQ(loaded.projectData.m_ProjFileDesc, "Sample");
    EXPECT_EQ(loaded.uninstallData.m_CfgFile, "remove.xml");
    EXPECT_EQ(loaded.duringScreens.m_ShowProgress, 0);
    EXPECT_EQ(loaded.sessionVars.GetValue("%ProductName%"), "Sample App");
    ASSERT_EQ(loaded.buildConfigs.GetCount(), 2);
    // The configuration was added as Debug and is asked for as debug: the search ignores case.
    EXPECT_NE(loaded.buildConfigs.FindConfig("debug"), nullptr);
    EXPECT_EQ(loaded.globalIncludes.GetCount(), 1);
    EXPECT_EQ(ScreenNames(loaded.beforeScreens), (std::vector<CString>{"Welcome", "Ready"}));
    EXPECT_EQ(ScreenNames(loaded.afterScreens), std::vector<CString>{"License"});
    EXPECT_EQ(static_cast<CTSYScreenBase*>(loaded.beforeScreens.GetHead())->GetLanguageFiles().GetCount(), 1);
    // The version comes from the file, where the saving serializer wrote the one set with
    // SetProductVersion.
    EXPECT_EQ(loaded.serializer.GetFileVersion(), "8.0.0.1");

    // Saved again, the file is the same byte for byte.
    ASSERT_TRUE(loaded.serializer.SaveFile(tree.Path("again.ty8")));
    // This comparison catches a field that is lost or changed on the way and has no check of its
    // own above.
    EXPECT_EQ(FirstDifference(tree.Read("again.ty8"), tree.Read("p.ty8")), "");
}

// A list this long is written by several threads; it must read back whole and in order, and save the same.
TEST(TSYXMLDocumentSerializerTest, ALargeFileListLoadsBackInOrderAndSavesTheSame)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    // The two names from Fill come first, so 5002 names are expected in the end.
    std::vector<CString> names = FileNames(saved.archiveFiles);
    for (int i = 0; i < 5000; ++i) {
        auto* pEntry = new CSetupFileData;
        // The ampersand and the angle brackets must be escaped in XML, so the names also test that
        // step in each part of the long list.
        pEntry->m_FileName.Format("f%05d & <%d>.txt", i, i % 3);
        pEntry->m_Dest = "%AppFolder%\\data";
        // The product exceeds 32 bits for most entries and wraps, as unsigned arithmetic does. The
        // check below multiplies 4999, the last i, in the same way and so expects the same wrapped
        // value.
        pEntry->m_CRC = static_cast<DWORD>(i) * 2654435761u;
        saved.archiveFiles.AddTail(pEntry);
        names.push_back(pEntry->m_FileName);
    }
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("p.ty8"))) << saved.serializer.GetError();

    SProjectParts loaded;
    ASSERT_TRUE(loaded.serializer.LoadFile(tree.Path("p.ty8"))) << loaded.serializer.GetError();
    EXPECT_EQ(FileNames(loaded.archiveFiles), names);
    EXPECT_EQ(static_cast<CSetupFileData*>(loaded.archiveFiles.GetTail())->m_CRC, 4999u * 2654435761u);
    EXPECT_EQ(FileNames(loaded.externalFiles), std::vector<CString>{"data.bin"});
    EXPECT_EQ(ScreenNames(loaded.beforeScreens), (std::vector<CString>{"Welcome", "Ready"}));
    ASSERT_TRUE(loaded.serializer.SaveFile(tree.Path("again.ty8")));
    EXPECT_EQ(FirstDifference(tree.Read("again.ty8"), tree.Read("p.ty8")), "");
}

// The file lists are read from their own text and the rest from a document without them: wherever the lists
// stand among the sections, what is read is what a reader of the whole document reads.
TEST(TSYXMLDocumentSerializerTest, FileListsAnywhereAmongTheSectionsReadAsFromTheWholeDocument)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("p.ty8"))) << saved.serializer.GetError();
    const std::string strSaved = tree.Read("p.ty8");
    // Takes the section with its line end out of the text it is given and returns it. It looks for
    // a start tag without attributes and an end tag followed by a line end, so the list must not
    // be empty: an empty one is written as a single tag.
    auto cut = [](std::string& strText, const std::string& strName) {
        const size_t nFrom = strText.find("<" + strName + ">");
        const std::string strEnd = "</" + strName + ">\r\n";
        const size_t nTo = strText.find(strEnd) + strEnd.size();
        std::string strSection = strText.substr(nFrom, nTo - nFrom);
        strText.erase(nFrom, nTo - nFrom);
        return strSection;
    };
    // The text with the pieces put before the markers, in turn.
    auto placed = [](std::string strText, const std::vector<std::pair<std::string, std::string>>& pieces) {
        // The text is a copy, so strMoved stays unchanged for the next arrangement. Each piece
        // goes before the first place where its marker occurs, and a later marker is also looked
        // for in pieces already put in.
        for (const auto& [strPiece, strBefore] : pieces)
            strText.insert(strText.find(strBefore), strPiece);
        return strText;
    };
    std::string strMoved = strSaved;
    const std::string strArchive = cut(strMoved, "ArchiveFiles");
    const std::string strExternal = cut(strMoved, "ExternalFiles");
    // The first text is the saved file as it stands; the other two are built from the text without
    // its file lists.
    for (const std::string& strText :
         {strSaved,
          // the external files first, the archive files last, screens between
          placed(strMoved, {{strExternal, "<BeforeInstallingScreens"}, {strArchive, "</DocumentData>"}}),
          // the archive files behind a comment that looks like a list, after the screens
          placed(strMoved,
                 {{"<!-- <ArchiveFiles> -->\r\n" + strArchive, "<AfterInstallingScreens"},
                  {strExternal, "</DocumentData>"}})}) {
        SCOPED_TRACE(strText);
        // The same file name is written again in each round, so the path always leads to the
        // current arrangement.
        const CString strPath = tree.Write("moved.ty8", strText);
        SProjectParts loaded;
        ASSERT_TRUE(loaded.serializer.LoadFile(strPath)) << loaded.serializer.GetError();
        EXPECT_EQ(FileNames(loaded.archiveFiles), (std::vector<CString>{"app.exe", "readme.txt"}));
        EXPECT_EQ(FileNames(loaded.externalFiles), std::vector<CString>{"data.bin"});
        ASSERT_TRUE(loaded.serializer.SaveFile(tree.Path("loaded.ty8")));

        // The second reading parses the whole document first and hands it to ParseDocument, so
        // LoadFile's own way of reading the lists is compared with the plain one.
        SProjectParts whole;
        CXMLDocument doc;
        ASSERT_TRUE(doc.LoadFile(strPath));
        ASSERT_TRUE(whole.serializer.ParseDocument(doc)) << whole.serializer.GetError();
        ASSERT_TRUE(whole.serializer.SaveFile(tree.Path("whole.ty8")));
        EXPECT_EQ(FirstDifference(tree.Read("loaded.ty8"), tree.Read("whole.ty8")), "");
        // Saving puts the sections in their fixed order, so the moved lists return to their places
        // and the result equals the file before the move.
        EXPECT_EQ(FirstDifference(tree.Read("loaded.ty8"), strSaved), "");
    }
}

TEST(TSYXMLDocumentSerializerTest, AnEmptyProjectIsWrittenInTheGoldenForm)
{
    CTempTree tree;
    SProjectParts parts;
    ASSERT_TRUE(parts.serializer.SaveFile(tree.Path("empty.ty8")));
    const std::string strText = tree.Read("empty.ty8");
    // Empty lists are written as a single closed tag, while the section for the during-install
    // screens opens because it also has settings. Only the beginning is compared, as those
    // settings follow.
    const std::string strStart = std::string(kMinimalHeader) +
        "<ProductVersion>8.0.0.1</ProductVersion>\r\n<ProductType>Commercial</ProductType>\r\n"
        "<ArchiveFiles/>\r\n<ExternalFiles/>\r\n<BeforeInstallingScreens/>\r\n<DuringInstScreenData>\r\n";
    EXPECT_EQ(strText.substr(0, strStart.size()), strStart);
    // The sections in their writing order, each once.
    size_t nLast = 0;
    // Some names stand without their closing bracket, so the check does not depend on what follows
    // the name in the tag.
    for (const char* pszSection :
         {"<AfterInstallingScreens/>", "<Packages/>", "<UninstallData>", "<ProjectData>", "<LangSettings/>",
          "<TSY7SessionVars", "<BuildConfigurations", "<GlobalScriptIncludes/>", "</DocumentData>"}) {
        SCOPED_TRACE(pszSection);
        const size_t nAt = strText.find(pszSection);
        // This has to stop the test: npos is the largest value of its type and would pass the
        // comparison with nLast.
        ASSERT_NE(nAt, std::string::npos);
        EXPECT_GT(nAt, nLast);
        nLast = nAt;
    }
}

TEST(TSYXMLDocumentSerializerTest, SectionsAreFoundInAnyOrderAndMissingOnesLeaveTheirPartEmpty)
{
    CTempTree tree;
    SProjectParts parts;
    const CString strPath =
        tree.Write("reordered.ty8",
                   std::string(kMinimalHeader) +
                       "<ProjectData><ProjFileDesc>First</ProjFileDesc></ProjectData>\r\n"
                       "<ArchiveFiles><FileData><FileName>a.dll</FileName></FileData></ArchiveFiles>\r\n"
                       "</DocumentData>\r\n");
    // A package is put in before loading although the file has no section for packages. The list
    // must be empty afterwards, so loading replaces the parts and does not add to them.
    auto* pOld = new CTSYPackage;
    parts.packages.AddTail(pOld);
    ASSERT_TRUE(parts.serializer.LoadFile(strPath)) << parts.serializer.GetError();
    // In this file the project data stands before the file list, the reverse of the writing order.
    EXPECT_EQ(parts.projectData.m_ProjFileDesc, "First");
    EXPECT_EQ(FileNames(parts.archiveFiles), std::vector<CString>{"a.dll"});
    EXPECT_TRUE(parts.packages.IsEmpty());
    EXPECT_TRUE(parts.languages.IsEmpty());
    // The file has no ProductVersion element, and that is not an error: the version is just empty.
    EXPECT_TRUE(parts.serializer.GetFileVersion().IsEmpty());
}

TEST(TSYXMLDocumentSerializerTest, TheProductIdentifierDecidesWhetherTheFileIsAProject)
{
    struct {
        const char* pszID;
        bool bLoads;
        const char* pszError;
    } const rows[] = {
        {"<ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID>", true, ""},
        {"<ProductID>{70A2EE35-89A0-4c85-931E-9B04B00EB038}</ProductID>", true, ""},
        {"<ProductID>{70A2EE35-89A0-4C85-931E-9B04B00EB038}</ProductID>", false, "Not a Tessaly 8.0 project file."},
        {"<ProductID>{00000000-0000-0000-0000-000000000000}</ProductID>", false, "Not a Tessaly 8.0 project file."},
        {"", false, "Failed to find ProductID tag."},
    };
    // Two identifiers are accepted, and they are compared with case: the second loads with 4c85
    // and is refused with 4C85. A wrong identifier and a missing one give different errors.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszID);
        CTempTree tree;
        SProjectParts parts;
        const CString strPath =
            tree.Write("p.ty8",
                       std::string("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                                   "<DocumentData>\r\n") +
                           row.pszID + "\r\n<ProductVersion>7.0.1.0</ProductVersion>\r\n</DocumentData>\r\n");
        EXPECT_EQ(parts.serializer.LoadFile(strPath), row.bLoads);
        EXPECT_EQ(parts.serializer.GetError(), row.pszError);
        // The file states its version in all rows, but it is reported only when the identifier is
        // accepted.
        EXPECT_EQ(parts.serializer.GetFileVersion(), row.bLoads ? "7.0.1.0" : "");
    }
}

TEST(TSYXMLDocumentSerializerTest, FilesThatCannotBeReadSayWhy)
{
    CTempTree tree;
    // The tree is made before the table because building the rows already writes two files into
    // it. The rows fail one step after another: the name, the file, the XML syntax and the root
    // element.
    struct {
        const char* pszName;
        CString strPath;
        const char* pszError;
    } const rows[] = {
        {"empty name", "", "Filename cannot be empty."},
        {"missing", tree.Path("none.ty8"), "File not found."},
        {"broken", tree.Write("broken.ty8", "<DocumentData><ProductID>x</DocumentData>"), "Invalid XML file."},
        {"other root", tree.Write("other.ty8", "<Other/>"), "Failed to find main document element."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // New parts for each row make sure that the error text comes from this load and not from
        // an earlier one.
        SProjectParts parts;
        EXPECT_FALSE(parts.serializer.LoadFile(row.strPath));
        EXPECT_EQ(parts.serializer.GetError(), row.pszError);
    }
    SProjectParts parts;
    EXPECT_FALSE(parts.serializer.SaveFile(""));
    EXPECT_EQ(parts.serializer.GetError(), "Filename cannot be empty.");
}

TEST(TSYXMLDocumentSerializerTest, AFileWhoseTagLostItsClosingBracketIsRefusedNotReadWithoutTheNextElement)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("p.ty8"))) << saved.serializer.GetError();
    // An end tag that runs on to the next line would swallow the empty element written there.
    std::string text = tree.Read("p.ty8");
    const std::regex endThenEmpty("</[A-Za-z]+>\r\n<[A-Za-z]+/>");
    std::smatch match;
    // The search starts at the first file entry, so the damage falls at or after it and not in the
    // header.
    const std::string strFrom = text.substr(text.find("<FileData>"));
    ASSERT_TRUE(std::regex_search(strFrom, match, endThenEmpty));
    // The size difference is where strFrom begins in the whole text. With 1000 and 700 bytes, a
    // match at 40 and its first bracket at 6, the byte erased is 300 + 40 + 6 = 346, the closing
    // bracket of the end tag.
    text.erase(text.size() - strFrom.size() + static_cast<size_t>(match.position(0)) + match.str(0).find('>'), 1);
    SProjectParts loaded;
    EXPECT_FALSE(loaded.serializer.LoadFile(tree.Write("damaged.ty8", text)));
    EXPECT_EQ(loaded.serializer.GetError(), "Invalid XML file.");
}

TEST(TSYXMLDocumentSerializerTest, AnUnboundOrHalfBoundSerializerRefusesWithTheTextOfTheMissingPart)
{
    CTempTree tree;
    // No SetData call is made here, so the first save meets a serializer without any data.
    CTSYXMLDocumentSerializer unbound;
    EXPECT_FALSE(unbound.SaveFile(tree.Path("x.ty8")));
    EXPECT_EQ(unbound.GetError(), "Class has not been initialized");
    CProjectData notABundle;
    // An object of another class is taken by SetData without complaint. The save then finds that
    // it is not the bundle and answers as if nothing had been set.
    unbound.SetData(&notABundle);
    EXPECT_FALSE(unbound.SaveFile(tree.Path("x.ty8")));
    EXPECT_EQ(unbound.GetError(), "Class has not been initialized");

    struct {
        // Each function clears one pointer of a complete bundle, so the text belongs to that part
        // alone. A missing language list is refused as well, but with an empty text: a caller must
        // go by the return value and not by the error.
        const char* pszError;
        void (*pfnClear)(CTSYDocSerializeData&);
    } const rows[] = {
        {"Invalid pointer to file data.", [](CTSYDocSerializeData& d) { d.m_pExternalFiles = nullptr; }},
        {"Invalid during install screens list pointer.", [](CTSYDocSerializeData& d) { d.m_pDuringScreens = nullptr; }},
        {"Invalid package list pointer.", [](CTSYDocSerializeData& d) { d.m_pPackages = nullptr; }},
        {"Invalid uninstall data pointer.", [](CTSYDocSerializeData& d) { d.m_pUninstallData = nullptr; }},
        {"Invalid project data pointer.", [](CTSYDocSerializeData& d) { d.m_pProjectData = nullptr; }},
        {"Invalid session var manager pointer.", [](CTSYDocSerializeData& d) { d.m_pSessionVars = nullptr; }},
        {"Invalid build config manager pointer.", [](CTSYDocSerializeData& d) { d.m_pBuildConfigs = nullptr; }},
        {"Invalid includes list pointer.", [](CTSYDocSerializeData& d) { d.m_pGlobalIncludes = nullptr; }},
        {"", [](CTSYDocSerializeData& d) { d.m_pLanguages = nullptr; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszError);
        SProjectParts parts;
        row.pfnClear(parts.data);
        EXPECT_FALSE(parts.serializer.SaveFile(tree.Path("half.ty8")));
        EXPECT_EQ(parts.serializer.GetError(), row.pszError);
        // The refusal comes before the file is created, so a half-bound serializer leaves nothing
        // on disk.
        EXPECT_FALSE(tree.Exists("half.ty8"));
    }
}

TEST(TSYXMLDocumentSerializerTest, AFileWithoutDeclarationKeepsItsHighBytes)
{
    CTempTree tree;
    SProjectParts parts;
    // In UTF-8 the byte E9 opens a sequence of three bytes, and the space after it cannot continue
    // one.
    const std::string strBytes = "Caf\xE9 \xFC\xDF";  // not valid UTF-8: taken as the code page's bytes
    const CString strPath = tree.Write("old.ty8",
                                       "<DocumentData>\r\n<ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}"
                                       "</ProductID>\r\n<ProjectData><ProjFileDesc>" +
                                           strBytes + "</ProjFileDesc></ProjectData>\r\n</DocumentData>\r\n");
    ASSERT_TRUE(parts.serializer.LoadFile(strPath)) << parts.serializer.GetError();
    EXPECT_EQ(parts.projectData.m_ProjFileDesc, strBytes.c_str());
}

TEST(TSYXMLDocumentSerializerTest, SavingOverAReadOnlyFileReplacesIt)
{
    CTempTree tree;
    SProjectParts parts;
    parts.Fill();
    const CString strPath = tree.Write("ro.ty8", "old");
    // The old file is made read-only first; a plain opening for writing would fail on it.
    ASSERT_TRUE(SetFileAttributesA(strPath, FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(parts.serializer.SaveFile(strPath)) << parts.serializer.GetError();
    EXPECT_NE(tree.Read("ro.ty8").find("<DocumentData>"), std::string::npos);
    // A missing file would fail this check too, because the error value of GetFileAttributesA has
    // all bits set.
    EXPECT_FALSE(GetFileAttributesA(strPath) & FILE_ATTRIBUTE_READONLY);
}

TEST(TSYXMLDocumentSerializerTest, ASaveThatCannotBeWrittenWholeLeavesTheOldFile)
{
    CTempTree tree;
    SProjectParts parts;
    parts.Fill();
    const CString strPath = tree.Write("keep.ty8", "the old project");
    {
        // The filled project is far longer than 64 bytes, so the save must break off. The block
        // ends the limit before the old file is read back.
        CFileSizeLimit limit(64);
        EXPECT_FALSE(parts.serializer.SaveFile(strPath));
    }
    // Only the first 24 characters, the fixed sentence, are compared; what follows them is left
    // open.
    EXPECT_EQ(parts.serializer.GetError().Left(24), "XML save to file failed.");
    // The old text must still be complete, so a save may not write into the existing file before
    // the new one is whole.
    EXPECT_EQ(tree.Read("keep.ty8"), "the old project");
}

TEST(TSYXMLDocumentSerializerTest, ADocumentTheCallerHoldsGetsTheDeclarationAndTheSections)
{
    SProjectParts parts;
    parts.Fill();
    // The document starts with a root element but no declaration, so finding the declaration at
    // position 0 shows that BuildDocument put it in front.
    CXMLDocument doc("<DocumentData>\r\n</DocumentData>\r\n");
    ASSERT_TRUE(parts.serializer.BuildDocument(doc, false)) << parts.serializer.GetError();
    const CString strText = doc.GetDocumentText();
    EXPECT_EQ(strText.Find("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"), 0);
    EXPECT_GT(strText.Find("<FileName>app.exe</FileName>"), 0);

    SProjectParts read;
    // The same document object is parsed at once by a second set of parts, so the sections are
    // checked without a file between them.
    ASSERT_TRUE(read.serializer.ParseDocument(doc)) << read.serializer.GetError();
    EXPECT_EQ(FileNames(read.archiveFiles), (std::vector<CString>{"app.exe", "readme.txt"}));
}

TEST(TSYXMLDocumentSerializerTest, ScreensOfNoKindOrWithoutTypeAreSkippedAndTheRestLoad)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("p.ty8")));
    std::string strText = tree.Read("p.ty8");
    // The first screen of this type in the file is Welcome, since the screens before installing
    // are written first. Its name is therefore the one missing from the list below.
    const size_t nFirst = strText.find("<Type>100</Type>");
    ASSERT_NE(nFirst, std::string::npos);
    // Both texts are 16 characters long, 6 for the start tag, 3 for the number and 7 for the end
    // tag, so the rest of the file does not move.
    strText.replace(nFirst, 16, "<Type>999</Type>");
    const size_t nList = strText.find("<AfterInstallingScreens>");
    // The start tag is 24 characters long, so the new screen lands just inside the list, in front
    // of License. License must still load after it.
    strText.insert(nList + 24, "\r\n<Screen><Name>No type</Name></Screen>");

    SProjectParts loaded;
    ASSERT_TRUE(loaded.serializer.LoadFile(tree.Write("edited.ty8", strText))) << loaded.serializer.GetError();
    EXPECT_EQ(ScreenNames(loaded.beforeScreens), std::vector<CString>{"Ready"});
    EXPECT_EQ(ScreenNames(loaded.afterScreens), std::vector<CString>{"License"});
    // The packages are written after both edited lists, so this shows that a skipped screen does
    // not end the reading.
    EXPECT_EQ(loaded.packages.GetCount(), 1);
}

TEST(TSYXMLDocumentSerializerTest, ScreensOfEveryKindSurviveSaveOpenAndSaveByteForByte)
{
    CTempTree tree;
    SProjectParts saved;
    saved.Fill();
    // The steps of 5 from 100 to 170 give the 15 kinds that the count after loading expects.
    for (UINT nKind = 100; nKind <= 170; nKind += 5) {
        CTSYScreenBase* pScreen = CreateScreenByType(nKind);
        // The pointer is used on the next line, so a kind unknown to the factory has to stop the
        // test here.
        ASSERT_NE(pScreen, nullptr);
        // The kind is part of the name, so a difference between the two files shows which screen
        // it belongs to.
        pScreen->m_Name.Format("Kind %u", nKind);
        pScreen->SyncLanguages(saved.languages);
        pScreen->AddItemMessageIDs();
        saved.duringScreens.m_Screens.AddTail(pScreen);
    }
    ASSERT_TRUE(saved.serializer.SaveFile(tree.Path("first.ty8")));
    SProjectParts loaded;
    ASSERT_TRUE(loaded.serializer.LoadFile(tree.Path("first.ty8"))) << loaded.serializer.GetError();
    EXPECT_EQ(loaded.duringScreens.m_Screens.GetCount(), 15);
    ASSERT_TRUE(loaded.serializer.SaveFile(tree.Path("second.ty8")));
    // A kind that loses or reorders one of its fields in loading makes the second file differ, so
    // no list of fields per kind is needed here.
    EXPECT_EQ(FirstDifference(tree.Read("second.ty8"), tree.Read("first.ty8")), "");
}
