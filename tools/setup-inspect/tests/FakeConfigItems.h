#pragma once
// Stand-ins for the configuration items whose record classes do not exist yet: a test writes them with
// WriteFakeItems and reads them with the readers of InstallFakeReaders, so that the reader's checks on
// archive files, dependency files, images and primer files can run. Items with a record class here
// (images, fonts, the build time) use the real forms.

#include "common/ImageInfoList.h"
#include "common/VLTTFManager.h"
#include "tools/setup-inspect/SetupConfigParser.h"
#include "tools/setup-inspect/tests/SetupAssembler.h"

#include <string>
#include <vector>

namespace setuptest {

struct SFakeArchiveFile {
    std::string strName;
    Bytes data;           // the file's own bytes
    bool bStore = false;  // stored as its own bytes
    bool bNoCrc = false;
};

struct SFakeProject {
    std::vector<SFakeArchiveFile> archiveFiles;
    std::vector<Bytes> dependencyFiles;
    std::vector<std::string> imagePaths;   // converted image paths; the header names them by file name
    std::vector<std::string> primerNames;  // as the header records name them ("\pre.dll")
};

/// The bytes each archive file occupies in the data area.
inline Bytes ArchiveData(const SFakeArchiveFile& file, int nCompression)
{
    return file.bStore ? file.data : Compress(file.data, nCompression);
}

inline void WriteEmptyList(CArchive& ar) { ar << static_cast<WORD>(0); }

/// Items 1 to 13 of the configuration (the build time follows from MakeConfig).
inline void WriteFakeItems(CArchive& ar, const SFakeProject& project, int nCompression)
{
    WriteEmptyList(ar);  // global include scripts
    ar << static_cast<DWORD>(project.archiveFiles.size());
    for (const SFakeArchiveFile& file : project.archiveFiles) {
        ar << CString(file.strName.c_str()) << static_cast<ULONGLONG>(file.data.size())
           << static_cast<ULONGLONG>(ArchiveData(file, nCompression).size())
           << static_cast<DWORD>(file.bNoCrc ? 0xDEADBEEF : Crc(file.data)) << static_cast<BYTE>(file.bStore)
           << static_cast<BYTE>(file.bNoCrc);
    }
    for (int i = CONFIG_EXTERNAL_FILES; i < CONFIG_PROJECT; ++i)
        WriteEmptyList(ar);
    ar << static_cast<DWORD>(project.dependencyFiles.size());
    for (const Bytes& file : project.dependencyFiles)
        ar << static_cast<ULONGLONG>(file.size());
    ar << static_cast<DWORD>(project.primerNames.size());
    for (const std::string& strName : project.primerNames)
        ar << CString(strName.c_str());
    CImageInfoList images;
    for (const std::string& strPath : project.imagePaths) {
        auto* pImage = new CImageInfo;
        pImage->m_strSourcePath = "/src/picture.bmp";
        pImage->m_strConvertedPath = strPath.c_str();
        pImage->m_nUseCode = 3;
        images.AddTail(pImage);
    }
    images.Serialize(ar);
    CVLTTFManager fonts;
    fonts.Serialize(ar);
    WriteEmptyList(ar);  // language files
}

inline void ReadEmptyList(CArchive& ar, SSetupConfig&)
{
    WORD nCount = 0;
    ar >> nCount;
    if (nCount != 0)
        throw std::runtime_error("the fake item is no empty list");
}

inline void InstallFakeReaders(CSetupConfigParser& parser)
{
    for (int i = CONFIG_GLOBAL_INCLUDES; i < CONFIG_PROJECT; ++i)
        parser.SetReader(static_cast<ESetupConfigItem>(i), ReadEmptyList);
    parser.SetReader(CONFIG_ARCHIVE_FILES, [](CArchive& ar, SSetupConfig& config) {
        DWORD nCount = 0;
        ar >> nCount;
        std::vector<SArchiveFileData> files(nCount);
        for (SArchiveFileData& file : files) {
            BYTE bStore = 0, bNoCrc = 0;
            ar >> file.strName >> file.nSize >> file.nCompSize >> file.dwCrc >> bStore >> bNoCrc;
            file.bStoreOnly = bStore != 0;
            file.bCrcRecorded = bNoCrc == 0;
        }
        config.archiveFiles = std::move(files);
    });
    parser.SetReader(CONFIG_PROJECT, [](CArchive& ar, SSetupConfig& config) {
        DWORD nCount = 0;
        ar >> nCount;
        std::vector<ULONGLONG> sizes(nCount);
        for (ULONGLONG& nSize : sizes)
            ar >> nSize;
        config.dependencyFileSizes = std::move(sizes);
        ar >> nCount;
        std::vector<CString> names(nCount);
        for (CString& strName : names)
            ar >> strName;
        config.primerNames = std::move(names);
    });
    parser.SetReader(CONFIG_LANGUAGE_FILES, ReadEmptyList);
}

/// An assembler whose configuration and data area describe the project; its header holds the images
/// and primer files the project names.
inline CSetupAssembler AssembleProject(const SFakeProject& project, int nCompression = 0, LONGLONG nTime = 1700000000)
{
    CSetupAssembler setup;
    setup.m_nCompression = static_cast<BYTE>(nCompression);
    setup.m_headerFiles = {{"vlsetup.dat", MakeConfig([&](CArchive& ar) { WriteFakeItems(ar, project, nCompression); },
                                                      nTime)}};
    for (const std::string& strPath : project.imagePaths)
        setup.m_headerFiles.push_back({strPath.substr(strPath.rfind('/') + 1), ToBytes("image " + strPath)});
    for (const std::string& strName : project.primerNames)
        setup.m_headerFiles.push_back({strName, ToBytes("primer " + strName)});
    for (const Bytes& file : project.dependencyFiles)
        Append(setup.m_projectData, file);
    for (const SFakeArchiveFile& file : project.archiveFiles)
        Append(setup.m_projectData, ArchiveData(file, nCompression));
    return setup;
}

/// A project with a stored and a compressed archive file, a dependency file, an image and a primer file.
inline SFakeProject SampleProject()
{
    SFakeProject project;
    std::string strText;
    for (int i = 0; i < 400; ++i)
        strText += "line " + std::to_string(i % 17) + " of the readme\r\n";
    project.archiveFiles = {{"readme.txt", ToBytes(strText), false, false},
                            {"already.zip", ToBytes("PK\x03\x04 stored bytes"), true, false},
                            {"empty.txt", {}, false, false}};
    project.dependencyFiles = {ToBytes("dependency support file")};
    project.imagePaths = {"/tmp/build/VLIMG1.png"};
    project.primerNames = {"\\pre.dll"};
    return project;
}

/// The sample project with a stored file large enough to span several segments of a little more than
/// the header.
inline SFakeProject LargeProject()
{
    SFakeProject project = SampleProject();
    Bytes large(12000);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<BYTE>((i * 2654435761u) >> 13);
    project.archiveFiles.push_back({"large.bin", large, true, false});
    return project;
}

}  // namespace setuptest
