#include "builder/SetupFileWriter.h"

#include "builder/SetupBuilderBase.h"
#include "builder/SetupConfigFile.h"
#include "builder/SourceDateEpoch.h"
#include "builder/TSY7BuildSettings.h"
#include "common/ImageInfoList.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/SetupFileData.h"
#include "shell/DirectoryManager.h"

namespace {

// A reproducible build records no file time later than the time it stands for, as archivers clamp
// modification times: the build itself reads every file, which moves its access time.
void ClampFileTimes(CObList& files, LONGLONG nEpoch)
{
    const CTime epoch(nEpoch);
    for (auto* pEntry : ObjectsOf<CSetupFileData>(files)) {
        for (CTime* pTime : {&pEntry->m_TmCreate, &pEntry->m_TmAccess, &pEntry->m_TmModify})
            if (pTime->GetTime() > nEpoch)
                *pTime = epoch;
    }
}

// The setup carries each converted picture as the header file of its name: the build folder the picture
// was converted in belongs to the build machine and means nothing where the setup runs.
void SerializeImagesByName(const CImageInfoList& images, CArchive& ar)
{
    CImageInfoList named;
    for (const auto* pImageInfo : ObjectsOf<const CImageInfo>(images)) {
        auto* pImage = new CImageInfo(*pImageInfo);
        pImage->m_strConvertedPath = pImage->GetFileName();
        named.AddTail(pImage);
    }
    named.Serialize(ar);
}

}  // namespace

SSetupWriterEnvironment CSetupFileWriter::EnvironmentOf(const CDesignDoc& document)
{
    SSetupWriterEnvironment environment;
    environment.strProgramFolder = document.m_strProgramFolder;
    environment.strLzmaPath = GetAppFile(APP_FILE_LZMA);
    environment.strPackerPath = GetAppFile(APP_FILE_PACKER);
    environment.bNoUPX = document.m_Preferences.m_NoUPX != 0;
    environment.bSupressResourceStampError = document.m_Preferences.m_SupressResourceStampError != 0;
    environment.nUserPrivilegeLevel = document.m_Parts.m_ProjectData.m_UserPrivilegeLevel;
    return environment;
}

SetupWriterFactory CSetupFileWriter::MakeFactory(const CDesignDoc& document)
{
    return [environment = EnvironmentOf(document)] { return std::make_unique<CSetupFileWriter>(environment); };
}

int CSetupFileWriter::InitArchive(CSetupBuilderBase& builder, const CString& strTempFolder)
{
    m_pBuilder = &builder;
    const SSetupWriterInputs inputs{&builder,
                                    builder.GetConfig(),
                                    &builder.m_Parts.m_ProjectData,
                                    &builder.m_Parts.m_ArchiveFiles,
                                    &builder.m_Images,
                                    m_Writer.GetInputs().pPrimerFiles};
    return m_Writer.InitArchive(inputs, m_Environment, strTempFolder);
}

int CSetupFileWriter::WriteSetupConfigFile(const CString& strPath)
{
    if (!m_pBuilder)
        return BUILD_ERR_INTERNAL_POINTER;
    CSetupBuilderBase& builder = *m_pBuilder;
    LONGLONG nEpoch = 0;
    CString strEpoch;
    if (ReadSourceDateEpoch(nEpoch, strEpoch) == ESourceDateEpoch::Valid) {
        ClampFileTimes(builder.m_Parts.m_ArchiveFiles, nEpoch);
        ClampFileTimes(builder.m_Parts.m_ExternalFiles, nEpoch);
    }
    SSetupConfigItems items;
    items.GlobalIncludes = SerializerOf(builder.m_Parts.m_GlobalIncludes);
    items.ArchiveFiles = SerializerOf(builder.m_Parts.m_ArchiveFiles);
    items.ExternalFiles = SerializerOf(builder.m_Parts.m_ExternalFiles);
    items.BeforeScreens = SerializerOf(builder.m_Parts.m_BeforeScreens);
    items.DuringScreens = SerializerOf(builder.m_Parts.m_DuringScreens);
    items.AfterScreens = SerializerOf(builder.m_Parts.m_AfterScreens);
    items.SessionVars = [&builder](CArchive& ar) {
        builder.m_Parts.m_SessionVars.CSessionVariableManager::Serialize(ar);
    };
    items.Packages = SerializerOf(builder.m_Parts.m_Packages);
    items.UninstallData = SerializerOf(builder.m_Parts.m_UninstallData);
    items.ProjectData = SerializerOf(builder.m_Parts.m_ProjectData);
    items.Images = [&builder](CArchive& ar) { SerializeImagesByName(builder.m_Images, ar); };
    items.Fonts = SerializerOf(builder.m_Fonts);
    items.LanguageFiles = SerializerOf(builder.m_LanguageFiles);
    return CSetupConfigFile::Write(strPath, items, builder);
}
