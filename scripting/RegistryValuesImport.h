#pragma once
// The import of registry values into a script: the chosen key is walked (the key, its values, then its
// subkeys, into their contents only when asked) and each item becomes one line of the script after a
// heading comment, under the busy window, until the walk ends or the user cancels.

#include "platform/mfc/String.h"

#include <functional>

class ICodeEditorControl;
class IRegistryStore;
class IWorkingWithCancel;
struct SRegistryItem;

class CRegistryValuesImport {
public:
    static constexpr const char* kHeading = "\r\n-- Values imported from the Registry:\r\n";
    static constexpr const char* kBusyText = "Importing Registry values...";

    /// The choice of the registry browser: the root index, the key below it, the ERegistryImportMode and
    /// whether the subkeys' contents are imported too.
    CRegistryValuesImport(int nRoot, const CString& strKey, int nMode, bool bSubkeys);

    /// Inserts the heading and a line per item at the editor's caret. The busy window (optional) shows the
    /// item being written; its Cancel stops the walk, keeping the lines written so far.
    void Run(const IRegistryStore& store, ICodeEditorControl& editor, IWorkingWithCancel* pBusy);

    /// Visits the items in walk order while the visitor answers true.
    void Walk(const IRegistryStore& store, const std::function<bool(const SRegistryItem&)>& visit) const;

    /// Whether the store holds anything to browse: no store, or one whose five roots are all empty, holds
    /// nothing.
    static bool HasRegistryToBrowse(const IRegistryStore* pStore);

private:
    bool WalkKey(const IRegistryStore& store, const CString& strKey, bool bDescend,
                 const std::function<bool(const SRegistryItem&)>& visit) const;

    int m_nRoot;
    CString m_strKey;
    int m_nMode;
    bool m_bSubkeys;
};
