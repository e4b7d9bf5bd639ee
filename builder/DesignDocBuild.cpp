#include "builder/DesignDocBuild.h"

#include "builder/BuildErrors.h"
#include "builder/SetupBuilderBase.h"
#include "builder/SetupFileWriter.h"
#include "builder/TSY7BuildSettings.h"
#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "project/BuildConfig.h"
#include "project/SessionVariableManager.h"

bool CopyBuildConfig(CBuildConfig& source, CBuildConfig& copy)
{
    try {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            source.Serialize(ar);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        copy.Serialize(ar);
    } catch (const CException&) {
        return false;
    }
    return true;
}

int BuildDocumentConfiguration(CDesignDoc& document, CBuildConfig& config, CSetupBuilderBase& builder)
{
    CBuildConfig buildConfig;
    if (!CopyBuildConfig(config, buildConfig))
        return BUILD_ERR_INTERNAL_POINTER;
    builder.SetWriterFactory(CSetupFileWriter::MakeFactory(document));
    CTSY7BuildSettings settings;
    settings.m_pConfig = &buildConfig;
    document.m_Activity.StartBuild();
    const int nResult = builder.Build(settings);
    document.m_Activity.End();
    return nResult;
}

CString ExpandOutputFolder(const CSessionVariableManager& constants, const CString& strFolder)
{
    return TrimTrailingSeparators(constants.ExpandVariables(strFolder));
}

CString ExpandSetupFilePath(const CSessionVariableManager& constants, const CString& strFolder,
                            const CString& strFileName)
{
    return JoinPath(ExpandOutputFolder(constants, strFolder), constants.ExpandVariables(strFileName));
}
