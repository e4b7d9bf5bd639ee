#pragma once
// What Scribwell's script window asks of the windows around it: the action dialogs, the variable list, the
// registry key browser and the busy window, the help, the main frame's keyboard shortcuts, the importer of
// registry files, and that its parent hears of text changes.

#include "platform/mfc/String.h"
#include "scripting/RegistryScriptWriter.h"

#include <memory>

class CStringList;
class IAcceleratorTableOwner;
class IActionDialogs;
class IRegFileImporter;
class IWorkingWithCancel;

/// The registry browser's choice.
struct SRegistryKeyChoice {
    int m_nRoot = 0;  // the browser's root index, 0 to 4
    CString m_strKey;
    int m_nMode = REG_IMPORT_KEYS_AND_VALUES;  // in and out
    bool m_bSubkeys = false;
};

class IScriptWindowHost {
public:
    virtual ~IScriptWindowHost() = default;

    /// The action wizard and the action editor; null while there are none.
    virtual IActionDialogs* GetActionDialogs() = 0;
    /// "Insert Variable": lets the user choose one of the names; true with it.
    virtual bool ChooseVariable(const CStringList& names, CString& strName) = 0;
    virtual void DisplayHelpTopic(const CString& strTopicId) = 0;
    /// The script window's text changed by one of its commands.
    virtual void OnScriptTextChanged() = 0;
    /// The registry key browser; false on Cancel.
    virtual bool ChooseRegistryKey(SRegistryKeyChoice& choice) = 0;
    /// A busy window with Cancel, not yet open.
    virtual std::unique_ptr<IWorkingWithCancel> CreateBusyWindow() = 0;
    /// A new importer of registry files; null when the program has none.
    virtual std::unique_ptr<IRegFileImporter> CreateRegFileImporter() = 0;
    /// The main frame's keyboard shortcuts; null when there are none.
    virtual IAcceleratorTableOwner* GetAcceleratorTableOwner() = 0;
};
