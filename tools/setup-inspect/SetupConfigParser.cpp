#include "tools/setup-inspect/SetupConfigParser.h"

#include "common/ImageInfoList.h"
#include "common/VLTTFManager.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "tools/setup-inspect/SetupLayout.h"

#include <stdexcept>
#include <cinttypes>
#include <utility>

namespace {

constexpr const char* kItemNames[CONFIG_ITEM_COUNT] = {
    "global include scripts", "archive files", "external files", "screens before installing",
    "screens while installing", "screens after installing", "session variables", "packages",
    "uninstall settings", "project settings", "images", "fonts", "language files", "build time",
};

void ReadImages(CArchive& ar, SSetupConfig& config)
{
    CImageInfoList images;
    images.Serialize(ar);
    std::vector<CString> names;
    for (POSITION pos = images.GetHeadPosition(); pos;) {
        const auto* pImage = dynamic_cast<const CImageInfo*>(images.GetNext(pos));
        if (!pImage)
            throw std::runtime_error("the image list holds an object that is no image");
        names.push_back(pImage->GetFileName());
    }
    config.imageNames = std::move(names);
}

void ReadFonts(CArchive& ar, SSetupConfig& config)
{
    CVLTTFManager fonts;
    fonts.Serialize(ar);
    config.nFonts = static_cast<int>(fonts.m_Fonts.GetCount());
}

void ReadBuildTime(CArchive& ar, SSetupConfig& config)
{
    ar >> config.dwTimeMarker >> config.nBuildTime;
}

ULONGLONG ReadLE(const BYTE* p, int nBytes)
{
    ULONGLONG n = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        n = (n << 8) | p[i];
    return n;
}

}  // namespace

CSetupConfigParser::CSetupConfigParser()
{
    m_readers[CONFIG_IMAGES] = ReadImages;
    m_readers[CONFIG_FONTS] = ReadFonts;
    m_readers[CONFIG_BUILD_TIME] = ReadBuildTime;
}

void CSetupConfigParser::SetReader(ESetupConfigItem nItem, ConfigItemReader reader)
{
    if (nItem >= 0 && nItem < CONFIG_ITEM_COUNT)
        m_readers[static_cast<size_t>(nItem)] = std::move(reader);
}

const char* CSetupConfigParser::GetItemName(int nItem)
{
    return nItem >= 0 && nItem < CONFIG_ITEM_COUNT ? kItemNames[nItem] : "";
}

bool CSetupConfigParser::Parse(const std::vector<BYTE>& bytes, SSetupConfig& config, CString& strError) const
{
    config = SSetupConfig();
    if (bytes.size() < setuplayout::kTimeSize) {
        strError.Format("vlsetup.dat holds %zu bytes: too few for the build time that ends it", bytes.size());
        return false;
    }
    ULONGLONG nUsed = 0;
    if (!ReadItems(bytes, config, nUsed, strError))
        return false;
    if (config.nItemsRead == CONFIG_ITEM_COUNT) {
        if (nUsed != bytes.size()) {
            strError.Format("%" PRIu64 " bytes follow the build time at the end of vlsetup.dat", bytes.size() - nUsed);
            return false;
        }
        if (config.dwTimeMarker != setuplayout::kTimeMarker) {
            strError.Format("vlsetup.dat does not end with a build time (marker %08X)", config.dwTimeMarker);
            return false;
        }
        return true;
    }
    return CheckTail(bytes, nUsed, config, strError);
}

bool CSetupConfigParser::ReadItems(const std::vector<BYTE>& bytes, SSetupConfig& config, ULONGLONG& nUsed,
                                   CString& strError) const
{
    // The memory file only reads: the bytes are not changed.
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString strReason;
    bool bRead = ArchiveSafely(ar, [&](CArchive& a) {
        for (; config.nItemsRead < CONFIG_ITEM_COUNT && m_readers[static_cast<size_t>(config.nItemsRead)];
             ++config.nItemsRead)
            m_readers[static_cast<size_t>(config.nItemsRead)](a, config);
    }, &strReason);
    if (!bRead) {
        strError.Format("vlsetup.dat item %d (%s) does not read: %s", config.nItemsRead + 1,
                        GetItemName(config.nItemsRead), strReason.GetString());
        return false;
    }
    nUsed = file.GetPosition();
    return true;
}

bool CSetupConfigParser::CheckTail(const std::vector<BYTE>& bytes, ULONGLONG nUsed, SSetupConfig& config,
                                   CString& strError)
{
    const ULONGLONG nTimeAt = bytes.size() - setuplayout::kTimeSize;
    if (nUsed > nTimeAt) {
        strError.Format("the items of vlsetup.dat run into the build time at its end (item %d, %s)",
                        config.nItemsRead, GetItemName(config.nItemsRead - 1));
        return false;
    }
    const BYTE* pTime = bytes.data() + nTimeAt;
    config.dwTimeMarker = static_cast<DWORD>(ReadLE(pTime, 4));
    config.nBuildTime = static_cast<LONGLONG>(ReadLE(pTime + 4, 8));
    if (config.dwTimeMarker != setuplayout::kTimeMarker) {
        strError.Format("vlsetup.dat does not end with a build time (marker %08X)", config.dwTimeMarker);
        return false;
    }
    config.nOpaqueBytes = nTimeAt - nUsed;
    return true;
}
