#include "reports/ImporterLibraryLoader.h"

namespace {

class CUnavailableImporterLoader : public IImporterLibraryLoader {
public:
    std::unique_ptr<IImporterLibrary> Load(const CString&, CString& strReason) override
    {
        strReason = "Importer libraries are Windows libraries and cannot be loaded on this system.";
        return nullptr;
    }
};

CUnavailableImporterLoader g_DefaultLoader;
IImporterLibraryLoader* g_pImporterLoader = nullptr;

}  // namespace

IImporterLibraryLoader& GetImporterLibraryLoader()
{
    return g_pImporterLoader ? *g_pImporterLoader : g_DefaultLoader;
}

void SetImporterLibraryLoader(IImporterLibraryLoader* pLoader)
{
    g_pImporterLoader = pLoader;
}
