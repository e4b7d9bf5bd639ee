#include "settings/ui/ImageFileChoice.h"

#include "common/ui/ImagePreviewFileDlg.h"
#include "platform/ui/UserInterface.h"

bool CImageFileChoice::Browse(CString& strPath)
{
    CImagePreviewFileDlg dialog(true, CString(), kInitialName, kFilter);
    dialog.SetTitle(kTitle);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return false;
    strPath = dialog.GetPathName();
    return true;
}
