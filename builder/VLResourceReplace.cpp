#include "builder/VLResourceReplace.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/FileVersionInfo.h"
#include "platform/win32/ResourceUpdater.h"
#include "platform/win32/VersionInfoBuilder.h"

#include <map>
#include <set>
#include <string>

namespace {

constexpr size_t kIconDirSize = 6;
constexpr size_t kIconEntrySize = 16;
constexpr size_t kGroupEntrySize = 14;
constexpr WORD kIconType = 1;
// Far beyond a full set of 256-pixel true-colour images; the file is read whole.
constexpr size_t kMaxIconFileSize = size_t{64} << 20;

// Fixed-part values of a version resource made from nothing: flags mask, 32-bit Windows, an application.
constexpr DWORD kDefaultFlagsMask = 0x3F;
constexpr DWORD kDefaultFileOS = 0x00040004;
constexpr DWORD kDefaultFileType = 1;

WORD GetWord(const std::vector<BYTE>& data, size_t nAt)
{
    return static_cast<WORD>(data[nAt] | (data[nAt + 1] << 8));
}

DWORD GetDword(const std::vector<BYTE>& data, size_t nAt)
{
    return static_cast<DWORD>(GetWord(data, nAt)) | (static_cast<DWORD>(GetWord(data, nAt + 2)) << 16);
}

void PutWord(std::vector<BYTE>& data, WORD n)
{
    data.push_back(static_cast<BYTE>(n));
    data.push_back(static_cast<BYTE>(n >> 8));
}

int Fail(CString& strText, DWORD nError, const char* pszDetail)
{
    strText.Format("%s (%s)", CSystemError::GetPEText(nError), pszDetail);
    return static_cast<int>(nError);
}

struct SIconImage {
    std::vector<BYTE> header;  // the first 12 bytes of the icon file's entry: size, colours, planes, bits, bytes
    std::vector<BYTE> data;
};

// The images of an icon file; false when it is no icon file or an image lies outside it.
bool ReadIconFile(const CString& strPath, std::vector<SIconImage>& images)
{
    std::vector<BYTE> file;
    if (!CRegularFileReader::ReadFile(ToNativePath(strPath.Str()).c_str(), file, kMaxIconFileSize))
        return false;
    if (file.size() < kIconDirSize || GetWord(file, 0) != 0 || GetWord(file, 2) != kIconType)
        return false;
    const size_t nCount = GetWord(file, 4);
    if (nCount == 0 || file.size() < kIconDirSize + nCount * kIconEntrySize)
        return false;
    for (size_t i = 0; i < nCount; ++i) {
        const size_t nEntry = kIconDirSize + i * kIconEntrySize;
        const size_t nBytes = GetDword(file, nEntry + 8);
        const size_t nOffset = GetDword(file, nEntry + 12);
        if (nBytes == 0 || nOffset > file.size() || nBytes > file.size() - nOffset)
            return false;
        images.push_back(
            {std::vector<BYTE>(file.begin() + static_cast<long>(nEntry), file.begin() + static_cast<long>(nEntry + 12)),
             std::vector<BYTE>(file.begin() + static_cast<long>(nOffset),
                               file.begin() + static_cast<long>(nOffset + nBytes))});
    }
    return true;
}

// The icon ids an icon group names.
std::vector<WORD> GroupIconIds(std::span<const BYTE> group)
{
    std::vector<WORD> ids;
    const std::vector<BYTE> data(group.begin(), group.end());
    if (data.size() < kIconDirSize)
        return ids;
    const size_t nCount = GetWord(data, 4);
    for (size_t i = 0; i < nCount && kIconDirSize + (i + 1) * kGroupEntrySize <= data.size(); ++i)
        ids.push_back(GetWord(data, kIconDirSize + i * kGroupEntrySize + 12));
    return ids;
}

// The language of the first resource of that type and name, or the default.
WORD LanguageOf(const CResourceDirectory& resources, const CResId& type, const CResId& name)
{
    const auto& types = resources.GetTypes();
    const auto itType = types.find(type);
    if (itType == types.end())
        return CVLResourceReplace::kDefaultLanguage;
    const auto itName = itType->second.find(name);
    if (itName == itType->second.end() || itName->second.empty())
        return CVLResourceReplace::kDefaultLanguage;
    return itName->second.begin()->first;
}

// Removes every language of the group and the icons it names.
ESystemError RemoveGroup(CResourceUpdater& updater, WORD nGroup)
{
    const auto& types = updater.GetResources().GetTypes();
    const auto itType = types.find(CResId(RT_GROUP_ICON));
    if (itType == types.end() || itType->second.find(CResId(nGroup)) == itType->second.end())
        return ERROR_SUCCESS;
    const auto languages = itType->second.at(CResId(nGroup));  // a copy: the updates change the tree
    for (const auto& [nLanguage, data] : languages) {
        for (WORD nId : GroupIconIds(data.data))
            if (updater.GetResources().Find(CResId(RT_ICON), CResId(nId), nLanguage))
                if (ESystemError nError = updater.Update(RT_ICON, nId, nLanguage, nullptr, 0); nError != ERROR_SUCCESS)
                    return nError;
        if (ESystemError nError = updater.Update(RT_GROUP_ICON, nGroup, nLanguage, nullptr, 0); nError != ERROR_SUCCESS)
            return nError;
    }
    return ERROR_SUCCESS;
}

// Icon ids free in every language, counting up from 1.
std::vector<WORD> FreeIconIds(const CResourceDirectory& resources, size_t nCount)
{
    std::set<WORD> used;
    const auto& types = resources.GetTypes();
    if (const auto it = types.find(CResId(RT_ICON)); it != types.end())
        for (const auto& [name, languages] : it->second)
            if (!name.IsName())
                used.insert(name.GetId());
    std::vector<WORD> ids;
    for (WORD nId = 1; ids.size() < nCount && nId != 0; ++nId)
        if (!used.count(nId))
            ids.push_back(nId);
    return ids;
}

CString VersionText(DWORD dwMS, DWORD dwLS)
{
    CString str;
    str.Format("%u.%u.%u.%u", dwMS >> 16, dwMS & 0xFFFF, dwLS >> 16, dwLS & 0xFFFF);
    return str;
}

// The record's non-empty texts and the two version texts, in the order of their names. The launcher's
// own version texts go with its old resource, so both are written from the stamped versions.
std::map<std::string, CString> StringTable(const SVersionResourceRecord& record)
{
    std::map<std::string, CString> texts = {
        {"FileVersion", VersionText(record.dwFileVersionMS, record.dwFileVersionLS)},
        {"ProductVersion", VersionText(record.dwProductVersionMS, record.dwProductVersionLS)},
    };
    for (const auto& field : SVersionResourceRecord::kFields)
        if (!(record.*field.pText).IsEmpty())
            texts[field.pszName] = record.*field.pText;
    return texts;
}

}  // namespace

