#pragma once
// The import of a registry export file (".reg") as Lua registry statements, as the script editors use it.
// The importer itself lives above the scripting folder; the program hands one in through its editor host.

#include "platform/mfc/String.h"

class IEditorBuffer;
class IWorkingWithCancel;

class IRegFileImporter {
public:
    virtual ~IRegFileImporter() = default;

    /// The flag the busy window's Cancel sets to 1; the import reads it between its steps.
    virtual int* GetCancelFlag() = 0;
    /// Inserts the file's statements at the target's caret, one after another, telling the busy window how
    /// far it got; false when the file could not be imported or the user cancelled (GetErrorText says why).
    [[nodiscard]] virtual bool ImportFile(const CString& strPath, IEditorBuffer& target, IWorkingWithCancel& busy) = 0;
    virtual CString GetErrorText() const = 0;
};
