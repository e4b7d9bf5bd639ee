/*
 * Hands each file straight to the archive view, whose result is returned.
 */
#include "designer/ui/DesignViewFileAdder.h"

#include "files/ui/DesignView.h"

CSetupFileData* CDesignViewFileAdder::AddFile(const CString& strPath)
{
    return m_View.AddFile(strPath);
}