void CVLResourceReplace::ReadVersionResource(const CString& strExecutable, SVersionResourceRecord& record)
{
    CFileVersionInfo info;
    VS_FIXEDFILEINFO fixed;
    if (info.LoadFile(strExecutable) != ERROR_SUCCESS || !info.GetFixedFileInfo(fixed))
        return;
    record.dwFileVersionMS = fixed.dwFileVersionMS;
    record.dwFileVersionLS = fixed.dwFileVersionLS;
    record.dwProductVersionMS = fixed.dwProductVersionMS;
    record.dwProductVersionLS = fixed.dwProductVersionLS;
    std::vector<BYTE> translation;
    if (!info.QueryValue("\\VarFileInfo\\Translation", translation) || translation.size() < 4)
        return;
    CString strTable;
    strTable.Format("\\StringFileInfo\\%04x%04x\\", GetWord(translation, 0), GetWord(translation, 2));
    CString strProductVersion;
    if (info.QueryString(strTable + "ProductVersion", strProductVersion))
        SVersionResourceRecord::ParseVersion(strProductVersion, record.dwProductVersionMS, record.dwProductVersionLS);
    for (const auto& field : SVersionResourceRecord::kFields) {
        CString strValue;
        if (info.QueryString(strTable + field.pszName, strValue))
            record.*field.pText = strValue;
    }
}

