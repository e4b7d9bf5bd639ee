#pragma once
// The "Project File Properties" page of facts about the project file: its size, its times and the program
// versions that created and last saved it. Nothing on it is read back.

#include "settings/ProjectFileStats.h"
#include "settings/ui/SettingsPage.h"

class CProjFilePropsStats : public CSettingsPage {
public:
    enum {
        ID_SIZE_TEXT = 1021,
        ID_CREATED_TEXT = 1022,
        ID_MODIFIED_TEXT = 1023,
        ID_ACCESSED_TEXT = 1487,
        ID_CREATED_WITH_TEXT = 1490,
        ID_SAVED_WITH_TEXT = 1491,
    };

    CProjFilePropsStats(wxWindow* pBook, CDesignDoc& doc, const CProjectFileStats& stats, const CString& strCreatedWith,
                        const CString& strSavedWith);
};
