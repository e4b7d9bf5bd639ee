#pragma once
// The calls into action plug-in libraries ("*.lmd"), behind a loader: each call loads the library by its
// full path, finds one export by name, calls it and frees the library again. Plug-ins are Windows
// libraries; the loader of this system answers from descriptor files beside them (DescriptorPluginLoader.h).

#include "platform/mfc/String.h"

#include <cstdint>
#include <functional>
#include <memory>

/// The text exports, each with its name and the size of the first buffer it is called with.
enum EPluginTextExport : int {
    PLUGIN_EXPORT_NAME = 0,
    PLUGIN_EXPORT_VERSION,
    PLUGIN_EXPORT_ACTION_XML,
    PLUGIN_EXPORT_AUTHOR_INFO,
    PLUGIN_EXPORT_DEPENDENCIES,
};

constexpr const char* kPluginHelpForPluginExport = "vlPlg_ShowHelpForPlugin";
constexpr const char* kPluginHelpForActionExport = "vlPlg_ShowHelpForAction";

const char* GetPluginTextExportName(EPluginTextExport nExport);
std::int32_t GetPluginFirstBufferSize(EPluginTextExport nExport);

/// A text export: fills the buffer (of *pnSize bytes) with a zero-terminated text, or answers -1 when it
/// is too small and stores the size it needs.
using PluginTextExportFn = std::function<int(char* pBuffer, std::int32_t* pnSize)>;
/// The help exports: the plug-in's own help, and help for one of its actions (name, then folder).
using PluginHelpForPluginFn = std::function<BOOL(char* pszFolder)>;
using PluginHelpForActionFn = std::function<BOOL(char* pszAction, char* pszFolder)>;

/// One loaded library; destroying it frees the library.
class IActionPluginLibrary {
public:
    virtual ~IActionPluginLibrary() = default;
    /// Empty when the library lacks the export.
    virtual PluginTextExportFn FindTextExport(const char* pszExportName) = 0;
    virtual PluginHelpForPluginFn FindHelpForPlugin() = 0;
    virtual PluginHelpForActionFn FindHelpForAction() = 0;
};

class IActionPluginLoader {
public:
    virtual ~IActionPluginLoader() = default;
    /// The library at the full path, loaded; null when it cannot be loaded.
    virtual std::unique_ptr<IActionPluginLibrary> Load(const CString& strPath) = 0;
};

/// The installed loader (the descriptor loader until one is installed).
IActionPluginLoader& GetActionPluginLoader();
/// Installs a loader (null restores the descriptor loader); the caller keeps ownership.
void SetActionPluginLoader(IActionPluginLoader* pLoader);

/// Calls a text export under the buffer protocol: the first buffer size, and on -1 once more with the
/// size the export stored plus one; a second -1 gives an empty text.
CString CallPluginTextExport(const PluginTextExportFn& fnExport, std::int32_t nFirstSize);

/// Loads the library, calls the text export and frees the library; empty when the library does not load
/// or lacks the export.
CString QueryPluginText(const CString& strLibraryPath, EPluginTextExport nExport);
