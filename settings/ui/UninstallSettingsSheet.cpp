#include "settings/ui/UninstallSettingsSheet.h"

#include "common/ArchiveCopy.h"
#include "document/DesignDoc.h"
#include "settings/UninstallData.h"
#include "settings/ui/AppearanceBGWindowPage.h"
#include "settings/ui/SettingsSheet.h"
#include "settings/ui/UninstallBasicSettingsPage.h"
#include "settings/ui/UninstallControlPanelPage.h"
#include "settings/ui/UninstallLogsPage.h"
#include "settings/ui/UninstallShortcutPage.h"
#include "shell/ProgramPictures.h"

#include <wx/bookctrl.h>

namespace {

constexpr int kCopyGrowBytes = 32768;

// The uninstall settings with the fields their setup form lacks.
bool CopyUninstallData(CUninstallData& source, CUninstallData& target)
{
    CMemFile file(kCopyGrowBytes);
    return CopyWithDesignFields(source, target, file);
}

}  // namespace

CUninstallSettingsSheet::CUninstallSettingsSheet(wxWindow* pParent, CDesignDoc& doc)
    : m_Doc(doc),
      m_pUninstall(std::make_unique<CUninstallData>())
{
    m_bCopied = CopyUninstallData(doc.m_Parts.m_UninstallData, *m_pUninstall);
    m_pSheet = new CSettingsSheet(pParent, kTitle);
    m_pSheet->SetTabBitmap(BITMAP_UNINSTALL_TABS);
    wxWindow* pBook = m_pSheet->GetBookCtrl();
    m_pSheet->AddSettingsPage(new CUninstallBasicSettingsPage(pBook, doc, *m_pUninstall));
    m_pSheet->AddSettingsPage(
        new CAppearanceBGWindowPage(pBook, doc, m_pUninstall->m_WindowSettings, &m_pUninstall->m_CreateUninstall));
    m_pSheet->AddSettingsPage(new CUninstallControlPanelPage(pBook, doc, *m_pUninstall));
    m_pSheet->AddSettingsPage(new CUninstallShortcutPage(pBook, doc, *m_pUninstall));
    m_pSheet->AddSettingsPage(new CUninstallLogsPage(pBook, doc, *m_pUninstall));
}

CUninstallSettingsSheet::~CUninstallSettingsSheet()
{
    m_pSheet->Destroy();
}

int CUninstallSettingsSheet::Run()
{
    return m_pSheet->RunOverCopies(m_bCopied, "uninstall settings", [this] { return CopyBack(); });
}

// Through a fresh record first: a copy that fails part way never reaches the project.
bool CUninstallSettingsSheet::CopyBack()
{
    CUninstallData uninstall;
    if (!CopyUninstallData(*m_pUninstall, uninstall) || !CopyUninstallData(uninstall, m_Doc.m_Parts.m_UninstallData))
        return false;
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    return true;
}
