#pragma once
// The recent-file list of the File menu, which the document manager keeps in the profile. Under GTK the
// toolkit's list also put each file into the desktop's list of recently used files: every remembered file
// again at each start, as the profile's list was read back, so that the desktop showed them all as just
// used; and the desktop's file was written and read back for half a second after each script opened.

#include <wx/filehistory.h>

class CProfileFileHistory : public wxFileHistory {
public:
    using wxFileHistory::wxFileHistory;

    void AddFileToHistory(const wxString& strFile) override;
};
