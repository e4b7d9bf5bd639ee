/*
 * CBuildScenario ties the pieces together: it fills the fake document, points the settings at a
 * copy of the configuration and owns the builder and the writer. RunBuild refreshes the copy,
 * gives the builder a factory for a handle on the writer and starts the build. The builder then
 * asks the document for data and calls the writer's steps, which leave small placeholder files and
 * record their names. Afterwards a test reads the builder's lines, the writer's calls and the
 * files in the tree.
 */
#pragma once
// What the build tests stand on: a document of their own that stores its project in the document's
// binary form, a builder that records every line and can be told when to cancel, a recording writer of
// the setup file, and a small valid project in a temporary tree.

#include "builder/BuildDocument.h"
#include "builder/DesignDocBuild.h"
#include "builder/SetupBuilderBase.h"
#include "builder/SetupWriter.h"
#include "builder/TSY7BuildSettings.h"
#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "document/ProjectParts.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/Time.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/FileInfo.h"
#include "platform/win32/FileSystem.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuiltInConstExpander.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// Writes the file at a path the build gave (its folder must exist).
inline void WriteTestFile(const CString& strPath, const std::string& content)
{
    // Binary mode keeps the content byte for byte, and a file that is already there is replaced.
    std::ofstream(ToNativePath(strPath.GetString()), std::ios::binary) << content;
}

// ---- The document ----

class CFakeBuildDocument : public IBuildDocument {
public:
    CFakeBuildDocument() = default;

