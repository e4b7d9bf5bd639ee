#pragma once
// The "Project File Properties" sheet: the project file's description and its facts. OK copies the
// description back into the project with one undo checkpoint and the modified mark, and keeps author,
// company, web and e-mail address as the next new project's.

#include "settings/ProjectFileStats.h"
#include "settings/ui/ProjFilePropsGeneral.h"

class CDesignDoc;
class CSettingsSheet;
class wxWindow;

class CProjectFilePropertiesSheet {
public:
    static constexpr const char* kTitle = "Project File Properties";
    static constexpr const char* kPlacementKey = "ProjFileProps";

    CProjectFilePropertiesSheet(wxWindow* pParent, CDesignDoc& doc);
    ~CProjectFilePropertiesSheet();
    CProjectFilePropertiesSheet(const CProjectFilePropertiesSheet&) = delete;
    CProjectFilePropertiesSheet& operator=(const CProjectFilePropertiesSheet&) = delete;

    int Run();
    CSettingsSheet& GetSheet() { return *m_pSheet; }

private:
    void CommitTexts();

    CDesignDoc& m_Doc;
    SProjectFileTexts m_Texts;
    CProjectFileStats m_Stats;
    CSettingsSheet* m_pSheet = nullptr;
};
