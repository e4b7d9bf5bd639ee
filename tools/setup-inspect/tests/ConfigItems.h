#pragma once
// Configuration files for the reader's tests, written through the records' own archive forms from a small
// description of a project, and setups assembled around them with the project's data.

#include "common/ImageInfoList.h"
#include "common/VLEvent.h"
#include "common/VLTTFManager.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "settings/UninstallData.h"
#include "tools/setup-inspect/SetupConfigParser.h"
#include "tools/setup-inspect/tests/SetupAssembler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace setuptest {

struct STestFile {
    std::string strName;
    Bytes data;  // the file's own bytes
    bool bStore = false;  // stored as its own bytes
    bool bNoCrc = false;
};

struct STestProject {
    std::vector<STestFile> archiveFiles;
    std::vector<Bytes> dependencyFiles;
    std::vector<std::string> imagePaths;  // converted image paths; the header names them by file name
    std::vector<std::string> primerPaths;  // the header names them from the last separator on
    bool bImagesReferToAFile = false;  // a damaged file: the image list refers back to an archive file
    int nWrongScreenKind = 0;  // a damaged file: the first screen names this kind
    std::vector<std::pair<std::string, std::string>> eventScripts;  // project events given a script
    std::vector<std::pair<std::string, std::string>> uninstallEventScripts;  // uninstall events given a script
    bool bCustomScreen = false;  // a Custom screen with a placed button after the other screens
    bool bWiredEditField = false;  // with bCustomScreen: an edit field filling %UserName% placed too
};

/// The bytes each archive file occupies in the data area.
inline Bytes ArchiveData(const STestFile& file, int nCompression)
{
    return file.bStore ? file.data : Compress(file.data, nCompression);
}

/// The header's name of a primer file: "\" and the file name.
inline std::string PrimerHeaderName(const std::string& strPath)
{
    return "\\" + strPath.substr(strPath.rfind('/') + 1);
}

// A list the test fills and the form writes; it deletes what it holds.
class COwningList : public CObList {
public:
    ~COwningList() override
    {
        for (POSITION pos = GetHeadPosition(); pos;)
            delete GetNext(pos);
    }
};

// Every record a configuration holds, alive until the archive is written: the archive tells objects
// apart by their addresses.
struct STestRecords {
    CGlobalIncludeFileList includes;
    COwningList archiveFiles;
    COwningList beforeScreens;
    CDuringInstallingScreenData duringScreens;
    COwningList afterScreens;
    CUninstallData uninstall;
    CSessionVariableManager variables;
    COwningList packages;
    CProjectData project;
    CImageInfoList images;
    CVLTTFManager fonts;
    COwningList languages;
};

inline void FillArchiveFiles(COwningList& files, const STestProject& project, int nCompression)
{
    for (const STestFile& source : project.archiveFiles) {
        auto* pFile = new CSetupFileData;
        pFile->m_FullName = ("/src/" + source.strName).c_str();
        pFile->m_Size = source.data.size();
        pFile->m_CompSize = ArchiveData(source, nCompression).size();
        pFile->m_CRC = source.bNoCrc ? 0xDEADBEEF : Crc(source.data);
        pFile->m_StoreOnly = source.bStore;
        pFile->m_Compress = !source.bStore;
        pFile->m_NoCRC = source.bNoCrc;
        files.AddTail(pFile);
    }
}

inline void FillProjectData(CProjectData& data, const STestProject& project)
{
    if (!project.dependencyFiles.empty()) {
        auto* pModule = new CSetupDependency;
        pModule->m_Name = "Runtime";
        for (size_t i = 0; i < project.dependencyFiles.size(); ++i) {
            auto* pFile = new CDependencyFile(("/deps/support" + std::to_string(i) + ".dll").c_str());
            pFile->m_Size = pFile->m_StoredSize = project.dependencyFiles[i].size();
            pModule->m_SupportFiles.AddTail(pFile);
        }
        data.m_DependencyModules.AddTail(pModule);
    }
    for (const std::string& strPath : project.primerPaths) {
        auto* pPrimer = new CPrimerFile;
        pPrimer->m_SourcePath = strPath.c_str();
        data.m_PrimerFiles.AddTail(pPrimer);
    }
    for (const auto& [strName, strScript] : project.eventScripts)
        if (CVLEvent* pEvent = data.FindEvent(strName.c_str()))
            pEvent->m_Script = strScript.c_str();
}

inline void FillUninstallData(CUninstallData& data, const STestProject& project)
{
    for (const auto& [strName, strScript] : project.uninstallEventScripts)
        if (CVLEvent* pEvent = data.FindEvent(strName.c_str()))
            pEvent->m_Script = strScript.c_str();
}

inline void FillImages(CImageInfoList& images, const STestProject& project)
{
    for (const std::string& strPath : project.imagePaths) {
        auto* pImage = new CImageInfo;
        pImage->m_strSourcePath = "/src/picture.bmp";
        pImage->m_strConvertedPath = strPath.c_str();
        pImage->m_nUseCode = 3;
        images.AddTail(pImage);
    }
}

inline void WriteEmptyList(CArchive& ar)
{
    ar << static_cast<WORD>(0);
}

