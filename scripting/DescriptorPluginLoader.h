#pragma once
// The plug-in loader of this system. Plug-in libraries are Windows libraries and cannot be loaded here;
// a plug-in answers instead from descriptor files beside its library, named after it without ".lmd":
// for "Tools/x.lmd" the files "Tools/x.name", "x.version", "x.author", "x.xml" (the action XML) and
// "x.deps" (the support files separated by "|") each hold what the export of that name would return; a
// missing file is a missing export. A library with none of them cannot be loaded: that is noted once per
// library. The help exports have no descriptor.

#include "scripting/ActionPluginLoader.h"

#include <set>
#include <string>

class CDescriptorPluginLoader : public IActionPluginLoader {
public:
    /// Null when the library file is missing or has no descriptor file.
    std::unique_ptr<IActionPluginLibrary> Load(const CString& strPath) override;

    /// The descriptor file of an export ("" for an export that has none): the library path without its
    /// extension, a dot and the export's descriptor name.
    static CString GetDescriptorPath(const CString& strLibraryPath, const char* pszExportName);

private:
    void NoteCannotLoad(const CString& strPath);

    std::set<std::string> m_noted;  // libraries already noted
};
