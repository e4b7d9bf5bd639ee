/*
 * Turns module names into owned copies of the installed descriptions and back into names. Load
 * frees the earlier copies and hands each name to Add, which looks it up and appends a copy. A
 * name that is not found gets no entry, so a later Store drops it from the project's names.
 * Pointers obtained from Add stay valid only until the next Load or the destructor.
 */
#include "settings/RuntimeModuleList.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "project/TSY7RTMData.h"
#include "project/TSY7RuntimeModuleManager.h"
#include "settings/WebPages.h"

#include <memory>

CRuntimeModuleList::~CRuntimeModuleList()
{
    DeleteAllObjects(m_Modules);
}

void CRuntimeModuleList::Load(const CStringList& names, const CTSY7RuntimeModuleManager& modules)
{
    DeleteAllObjects(m_Modules);
    for (POSITION pos = names.GetHeadPosition(); pos;) {
        const CString& strName = names.GetNext(pos);
        if (!Add(strName, modules))
            GetUserInterface().MessageBox("Could not locate runtime module " + strName, "Error",
                                          MB_OK | MB_ICONWARNING);
    }
}

void CRuntimeModuleList::Store(CStringList& names) const
{
    names.RemoveAll();
    for (const auto* pModule : ObjectsOf<const CTSY7RTMData>(m_Modules))
        names.AddTail(pModule->m_Name);
}

// Does not look for an earlier copy: adding a name twice gives two entries, and Store then writes
// it twice.
CTSY7RTMData* CRuntimeModuleList::Add(const CString& strName, const CTSY7RuntimeModuleManager& modules)
{
    const CTSY7RTMData* pModule = modules.FindModule(strName);
    if (!pModule)
        return nullptr;
    auto pCopy = std::make_unique<CTSY7RTMData>();
    pCopy->CopyFrom(*pModule);
    // pCopy owns the object until the list holds it, so a throwing AddTail leaks nothing.
    m_Modules.AddTail(pCopy.get());
    return pCopy.release();
}

CString CRuntimeModuleList::GetDetailsTarget(const CString& strRuntimesFolder, const CTSY7RTMData& module)
{
    const CString strFolder = TrimTrailingSeparators(strRuntimesFolder);
    const CString strFile = JoinPath(strFolder, module.m_InfoFile);
    // A file that exists but does not count as inside the runtimes folder is passed over, and the
    // text goes on to the web-address test.
    if (!module.m_InfoFile.IsEmpty() && IsExistingFile(strFile) && IsInsideFolder(strFile, strFolder))
        return strFile;
    return CWebPages::IsWebAddress(module.m_InfoFile) ? module.m_InfoFile : CString();
}
