/*
 * Answers for plug-in libraries out of text files beside them. Load wants the library file and at
 * least one descriptor file, then hands out an object that knows only the library's path. Asking
 * that object for an export maps the name to a file through the same table, and the function it
 * returns reads the file on each call. A library without descriptors gives null and is reported
 * once by the loader.
 */
#include "scripting/DescriptorPluginLoader.h"

#include "common/PathHelpers.h"
#include "common/VLTextFile.h"
#include "platform/win32/FileSystem.h"
#include "scripting/ScriptingNotes.h"

#include <array>
#include <cstring>

namespace {

struct SDescriptorName {
    const char* pszExportName;
    const char* pszExtension;
};

constexpr std::array<SDescriptorName, 5> kDescriptorNames = {{
    {"vlPlg_GetPluginName", "name"},
    {"vlPlg_GetPluginVersion", "version"},
    {"vlPlg_GetAuthorInfo", "author"},
    {"vlPlg_GetPluginActionXML", "xml"},
    {"vlPlg_GetDependencies", "deps"},
}};

// The library path without the extension of its file name.
CString WithoutExtension(const CString& strPath)
{
    const CString strExtension = GetExtension(strPath);
    if (strExtension.IsEmpty())
        return strPath;
    // The extra 1 is the dot: "Tools/x.lmd" has 11 characters, 11 - 3 - 1 leaves the 7 of
    // "Tools/x".
    return strPath.Left(strPath.GetLength() - strExtension.GetLength() - 1);
}

// The export answers with the file's text as it is when called; a line break at its end is no part of
// the value.
PluginTextExportFn DescriptorTextExport(const CString& strFile)
{
    // The path is captured by value, so the function does not depend on the library object that
    // made it.
    return [strFile](char* pBuffer, std::int32_t* pnSize) -> int {
        CString strText;
        // A file that cannot be read answers as an empty text, not as an error.
        if (CVLTextFile::ReadTextFile(strFile, strText) != TEXT_FILE_OK)
            strText.Empty();
        strText.TrimRight("\r\n");
        if (*pnSize < strText.GetLength() + 1) {
            *pnSize = strText.GetLength();
            return -1;
        }
        // The added byte copies the terminating zero, which the size check above has counted.
        std::memcpy(pBuffer, strText.GetString(), static_cast<size_t>(strText.GetLength()) + 1);
        return 0;
    };
}

class CDescriptorLibrary : public IActionPluginLibrary {
public:
    explicit CDescriptorLibrary(const CString& strLibraryPath) : m_strLibraryPath(strLibraryPath) {}

    PluginTextExportFn FindTextExport(const char* pszExportName) override
    {
        // An empty path means the table has no such export. Existence is tested here, the content
        // is read only when the export is called.
        const CString strFile = CDescriptorPluginLoader::GetDescriptorPath(m_strLibraryPath, pszExportName);
        if (strFile.IsEmpty() || !IsExistingFile(strFile))
            return {};
        return DescriptorTextExport(strFile);
    }
    PluginHelpForPluginFn FindHelpForPlugin() override { return {}; }
    PluginHelpForActionFn FindHelpForAction() override { return {}; }

private:
    CString m_strLibraryPath;
};

}  // namespace

CString CDescriptorPluginLoader::GetDescriptorPath(const CString& strLibraryPath, const char* pszExportName)
{
    for (const SDescriptorName& name : kDescriptorNames)
        if (std::strcmp(name.pszExportName, pszExportName) == 0)
            return WithoutExtension(strLibraryPath) + "." + name.pszExtension;
    return CString();
}

std::unique_ptr<IActionPluginLibrary> CDescriptorPluginLoader::Load(const CString& strPath)
{
    if (!IsExistingFile(strPath))
        return nullptr;
    // One descriptor is enough; the others then simply count as missing exports.
    for (const SDescriptorName& name : kDescriptorNames)
        if (IsExistingFile(GetDescriptorPath(strPath, name.pszExportName)))
            return std::make_unique<CDescriptorLibrary>(strPath);
    NoteCannotLoad(strPath);
    return nullptr;
}

void CDescriptorPluginLoader::NoteCannotLoad(const CString& strPath)
{
    // insert reports false for a path already in the set. The path is compared as spelled, so
    // another spelling of it is noted separately.
    if (!m_noted.insert(strPath.Str()).second)
        return;
    const CString strBase = WithoutExtension(strPath);
    CString strNote;
    strNote.Format("Action plug-in \"%s\" cannot be loaded on this system: it is a Windows library. Its name, "
                   "actions and support files can be given in \"%s.name\", \"%s.xml\" and \"%s.deps\" beside it.",
                   strPath.GetString(), strBase.GetString(), strBase.GetString(), strBase.GetString());
    ScriptingNote(strNote);
}