    CString GetPathName() const override { return m_strPathName; }
    bool IsBuildInProgress() const override { return m_bBuilding; }
    bool ApplyThemeToAllScreens() override
    {
        // The call is counted before the hook runs, and the result is read after it, so a hook can
        // see the new count and still change the answer of this very call.
        ++m_nThemeRefreshes;
        if (m_onThemeRefresh)
            m_onThemeRefresh();
        return m_bThemeInstalled;
    }
    // The document's binary form, item by item.
    void SerializeProject(CArchive& ar) override
    {
        // Two numbers and a string stand ahead of the parts, so whoever reads this stream must
        // take them off first.
        ar << DWORD(7) << DWORD(0) << CString("Tessaly");
        m_Parts.Serialize(ar);
    }
    void RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander& table) override
    {
        // The table is filled from nothing on each call, so no value of an earlier configuration
        // stays behind. Without a configuration it holds the system constants alone.
        table.RemoveAll();
        if (pConfig)
            for (const CBCVar* pVar : ObjectsOf<const CBCVar>(pConfig->m_Vars)) {
                table.SetValue(pVar->m_Name, pVar->m_Value, 10);
            }
        for (const auto& [name, value] : m_SystemConstants)
            table.SetValue(name.c_str(), value.c_str(), 10);
    }
    const CSessionVariableManager& GetBuildConstants() override
    {
        // Filled again on each call, so a test may change m_SystemConstants at any time. Variables
        // of a configuration are not in this table. The reference returned is to a member that the
        // next call rewrites.
        RefreshBuildConstants(nullptr, m_DocumentConstants);
        return m_DocumentConstants;
    }
    bool RefreshFileEntryInfo(CSetupFileData& entry) override
    {
        // An entry that refers to a folder is looked up by its source, any other by its full name.
        // Constants in the path are expanded first.
        const CString strPath = GetBuildConstants().ExpandVariables(entry.m_FldRef ? entry.m_Source : entry.m_FullName);
        CFileInfo info;
        // On failure the entry keeps its old size and attributes.
        if (!info.Create(strPath))
            return false;
        entry.m_Size = info.GetLength();
        // Only the low eight bits of the attributes are kept.
        entry.m_Attrib = static_cast<BYTE>(GetFileAttributesA(strPath));
        return true;
    }
    CString SubstituteFolderPrefix(const CString& strPath, const CString& strFolder,
                                   const CString& strReplacement) override
    {
        // Trailing separators are cut from both, so "/files/" and "/files" count as the same
        // folder.
        const CString strTrimmedPath = TrimTrailingSeparators(strPath);
        const CString strTrimmedFolder = TrimTrailingSeparators(strFolder);
        // The path must be longer than the folder, start with it in any case and go on with a
        // separator, so "/files2/x" is not inside "/files". The length is tested first because the
        // last test reads the character just behind the folder's part.
        if (strTrimmedPath.GetLength() <= strTrimmedFolder.GetLength() ||
            strTrimmedPath.Left(strTrimmedFolder.GetLength()).CompareNoCase(strTrimmedFolder) != 0 ||
            !IsPathSeparator(strTrimmedPath[strTrimmedFolder.GetLength()]))
            return strReplacement;
        // Example: path "/files/sub/x", folder "/files" and replacement "%AppFolder%" give
        // "%AppFolder%\sub/x". The 1 skips the separator, and the separators further on stay as
        // they are.
        return strReplacement + "\\" + strTrimmedPath.Mid(strTrimmedFolder.GetLength() + 1);
    }
    CString GetThemeFilePath(const CString& strImage, bool bOverridesTheme) override
    {
        const auto it = m_ThemeFiles.find(strImage.GetString());
        // An image that overrides the theme is used as it is, and so is one without an entry in
        // m_ThemeFiles.
        return bOverridesTheme || it == m_ThemeFiles.end() ? strImage : CString(it->second.c_str());
    }
    bool ReadProjectHeader(CXMLDocument& doc) override
    {
        // The search starts at the first child again, wherever an earlier reader left the cursor.
        doc.ResetChildCursor();
        // A test has a project header refused by changing m_strProductID.
        return doc.FindNextChildElement("ProductID") && doc.GetChildData() == m_strProductID;
    }
    CString FindActionPlugin(const CString& strName) override
    {
        const auto it = m_Plugins.find(strName.GetString());
        // An empty path is the answer for a plugin that the test did not register.
        return it == m_Plugins.end() ? CString() : CString(it->second.c_str());
    }
    CString GetTempFilesFolder() override { return m_strTempFilesFolder; }
    // Appends to the caller's list and leaves what is already in it.
    void GetExcludedFonts(CStringList& faces) override { faces.AddTail(&m_ExcludedFonts); }
    CString GetAppFile(int nFileId) override
    {
        const auto it = m_AppFiles.find(nFileId);
        return it == m_AppFiles.end() ? CString() : it->second;
    }
    CString GetUnattendedConstantsFile() override { return m_strConstantsFile; }

    // The project
    CProjectParts m_Parts;
    // The rest of the document
    CString m_strPathName;
    // Starts out true; a test of a build that is not in progress has to clear it.
    bool m_bBuilding = true;
    int m_nThemeRefreshes = 0;
    bool m_bThemeInstalled = true;
    // Optional; runs inside ApplyThemeToAllScreens, so a test can act in the middle of a build.
    std::function<void()> m_onThemeRefresh;
    std::vector<std::pair<std::string, std::string>> m_SystemConstants = {{"#TSYDIR#", "/opt/tessaly"}};
    CBuiltInConstExpander m_DocumentConstants;
    std::map<std::string, std::string> m_ThemeFiles;
    std::map<std::string, std::string> m_Plugins;
    CString m_strTempFilesFolder;
    CStringList m_ExcludedFonts;
    std::map<int, CString> m_AppFiles;
    CString m_strConstantsFile;
    CString m_strProductID = "{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}";
};

// ---- The builder ----

class CRecordingBuilder : public CSetupBuilderBase {
public:
    explicit CRecordingBuilder(IBuildDocument& document) : CSetupBuilderBase(document) {}

    void OutputLine(const CString& strText) override
    {
        m_Lines.emplace_back(strText.GetString());
        // The line is stored before it is searched, so the line that triggers the cancel is itself
        // recorded. Nothing here resets the flag, and later cancel tests keep answering true.
        if (!m_strCancelAfter.empty() && m_Lines.back().find(m_strCancelAfter) != std::string::npos)
            m_bCancel = true;
    }
    bool IsCancelRequested() override
    {
        // Counts every question, also those answered with false. With m_nCancelAtTest at 3 the
        // first two calls return false and the third and all later ones true; 0 turns this off.
        ++m_nCancelTests;
        return m_bCancel || (m_nCancelAtTest > 0 && m_nCancelTests >= m_nCancelAtTest);
    }