int CVLResourceReplace::ReplaceVersionResources(const CString& strExecutable, const SVersionResourceRecord& record,
                                                CString& strText)
{
    for (const auto& field : SVersionResourceRecord::kFields)
        if ((record.*field.pText).GetLength() > SVersionResourceRecord::kMaxTextLength)
            return Fail(strText, ERROR_INVALID_PARAMETER, CString(field.pszName) + " is longer than 254 characters");
    CResourceUpdater updater;
    if (ESystemError nError = updater.Begin(strExecutable, false); nError != ERROR_SUCCESS)
        return Fail(strText, nError, strExecutable);
    // The old resource's name, language, translation and fixed part stay; versions and texts are new.
    CResId name(1);
    WORD nLanguage = kDefaultLanguage;
    VS_FIXEDFILEINFO fixed;
    fixed.dwFileFlagsMask = kDefaultFlagsMask;
    fixed.dwFileOS = kDefaultFileOS;
    fixed.dwFileType = kDefaultFileType;
    CVersionInfoBuilder builder;
    const auto& types = updater.GetResources().GetTypes();
    if (const auto it = types.find(CResId(RT_VERSION)); it != types.end() && !it->second.empty()) {
        name = it->second.begin()->first;
        nLanguage = LanguageOf(updater.GetResources(), CResId(RT_VERSION), name);
        CFileVersionInfo old;
        std::vector<BYTE> translation;
        if (old.LoadBlock(it->second.begin()->second.begin()->second.data) == ERROR_SUCCESS) {
            (void)old.GetFixedFileInfo(fixed);
            if (old.QueryValue("\\VarFileInfo\\Translation", translation) && translation.size() >= 4)
                builder.SetTranslation(GetWord(translation, 0), GetWord(translation, 2));
        }
    }
    fixed.dwFileVersionMS = record.dwFileVersionMS;
    fixed.dwFileVersionLS = record.dwFileVersionLS;
    fixed.dwProductVersionMS = record.dwProductVersionMS;
    fixed.dwProductVersionLS = record.dwProductVersionLS;
    builder.SetFixedInfo(fixed);
    for (const auto& [strName, strValue] : StringTable(record))
        builder.AddString(strName.c_str(), strValue);
    const std::vector<BYTE> block = builder.Build();
    ESystemError nError = updater.Update(RT_VERSION, name, nLanguage, block.data(), static_cast<DWORD>(block.size()));
    if (nError != ERROR_SUCCESS) {
        (void)updater.End(true);
        return Fail(strText, nError, strExecutable);
    }
    if ((nError = updater.End(false)) != ERROR_SUCCESS)
        return Fail(strText, nError, strExecutable);
    return 0;
}

int CVLResourceReplace::ReplaceIcon(const CString& strExecutable, const CString& strIconFile, WORD nResource,
                                    CString& strText)
{
    std::vector<SIconImage> images;
    if (!ReadIconFile(strIconFile, images))
        return Fail(strText, ERROR_INVALID_DATA, "not an icon file: " + strIconFile);
    CResourceUpdater updater;
    if (ESystemError nError = updater.Begin(strExecutable, false); nError != ERROR_SUCCESS)
        return Fail(strText, nError, strExecutable);
    const WORD nLanguage = LanguageOf(updater.GetResources(), CResId(RT_GROUP_ICON), CResId(nResource));
    ESystemError nError = RemoveGroup(updater, nResource);
    const std::vector<WORD> ids = FreeIconIds(updater.GetResources(), images.size());
    if (nError == ERROR_SUCCESS && ids.size() < images.size())
        nError = ERROR_INVALID_PARAMETER;
    std::vector<BYTE> group;
    PutWord(group, 0);
    PutWord(group, kIconType);
    PutWord(group, static_cast<WORD>(images.size()));
    for (size_t i = 0; i < images.size() && nError == ERROR_SUCCESS; ++i) {
        nError = updater.Update(RT_ICON, ids[i], nLanguage, images[i].data.data(),
                                static_cast<DWORD>(images[i].data.size()));
        group.insert(group.end(), images[i].header.begin(), images[i].header.end());
        PutWord(group, ids[i]);
    }
    if (nError == ERROR_SUCCESS)
        nError = updater.Update(RT_GROUP_ICON, nResource, nLanguage, group.data(), static_cast<DWORD>(group.size()));
    if (nError != ERROR_SUCCESS) {
        (void)updater.End(true);
        return Fail(strText, nError, strExecutable);
    }
    if ((nError = updater.End(false)) != ERROR_SUCCESS)
        return Fail(strText, nError, strExecutable);
    return 0;
}
