#pragma once
// The script editors' import of a registry export file: the file is chosen, the program's importer adds
// its statements to the editor under the busy window, and a failure is shown with the importer's reason.

#include "platform/mfc/String.h"

class IEditorBuffer;
class IRegFileImporter;
class IWorkingWithCancel;

class CRegFileImportCommand {
public:
    static constexpr const char* kBusyText = "Importing REG values...";

    /// The Open dialog of ".reg" files; false on Cancel.
    static bool ChooseFile(CString& strPath);
    /// Runs the import; false, having shown why, when it failed.
    static bool Run(IRegFileImporter& importer, const CString& strPath, IEditorBuffer& target,
                    IWorkingWithCancel& busy);
};