    /// The lines from the first that contains the text on (all of them for an empty text).
    std::vector<std::string> LinesFrom(const std::string& text) const
    {
        // If no line matches, the iterator is the end and the result is empty.
        const auto it = std::find_if(m_Lines.begin(), m_Lines.end(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return std::vector<std::string>(it, m_Lines.end());
    }
    bool HasLine(const std::string& line) const
    {
        // Compares whole lines, whereas LinesFrom and CountLinesWith look for a part of a line.
        return std::find(m_Lines.begin(), m_Lines.end(), line) != m_Lines.end();
    }
    int CountLinesWith(const std::string& text) const
    {
        // A line counts once, however often the text occurs in it.
        return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    std::vector<std::string> m_Lines;
    std::string m_strCancelAfter;  // cancel once a line holding this text was written
    int m_nCancelAtTest = 0;  // cancel from this cancel test on (counted from 1)
    int m_nCancelTests = 0;
    bool m_bCancel = false;
};

// ---- The writer of the setup file ----

class CRecordingWriter : public ISetupWriter {
public:
    int InitArchive(CSetupBuilderBase& builder, const CString& strTempFolder) override
    {
        // Later steps use the builder and the folder kept here, so this has to be the first call.
        m_pBuilder = &builder;
        m_strTempFolder = strTempFolder;
        // Noted at the moment of the call, since the folder may be gone by the time the test
        // looks.
        m_bTempFolderExisted = GetFileAttributesA(strTempFolder) != INVALID_FILE_ATTRIBUTES;
        return Step("InitArchive");
    }
    void SetPrimerFiles(const CStringList* pFiles) override
    {
        // Only the pointer is kept, so a test may follow it only as long as the list it points to
        // lives.
        m_pPrimerFiles = pFiles;
        m_Calls.push_back("SetPrimerFiles");
    }
    int CompressFiles(const CCompressionType& type) override
    {
        m_nCompressionType = type.GetType();
        return Step("CompressFiles");
    }
    CString GetConfigFilePath() const override { return JoinPath(m_strTempFolder, "VLDATA.DAT"); }
    int WriteSetupConfigFile(const CString& strPath) override
    {
        // The file is written before the step can fail, so a test of a failure here also finds a
        // file that needs cleaning up.
        WriteTestFile(strPath, "configuration");
        return Step("WriteSetupConfigFile");
    }
    CString GetArchiveFilePath() const override
    {
        // Empty until InitArchive has supplied the folder.
        return m_strTempFolder.IsEmpty() ? CString() : JoinPath(m_strTempFolder, "VLDATA.ARC");
    }
    int CreateArchiveFile() override
    {
        // Does not go through Step: a failure here returns 1 instead of kFailure, reports no
        // message and leaves no archive file.
        m_Calls.push_back("CreateArchiveFile");
        if (m_strFailAt == "CreateArchiveFile")
            return 1;
        WriteTestFile(GetArchiveFilePath(), "");
        return 0;
    }
    int WriteHeader() override
    {
        // Replaces the empty archive file, which is 34 bytes long from here on, even when the step
        // is set to fail.
        WriteTestFile(GetArchiveFilePath(), std::string(34, 'h'));
        return Step("WriteHeader");
    }
    // The setup is written under a temporary name and put in place by CommitOutput.
    int GenerateSetupExecutable(ULONGLONG nArchiveSize) override
    {
        m_nArchiveSize = nArchiveSize;
        const CBuildConfig& config = *m_pBuilder->GetConfig();
        // The folder's trailing separator is cut before joining, so the folder may be given with
        // or without one.
        m_strFinalPath = JoinPath(TrimTrailingSeparators(config.m_OutputFolder), config.m_Filename);
        m_strTempPath = m_strFinalPath + ".partial";
        if (m_bSparse) {
            WriteTestFile(m_strTempPath, "");
            // The empty file is stretched to the wanted size, so a setup of several GB needs no
            // string of that length in memory as the other branch does.
            std::filesystem::resize_file(ToNativePath(m_strTempPath.GetString()), m_nSetupSize);
        } else {
            WriteTestFile(m_strTempPath, std::string(m_nSetupSize, 's'));
        }
        // Reported ahead of Step, so the segment counts as created even if this step then fails.
        m_pBuilder->ReportSegmentCreated(config.m_Filename);
        return Step("GenerateSetupExecutable");
    }
    int SignSetupFile() override
    {
        // The line goes through the builder, so it lands among the recorded lines and can also
        // trigger a cancel.
        if (m_pBuilder->GetConfig()->m_CodeSignSetups)
            m_pBuilder->OutputLine("Code signing setup...");
        return Step("SignSetupFile");
    }
    int CommitOutput() override
    {
        // Puts the setup in place under its final name, replacing an older file of that name.
        std::filesystem::rename(ToNativePath(m_strTempPath.GetString()), ToNativePath(m_strFinalPath.GetString()));
        // Forgetting the temporary name marks the setup as committed. This comes before Step, so a
        // failure reported at this step still leaves the finished file in place.
        m_strTempPath.Empty();
        return Step("CommitOutput");
    }
    void DeleteTempFiles() override
    {
        m_Calls.push_back("DeleteTempFiles");
        // Before the commit this removes the partial setup; after it the path is empty and the
        // finished file is left alone.
        if (!m_strTempPath.IsEmpty())
            (void)DeleteFileA(m_strTempPath);
    }

    /// Records the call; at the step named to fail, reports error 3999 (or, without a message, only
    /// returns it).
    int Step(const char* pszName)
    {
        // Recorded before the failure is decided, so the failing step also appears in m_Calls.
        m_Calls.push_back(pszName);
        if (m_strFailAt != pszName)
            return 0;
        if (m_bFailWithMessage)
            m_pBuilder->Error(CString("Writer failed at ") + pszName, kFailure);
        return kFailure;
    }

    static constexpr int kFailure = 3999;
    CSetupBuilderBase* m_pBuilder = nullptr;
    CString m_strTempFolder;
    bool m_bTempFolderExisted = false;
    const CStringList* m_pPrimerFiles = nullptr;
    // Stays -1 until CompressFiles has been called.
    int m_nCompressionType = -1;
    ULONGLONG m_nArchiveSize = 0;
    ULONGLONG m_nSetupSize = 100;
    bool m_bSparse = false;  // the setup file as a sparse file of that size
    CString m_strFinalPath;
    CString m_strTempPath;  // the setup until it is committed
    std::vector<std::string> m_Calls;
    std::string m_strFailAt;
    bool m_bFailWithMessage = true;
};

// ---- A small valid project ----

/// One archive file, English as the only (default) language with the shipped messages, an output folder
/// and the constants files, all in a temporary tree; configuration "Default" builds "mysetup.exe".
class CBuildScenario {
public:
    CBuildScenario()
    {
        m_Document.m_strPathName = m_Tree.Path("project/app.ty8");
        // Path only forms the name, so the folder does not exist yet when the build starts.
        m_Document.m_strTempFilesFolder = m_Tree.Path("temp");
        m_Document.m_AppFiles[APP_FILE_CONSTANTS] = m_Tree.Write(
            "data/_constants.xml", "<Constants><Constant><Name>SW_SHOW</Name><Value>5</Value></Constant></Constants>");
        // Only the name is set; unlike the constants file, this one is not written here.
        m_Document.m_AppFiles[APP_FILE_CONTROL_IDS] = m_Tree.Path("data/_ctrl_IDs.xml");
        m_pConfig = m_Document.m_Parts.m_BuildConfigs.AddConfig("Default");
        m_pConfig->m_OutputFolder = m_Tree.Path("output");
        m_pConfig->m_Filename = "mysetup.exe";
        AddArchiveFile("readme.txt", "read me");
        AddLanguage("English", 9, TRUE, TESSALY_SOURCE_DATA_DIR "/Languages/english.xml");
        // The settings keep a pointer to this member, so filling the copy again later reaches the
        // build without setting the pointer anew.
        m_Settings.m_pConfig = &m_DocumentConfigCopy;
        CopyConfig();
    }

    /// The build works on a copy of the document's configuration, as the build commands hand it over.
    void CopyConfig() { CopyConfig(*m_pConfig, m_DocumentConfigCopy); }
    // Works for any pair of configurations; a copy that fails is reported as a test failure.
    static void CopyConfig(CBuildConfig& source, CBuildConfig& copy) { EXPECT_TRUE(CopyBuildConfig(source, copy)); }

    CSetupFileData* AddArchiveFile(const std::string& name, const std::string& content)
    {
        return AddFile(m_Document.m_Parts.m_ArchiveFiles, name, content);
    }
    CSetupFileData* AddFile(CObList& list, const std::string& name, const std::string& content)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FullName = m_Tree.Write("files/" + name, content);
        pEntry->m_FileName = GetNamePart(pEntry->m_FullName);
        // The source stays the files folder even for a name with subfolders: for "sub/a.txt" it is
        // "files/" and not "files/sub/".
        pEntry->m_Source = m_Tree.Path("files/");
        pEntry->m_Dest = "%AppFolder%";
        list.AddTail(pEntry);
        // The caller gets the entry that is in the list, so it can change further fields before
        // the build.
        return pEntry;
    }
    CTSYLanguageMap* AddLanguage(const char* pszName, int nPrimary, BOOL bDefault, const CString& strMsgFile)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        // Earlier languages keep their own flag: adding a second one with TRUE leaves two defaults
        // in the project.
        pLanguage->m_Default = bDefault;
        pLanguage->m_MsgFile = strMsgFile;
        m_Document.m_Parts.m_Languages.AddTail(pLanguage);
        return pLanguage;
    }

    /// Builds with a recording writer; the result of Build.
    int RunBuild()
    {
        // Copied again right before the build, so changes a test made to m_pConfig take effect and
        // those of an earlier build to the copy are overwritten.
        CopyConfig();
        // The builder receives a handle of its own to destroy, while the recorded calls stay in
        // m_Writer for the test to read.
        m_Builder.SetWriterFactory([this] { return std::make_unique<CWriterHandle>(m_Writer); });
        return m_Builder.Build(m_Settings);
    }

    /// What the temporary files folder holds after the build.
    std::vector<std::string> TempFolderContents() const
    {
        std::vector<std::string> names;
        // With an error code, a missing folder gives an empty list and no exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Tree.Native("temp"), error))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Hands the test's writer to the builder without giving up the test's ownership.
    class CWriterHandle : public ISetupWriter {
    public:
        // Keeps a reference, so the writer must outlive the handle.
        explicit CWriterHandle(CRecordingWriter& writer) : m_Writer(writer) {}
        int InitArchive(CSetupBuilderBase& builder, const CString& strFolder) override
        {
            return m_Writer.InitArchive(builder, strFolder);
        }
        void SetPrimerFiles(const CStringList* pFiles) override { m_Writer.SetPrimerFiles(pFiles); }
        int CompressFiles(const CCompressionType& type) override { return m_Writer.CompressFiles(type); }
        CString GetConfigFilePath() const override { return m_Writer.GetConfigFilePath(); }
        int WriteSetupConfigFile(const CString& strPath) override { return m_Writer.WriteSetupConfigFile(strPath); }
        CString GetArchiveFilePath() const override { return m_Writer.GetArchiveFilePath(); }
        int CreateArchiveFile() override { return m_Writer.CreateArchiveFile(); }
        int WriteHeader() override { return m_Writer.WriteHeader(); }
        int GenerateSetupExecutable(ULONGLONG nSize) override { return m_Writer.GenerateSetupExecutable(nSize); }
        int SignSetupFile() override { return m_Writer.SignSetupFile(); }
        int CommitOutput() override { return m_Writer.CommitOutput(); }
        void DeleteTempFiles() override { m_Writer.DeleteTempFiles(); }

    private:
        CRecordingWriter& m_Writer;
    };

    // Declared first and so destroyed last: the folders still exist while the other members are
    // torn down.
    CTempTree m_Tree;
    CFakeBuildDocument m_Document;
    CBuildConfig* m_pConfig = nullptr;  // the document's
    CBuildConfig m_DocumentConfigCopy;  // the one the build changes
    CTSY7BuildSettings m_Settings;
    CRecordingWriter m_Writer;
    // Takes a reference to m_Document, which is why it is declared after it.
    CRecordingBuilder m_Builder{m_Document};
};

// GoogleTest creates a new object for each test, so every test starts with a fresh tree, document
// and record.
class CBuildFixture : public ::testing::Test, public CBuildScenario {};
