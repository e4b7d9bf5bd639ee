#pragma once
// The main window's commands whose windows live in the build and report folders: Build Settings and
// Project Report, and the two hooks of the Build command (which configuration to build among several,
// and the Publish Wizard). Each runs its window modally over the one document.

class CBuildConfig;
class CDesignDoc;
class CMainFrame;

class CProjectCommands {
public:
    static constexpr const char* kCopyFailed = "The build configurations could not be copied.";
    static constexpr const char* kRestoreFailed = "The build configurations could not be restored.";

    CProjectCommands(CMainFrame& frame, CDesignDoc& doc) : m_Frame(frame), m_Doc(doc) {}

    /// Routes Build Settings and Project Report (both while no build runs) and hooks the chooser and the
    /// wizard into the window.
    static void Install(CMainFrame& frame, CDesignDoc& doc);

    /// The Build Settings sheet over the configurations: OK keeps its changes as one undo step, Cancel
    /// leaves the project as it was.
    void OnBuildSettings() const;
    /// The report dialog, then the report under the busy window, opened when the user asked for it.
    void OnProjectReport() const;
    /// Asks which configuration to build; null when the user cancels. The choice becomes the current one.
    CBuildConfig* ChooseBuildConfig() const;
    /// The Build command with "BuildWithWizard" on.
    void RunPublishWizard() const;

private:
    /// The configuration to build: the only one, or the one chosen; null (said) without one.
    CBuildConfig* PickConfigToBuild() const;
    void UpdateFileLists() const;

    CMainFrame& m_Frame;
    CDesignDoc& m_Doc;
};
