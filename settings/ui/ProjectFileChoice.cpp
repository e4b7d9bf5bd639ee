#include "settings/ui/ProjectFileChoice.h"

#include "files/ui/InsertFileReferenceDlg.h"
#include "platform/ui/UserInterface.h"

bool CProjectFileChoice::Browse(wxWindow* pParent, const CDesignDoc& doc, const CString& strMasks, CString& strPath)
{
    CInsertFileReferenceDlg dialog(pParent, doc, strMasks);
    if (dialog.DoModal() != IDOK)
        return false;
    strPath = dialog.GetChosenReference();
    return true;
}
