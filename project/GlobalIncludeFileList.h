#pragma once
// The project's global include scripts: an object list of CGlobalIncludeLuaFile that owns its objects.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CGlobalIncludeFileList : public CObList {
public:
    /// The product's own include, added to every new project.
    static constexpr const char* kDefaultIncludeName = "_TSY70_Global_Functions.lua";
    /// Where the default include is found when the current folder has no copy of it.
    static constexpr const char* kDefaultIncludeFolder = "#TSYDIR#\\Includes\\Scripts\\";

    CGlobalIncludeFileList() = default;
    ~CGlobalIncludeFileList() override;

    /// Deletes every script and empties the list (hides the base's, which only unlinks).
    void RemoveAll();
    /// Loading first empties the list; then the framework's object-list form.
    void Serialize(CArchive& ar) override;
    /// Appends the default include as a required script: its bare name when that file is found relative to
    /// the current folder, else the name below "#TSYDIR#\Includes\Scripts\".
    void AddDefaultIncludes();
    /// The stored scripts folder when it exists, else the program's scripts folder (which is stored);
    /// without trailing separators.
    CString GetScriptsFolder();

private:
    CString m_strScriptsFolder;  // not saved
};
