/*
 * Walks a registry key depth first and writes a script line for each item at the editor's caret.
 * Run hands a visitor to Walk, which checks that the chosen key exists and starts WalkKey. A false
 * from the visitor passes up through every level of the recursion and ends the walk. The walk
 * itself ignores the import mode: GetLine applies it to each visited item.
 */
#include "scripting/RegistryValuesImport.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/win32/RegistryStore.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/RegistryScriptWriter.h"

#include <vector>

namespace {

// The key path as the walk names it: below the root, with a backslash before each name.
CString JoinKey(const CString& strKey, const CString& strName)
{
    // Trimming first keeps a single backslash at the joint: "" and "Software" give "\Software",
    // and "\A\" and "B" give "\A\B".
    CString strJoined = strKey;
    strJoined.TrimRight('\\');
    return strJoined + "\\" + strName;
}

}  // namespace

CRegistryValuesImport::CRegistryValuesImport(int nRoot, const CString& strKey, int nMode, bool bSubkeys)
    : m_nRoot(nRoot),
      m_strKey(strKey),
      m_nMode(nMode),
      m_bSubkeys(bSubkeys)
{
    // Brings each spelling to one form: "Software\Foo\" becomes "\Software\Foo", and the root
    // itself stays "".
    m_strKey.Trim('\\');
    if (!m_strKey.IsEmpty())
        m_strKey = "\\" + m_strKey;
}

void CRegistryValuesImport::Walk(const IRegistryStore& store,
                                 const std::function<bool(const SRegistryItem&)>& visit) const
{
    if (store.KeyExists(m_nRoot, m_strKey))
        (void)WalkKey(store, m_strKey, true, visit);
}

// The key, its values, and its subkeys: into their contents while bDescend.
bool CRegistryValuesImport::WalkKey(const IRegistryStore& store, const CString& strKey, bool bDescend,
                                    const std::function<bool(const SRegistryItem&)>& visit) const
{
    SRegistryItem key;
    key.m_nRoot = m_nRoot;
    key.m_strKey = strKey;
    if (!visit(key))
        return false;
    // A key that is not descended into is still visited, but its values and subkeys are not read.
    if (!bDescend)
        return true;
    std::vector<CString> names;
    if (store.ListValues(m_nRoot, strKey, names)) {
        for (const CString& strName : names) {
            // The copy carries the root and key path over to the value's item.
            SRegistryItem value = key;
            value.m_bValue = true;
            value.m_strValueName = strName;
            // A value that cannot be read is passed over and the walk goes on; only the visitor's
            // refusal stops it.
            if (store.ReadValue(m_nRoot, strKey, strName, value.m_Value) && !visit(value))
                return false;
        }
    }
    // The vector held the value names until now, and none of them may be walked as a subkey.
    names.clear();
    if (store.ListSubkeys(m_nRoot, strKey, names)) {
        // Walk starts with bDescend true, and the levels below get m_bSubkeys. With it off, a key
        // \A with the value v and the subkey \A\B yields \A, v and \A\B, but nothing inside \A\B.
        for (const CString& strName : names)
            if (!WalkKey(store, JoinKey(strKey, strName), m_bSubkeys, visit))
                return false;
    }
    return true;
}

void CRegistryValuesImport::Run(const IRegistryStore& store, ICodeEditorControl& editor, IWorkingWithCancel* pBusy)
{
    // The busy window gets the address of this local, so Close has to come before the method
    // returns.
    int nCancel = 0;
    if (pBusy) {
        pBusy->Open(&nCancel);
        pBusy->SetStatusText(kBusyText);
    }
    editor.InsertAtCaret(kHeading);
    IUserInterface& ui = GetUserInterface();
    ui.SetWaitCursor(true);
    Walk(store, [&](const SRegistryItem& item) {
        // Tested before anything is written, so a cancel noticed after one line stops the walk
        // ahead of the next.
        if (nCancel)
            return false;
        editor.InsertAtCaret(CRegistryScriptWriter::GetLine(item, m_nMode) + "\r\n");
        if (pBusy) {
            pBusy->SetStatusText(CString(kBusyText) + "\r\n" + CRegistryScriptWriter::GetRootConstant(item.m_nRoot) +
                                 item.m_strKey);
            // The walk holds this thread until it ends, so messages are handled here, after each
            // item.
            pBusy->PumpMessages();
        }
        return true;
    });
    ui.SetWaitCursor(false);
    if (pBusy)
        pBusy->Close();
}

bool CRegistryValuesImport::HasRegistryToBrowse(const IRegistryStore* pStore)
{
    if (!pStore)
        return false;
    for (int nRoot = 0; nRoot < kRegistryRootCount; ++nRoot) {
        std::vector<CString> names;
        // The empty path stands for the root itself. The first root with a subkey or a value
        // settles the answer.
        if ((pStore->ListSubkeys(nRoot, "", names) && !names.empty()) ||
            (pStore->ListValues(nRoot, "", names) && !names.empty()))
            return true;
    }
    return false;
}
