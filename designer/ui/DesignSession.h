#pragma once
// One run of the design environment, in the order its parts need each other: the command line (read
// before wx started), the profile, the recent-file list, the one document (which loads the preferences),
// the main window, the project named on the command line, then, once the window is up, the autosave
// timer and the start-up behaviour the preferences ask for. Ending runs the other way: the window first,
// the document last. The wx application drives it; a test drives it the same way without owning wx.

#include "designer/CommandLine.h"
#include "designer/ui/StartupDlg.h"
#include "screendesign/ui/ModalScreenPreviewer.h"
#include "shell/RecentFileList.h"

#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>

class CDesignDoc;
class CMainFrame;

class CDesignSession {
public:
    explicit CDesignSession(const CCommandLine& commandLine);
    /// Destroys a main window still open, then the document.
    ~CDesignSession();
    CDesignSession(const CDesignSession&) = delete;
    CDesignSession& operator=(const CDesignSession&) = delete;

    /// Builds the document and the shown main window with the project of the command line (else a new
    /// one), and asks for the start message; false when the document could not start a project. Until the
    /// session ends, what the language model reports ("Error finding language.") is shown in a box.
    [[nodiscard]] bool Start();
    /// The start message: the autosave timer, then, without a project on the command line, the start-up
    /// behaviour of the preferences. Runs once. The start-up choice waits until the window manager has put
    /// the main window up (or a moment has passed, for a desktop without one): a box shown before that
    /// ends up behind the main window, and the program looks frozen.
    void OnStartMessage();
    /// Acts on one answer of the start choice.
    void ApplyStartupChoice(EStartupChoice nChoice);
    /// The program's exit code.
    int Stop();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CDesignDoc* GetDocument() const { return m_pDocument.get(); }
    CRecentFileList& GetRecentFiles() { return m_RecentFiles; }

private:
    void InstallPackageEditor();
    void RunStartupAction(int nAction);
    void ShowStartupChoiceOnce();

    CCommandLine m_CommandLine;
    CRecentFileList m_RecentFiles;
    CModalScreenPreviewer m_Previewer;  // the document's screen preview, outliving it
    std::unique_ptr<CDesignDoc> m_pDocument;
    wxWeakRef<CMainFrame> m_pFrame;
    bool m_bStarted = false;  // the start message has run
    bool m_bChoiceShown = false;
    wxTimer m_ChoiceTimer;  // the start-up choice's wait for the main window
};