inline void FillScreens(STestRecords& records, const STestProject& project)
{
    records.beforeScreens.AddTail(CreateScreenByType(100));
    records.beforeScreens.AddTail(CreateScreenByType(110));
    records.duringScreens.m_Screens.AddTail(CreateScreenByType(130));
    records.afterScreens.AddTail(CreateScreenByType(105));
    if (project.nWrongScreenKind)
        static_cast<CTSYScreenBase*>(records.beforeScreens.GetHead())->m_ScreenKind = project.nWrongScreenKind;
    if (project.bCustomScreen) {
        auto* pCustom = static_cast<CTSYScreenCustom*>(CreateScreenByType(170));
        pCustom->m_Name = "Layout";
        auto* pButton = new CTSYCtrlButton;
        pButton->SetRect(CRect(20, 30, 110, 55));
        pCustom->AddControl(pButton);
        if (project.bWiredEditField) {
            auto* pEdit = new CTSYCtrlEditField;
            pEdit->SetRect(CRect(20, 70, 170, 90));
            pEdit->m_Variable = "%UserName%";
            pCustom->AddControl(pEdit);
        }
        records.afterScreens.AddTail(pCustom);
    }
}

/// Items 1 to 13 of the configuration (the build time follows from MakeConfig).
inline void WriteConfigItems(CArchive& ar, const STestProject& project, int nCompression)
{
    STestRecords records;
    auto* pInclude = new CGlobalIncludeLuaFile;
    pInclude->m_Filename = "global.lua";
    records.includes.AddTail(pInclude);
    FillArchiveFiles(records.archiveFiles, project, nCompression);
    FillScreens(records, project);
    records.variables.SetValue("%ProductName%", "Sample", 0);
    records.packages.AddTail(new CTSYPackage);
    FillUninstallData(records.uninstall, project);
    FillProjectData(records.project, project);
    FillImages(records.images, project);
    records.languages.AddTail(new CTSYLanguageFile);

    records.includes.Serialize(ar);
    records.archiveFiles.Serialize(ar);
    WriteEmptyList(ar);  // external files
    records.beforeScreens.Serialize(ar);
    records.duringScreens.Serialize(ar);
    records.afterScreens.Serialize(ar);
    records.variables.Serialize(ar);
    records.packages.Serialize(ar);
    records.uninstall.Serialize(ar);
    records.project.Serialize(ar);
    if (project.bImagesReferToAFile && !records.archiveFiles.IsEmpty()) {
        CObList images;  // holds the archive file without owning it
        images.AddTail(records.archiveFiles.GetHead());
        images.Serialize(ar);
    } else {
        records.images.Serialize(ar);
    }
    records.fonts.Serialize(ar);
    records.languages.Serialize(ar);
}

/// The configuration of a project.
inline Bytes ConfigOf(const STestProject& project, int nCompression = 0, LONGLONG nTime = 1700000000)
{
    return MakeConfig([&](CArchive& ar) { WriteConfigItems(ar, project, nCompression); }, nTime);
}

/// An assembler whose configuration and data area describe the project; its header holds the images
/// and primer files the project names.
inline CSetupAssembler AssembleProject(const STestProject& project, int nCompression = 0, LONGLONG nTime = 1700000000)
{
    CSetupAssembler setup;
    setup.m_nCompression = static_cast<BYTE>(nCompression);
    setup.m_headerFiles = {{"vlsetup.dat", ConfigOf(project, nCompression, nTime)}};
    for (const std::string& strPath : project.imagePaths)
        setup.m_headerFiles.push_back({strPath.substr(strPath.rfind('/') + 1), ToBytes("image " + strPath)});
    for (const std::string& strPath : project.primerPaths)
        setup.m_headerFiles.push_back({PrimerHeaderName(strPath), ToBytes("primer " + strPath)});
    for (const Bytes& file : project.dependencyFiles)
        Append(setup.m_projectData, file);
    for (const STestFile& file : project.archiveFiles)
        Append(setup.m_projectData, ArchiveData(file, nCompression));
    return setup;
}

/// A project with a stored and a compressed archive file, a dependency file, an image and a primer file.
inline STestProject SampleProject()
{
    STestProject project;
    std::string strText;
    for (int i = 0; i < 400; ++i)
        strText += "line " + std::to_string(i % 17) + " of the readme\r\n";
    project.archiveFiles = {{"readme.txt", ToBytes(strText), false, false},
                            {"already.zip", ToBytes("PK\x03\x04 stored bytes"), true, false},
                            {"empty.txt", {}, false, false}};
    project.dependencyFiles = {ToBytes("dependency support file")};
    project.imagePaths = {"/tmp/build/VLIMG1.png"};
    project.primerPaths = {"/src/in/pre.dll"};
    return project;
}

/// The sample project with a stored file large enough to span several segments of a little more than
/// the header.
inline STestProject LargeProject()
{
    STestProject project = SampleProject();
    Bytes large(60000);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<BYTE>((i * 2654435761u) >> 13);
    project.archiveFiles.push_back({"large.bin", large, true, false});
    return project;
}

/// A setup of a project without files, images or primer files.
inline CSetupAssembler MinimalSetup(int nCompression = 0)
{
    return AssembleProject(STestProject{}, nCompression);
}

}  // namespace setuptest
