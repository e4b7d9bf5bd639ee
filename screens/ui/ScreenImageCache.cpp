/*
 * Looks a picture up by native path and size in a static map, and checks the file's stamp on disk
 * at each call to decide whether the entry still holds. Failed loads are kept too, as an entry
 * without a valid bitmap. The returned pointer refers to the bitmap inside the map, so callers do
 * not own it, and a later reload changes what it points to.
 */
#include "screens/ui/ScreenImageCache.h"

#include "platform/image/ImageTypes.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <tuple>

namespace {

struct SStamp {
    // No file has size -1, so a fresh entry never matches and is loaded on its first use.
    long long nSize = -1;
    long long nSeconds = 0;
    long nNanoseconds = 0;

    bool operator==(const SStamp& other) const
    {
        return std::tie(nSize, nSeconds, nNanoseconds) == std::tie(other.nSize, other.nSeconds, other.nNanoseconds);
    }
};

struct SEntry {
    SStamp stamp;
    wxBitmap bitmap;  // not ok: the file is no picture
};

wxBitmap Load(const std::string& strNative, const wxSize& size)
{
    wxImage image;
    // A FIFO or a device is no picture: read by the toolkit, it would hold the window forever.
    std::string bytes;
    if (CRegularFileReader::ReadFile(strNative.c_str(), bytes, kMaxImageFileSize)) {
        wxLogNull noLog;  // a file that is not a picture shows nothing
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (!image.LoadFile(stream))
            image = wxImage();
    }
    // The picture is stretched to exactly the size asked for, without keeping its proportions:
    // 200x50 asked for as 100x100 becomes square.
    return image.IsOk() ? wxBitmap(image.Scale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH)) : wxBitmap();
}

}  // namespace

const wxBitmap* CScreenImageCache::Get(const CString& strPath, const wxSize& size)
{
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return nullptr;
    const std::string strNative = ToNativePath(strPath.Str());
    struct stat status {};
    // A file that cannot be queried returns before the map is touched, so it leaves no entry
    // behind.
    if (::stat(strNative.c_str(), &status) != 0)
        return nullptr;
    const SStamp stamp{static_cast<long long>(status.st_size), static_cast<long long>(status.st_mtim.tv_sec),
                       status.st_mtim.tv_nsec};
    static std::map<std::string, SEntry> s_Entries;
    // Each size has its own entry, for example "/a/b.png|497x60", so one file drawn at two sizes
    // is loaded twice.
    SEntry& entry =
        s_Entries[strNative + "|" + std::to_string(size.GetWidth()) + "x" + std::to_string(size.GetHeight())];
    if (!(entry.stamp == stamp)) {
        entry.bitmap = Load(strNative, size);
        // The stamp is stored even when loading failed, so a file that is no picture is not read
        // again until it changes.
        entry.stamp = stamp;
    }
    return entry.bitmap.IsOk() ? &entry.bitmap : nullptr;
}
