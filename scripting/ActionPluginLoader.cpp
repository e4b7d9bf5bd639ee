/*
 * Runs the text exports of plug-in libraries: a query takes the current loader, loads the library,
 * finds the export by its name in the table and calls it with a buffer that grows at most once.
 * The current loader is a single pointer shared by the program, and the descriptor loader serves
 * while that pointer is null.
 */
#include "scripting/ActionPluginLoader.h"

#include "scripting/DescriptorPluginLoader.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

struct SPluginTextExport {
    const char* pszName;
    std::int32_t nFirstSize;
};

// Indexed by EPluginTextExport without a range check, so the rows must stay in the order of the
// enumerators.
constexpr std::array<SPluginTextExport, 5> kTextExports = {{
    {"vlPlg_GetPluginName", 100},
    {"vlPlg_GetPluginVersion", 100},
    {"vlPlg_GetPluginActionXML", 10000},
    {"vlPlg_GetAuthorInfo", 10000},
    {"vlPlg_GetDependencies", 100},
}};

IActionPluginLoader*& InstalledLoader()
{
    static IActionPluginLoader* s_pLoader = nullptr;
    return s_pLoader;
}

}  // namespace

const char* GetPluginTextExportName(EPluginTextExport nExport)
{
    return kTextExports[static_cast<size_t>(nExport)].pszName;
}

std::int32_t GetPluginFirstBufferSize(EPluginTextExport nExport)
{
    return kTextExports[static_cast<size_t>(nExport)].nFirstSize;
}

IActionPluginLoader& GetActionPluginLoader()
{
    static CDescriptorPluginLoader s_descriptorLoader;
    return InstalledLoader() ? *InstalledLoader() : s_descriptorLoader;
}

void SetActionPluginLoader(IActionPluginLoader* pLoader)
{
    // Only the pointer is kept, so the loader must outlive its installation.
    InstalledLoader() = pLoader;
}

CString CallPluginTextExport(const PluginTextExportFn& fnExport, std::int32_t nFirstSize)
{
    std::int32_t nSize = nFirstSize;
    std::vector<char> buffer(static_cast<size_t>(nSize), '\0');
    if (fnExport(buffer.data(), &nSize) == -1) {
        // Protects the increment and the allocation below: INT32_MAX would overflow, and a
        // negative size cannot become a buffer length.
        if (nSize < 0 || nSize == INT32_MAX)
            return CString();
        ++nSize;
        buffer.assign(static_cast<size_t>(nSize), '\0');
        if (fnExport(buffer.data(), &nSize) == -1)
            return CString();
    }
    // A text the export left unterminated ends with the buffer.
    return CString(buffer.data(), static_cast<int>(strnlen(buffer.data(), buffer.size())));
}

CString QueryPluginText(const CString& strLibraryPath, EPluginTextExport nExport)
{
    // Declared before fnExport and therefore destroyed after it, so the function object never
    // outlives its library.
    std::unique_ptr<IActionPluginLibrary> pLibrary = GetActionPluginLoader().Load(strLibraryPath);
    if (!pLibrary)
        return CString();
    const PluginTextExportFn fnExport = pLibrary->FindTextExport(GetPluginTextExportName(nExport));
    if (!fnExport)
        return CString();
    return CallPluginTextExport(fnExport, GetPluginFirstBufferSize(nExport));
}
