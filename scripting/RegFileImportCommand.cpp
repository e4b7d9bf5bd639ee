#include "scripting/RegFileImportCommand.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "scripting/RegFileImporter.h"

bool CRegFileImportCommand::ChooseFile(CString& strPath)
{
    SFileDialogRequest request;
    request.strFilter = "Registration Entries (*.reg)|*.reg|All files (*.*)|*.*||";
    request.strDefaultExt = "reg";
    request.strInitialName = "*.reg";
    request.bOverwritePrompt = false;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

bool CRegFileImportCommand::Run(IRegFileImporter& importer, const CString& strPath, IEditorBuffer& target,
                                IWorkingWithCancel& busy)
{
    busy.Open(importer.GetCancelFlag());
    busy.SetStatusText(kBusyText);
    const bool bImported = importer.ImportFile(strPath, target, busy);
    busy.Close();
    if (!bImported)
        GetUserInterface().MessageBox("Failed to import REG file:\r\n" + importer.GetErrorText(), "Error",
                                      MB_ICONWARNING);
    return bImported;
}
