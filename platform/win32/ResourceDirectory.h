#pragma once
// The resource tree of a PE image (type, name, language → data), read from the image's resource
// directory and written back as a new one. Names and ids follow the system's rules: a named entry sorts
// before every numbered one, names compare by their UTF-16 units, ids by number.

#include "platform/win32/PEFile.h"

#include <map>
#include <string>

constexpr WORD RT_CURSOR = 1;
constexpr WORD RT_BITMAP = 2;
constexpr WORD RT_ICON = 3;
constexpr WORD RT_MENU = 4;
constexpr WORD RT_DIALOG = 5;
constexpr WORD RT_STRING = 6;
constexpr WORD RT_RCDATA = 10;
constexpr WORD RT_GROUP_CURSOR = 12;
constexpr WORD RT_GROUP_ICON = 14;
constexpr WORD RT_VERSION = 16;
constexpr WORD RT_MANIFEST = 24;

/// A resource type or name: a 16-bit number or a UTF-16 name.
class CResId {
public:
    CResId() = default;
    CResId(WORD nId) : m_nId(nId) {}
    explicit CResId(std::u16string strName) : m_bName(true), m_strName(std::move(strName)) {}
    /// "#123" is the number 123; any other text is a name, upper-cased in the code page as the system
    /// stores names given to its update call.
    static CResId FromText(const char* pszText);

    bool IsName() const { return m_bName; }
    WORD GetId() const { return m_nId; }
    const std::u16string& GetName() const { return m_strName; }
    /// The number as decimal text, or the name in the code page.
    std::string GetText() const;

    friend bool operator<(const CResId& a, const CResId& b);
    friend bool operator==(const CResId& a, const CResId& b) = default;

private:
    bool m_bName = false;
    WORD m_nId = 0;
    std::u16string m_strName;
};

struct CResourceData {
    std::span<const BYTE> data;  // points into the image or into a buffer the editor owns
    DWORD nCodePage = 0;
};

class CResourceDirectory {
public:
    using CLanguages = std::map<WORD, CResourceData>;
    using CNames = std::map<CResId, CLanguages>;
    using CTypes = std::map<CResId, CNames>;

    /// Reads the image's resource directory (none is an empty tree). ERROR_INVALID_DATA when an entry,
    /// name or data block lies outside the image, a directory is reached twice, the tree is not three
    /// levels deep, or the data blocks add up to more than the image holds. The tree points into the
    /// image: it must outlive the tree.
    [[nodiscard]] ESystemError Parse(const CPEFile& pe);

    const CTypes& GetTypes() const { return m_types; }
    bool IsEmpty() const { return m_types.empty(); }
    void Clear() { m_types.clear(); }
    /// Null when there is no such resource.
    const CResourceData* Find(const CResId& type, const CResId& name, WORD nLanguage) const;
    /// The first name of the type and its first language (the directory's order); null when the type is absent.
    const CResourceData* FindFirst(const CResId& type, const CResId* pName = nullptr) const;

    /// Adds or replaces one resource.
    void Set(const CResId& type, const CResId& name, WORD nLanguage, CResourceData data);
    /// Deletes one resource and any directory it leaves empty; PE_TYPE_/NAME_/LANG_NOT_FOUND when absent.
    [[nodiscard]] ESystemError Remove(const CResId& type, const CResId& name, WORD nLanguage);

    /// A complete resource directory for a section at nBaseRva: directories, data entries, names, then
    /// the data, each block 8-byte aligned.
    [[nodiscard]] ESystemError Build(DWORD nBaseRva, std::vector<BYTE>& out) const;

private:
    CTypes m_types;
};
