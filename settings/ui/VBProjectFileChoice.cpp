#include "settings/ui/VBProjectFileChoice.h"

#include "platform/ui/UserInterface.h"

#include <vector>

bool CVBProjectFileChoice::Browse(CString& strPath)
{
    SFileDialogRequest request;
    request.bOpen = true;
    request.strInitialName = kInitialName;
    request.strFilter = kFilter;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}
