#include "project/FilePackageMap.h"

CFilePackageMap::CFilePackageMap(CSetupFileData* pFile, const CStringList& packages) : m_pFile(pFile)
{
    m_Packages.AddTail(&packages);
}
