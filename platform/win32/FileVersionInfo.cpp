/*
 * Turns a version resource into a tree of named blocks and answers path queries on it. LoadFile
 * finds the resource in a mapped PE file and hands its bytes to LoadBlock, which copies them into
 * m_bytes and builds the tree with ParseBlock. The queries walk from the root through Find, except
 * GetFixedFileInfo, which reads the root's value directly. Block values are views into m_bytes, so
 * the tree and that buffer must be replaced together.
 */
#include "platform/win32/FileVersionInfo.h"

#include "platform/base/CodePage.h"
#include "platform/win32/ByteView.h"
#include "platform/win32/FileMapping.h"
#include "platform/win32/ResourceDirectory.h"

#include <algorithm>

namespace {

constexpr DWORD kFixedSignature = 0xFEEF04BD;
constexpr size_t kFixedSize = 52;
constexpr int kMaxDepth = 8;  // real blocks are four deep
constexpr WORD kTextType = 1;

size_t Align4(size_t n)
{
    // Rounds up to a multiple of four: 6 becomes 8, and 8 stays 8.
    return (n + 3) & ~size_t(3);
}

}  // namespace

// One node of the tree. Its value does not own its bytes: it points into m_bytes and is valid
// while that buffer is unchanged.
struct CFileVersionInfo::CBlock {
    std::u16string strKey;
    bool bText = false;
    std::span<const BYTE> value;
    std::vector<CBlock> children;
};

namespace {

// Blocks align to 4 bytes from the start of the whole version block, so offsets stay absolute.
bool ParseBlock(const CByteView& all, size_t nAt, size_t nLimit, int nDepth, CFileVersionInfo::CBlock& block)
{
    // A block starts with three 16-bit words: its length, its value's length and its type. The
    // length must cover these 6 bytes and stay within the parent's limit, so a child cannot reach
    // into what follows its parent. The depth check bounds the recursion on nested input.
    WORD nLength = 0, nValueLength = 0, nType = 0;
    if (nDepth > kMaxDepth || !all.Read16(nAt, nLength) || !all.Read16(nAt + 2, nValueLength) ||
        !all.Read16(nAt + 4, nType) || nLength < 6 || nAt + nLength > nLimit)
        return false;
    size_t nEnd = nAt + nLength;
    size_t nPos = nAt + 6;
    for (WORD ch = 0; nPos + 2 <= nEnd && all.Read16(nPos, ch) && ch != 0; nPos += 2)
        block.strKey += static_cast<char16_t>(ch);
    // Steps over the key's terminator and the padding. The root key "VS_VERSION_INFO" has 15
    // characters, so it ends at 6 + 30, its terminator at 38, and the value starts at 40.
    nPos = Align4(nPos + 2);
    block.bText = nType == kTextType;
    // Some writers count a text value in bytes, others in characters: never read past the block.
    size_t nValueBytes = block.bText ? 2 * static_cast<size_t>(nValueLength) : nValueLength;
    if (nPos < nEnd)
        block.value = all.Sub(nPos, std::min(nValueBytes, nEnd - nPos)).GetSpan();
    // An overstated value length carries nPos past nEnd, and the block then simply has no
    // children.
    nPos = Align4(nPos + nValueBytes);
    while (nPos + 6 <= nEnd) {
        CFileVersionInfo::CBlock child;
        if (!ParseBlock(all, nPos, nEnd, nDepth + 1, child))
            break;  // a damaged child ends the list; what came before stays readable
        // The stored length leaves out the padding between siblings, hence the rounding.
        // ParseBlock has accepted it as at least 6, so the loop moves forward.
        WORD nChildLength = 0;
        (void)all.Read16(nPos, nChildLength);
        block.children.push_back(std::move(child));
        nPos = Align4(nPos + nChildLength);
    }
    return true;
}

std::vector<std::u16string> SplitPath(const char* pszSubBlock)
{
    std::vector<std::u16string> parts;
    std::string strPart;
    for (const char* p = pszSubBlock ? pszSubBlock : "";; ++p) {
        if (*p == '\\' || *p == '\0') {
            // Empty parts are dropped, so "\" gives no parts and names the root, and a leading or
            // doubled separator changes nothing.
            if (!strPart.empty())
                parts.push_back(CCodePage::ToUtf16(strPart));
            strPart.clear();
            if (*p == '\0')
                break;
        } else {
            strPart += *p;
        }
    }
    return parts;
}

// Keys are ASCII names ("StringFileInfo", "040904b0"); case folds as the system folds them.
bool KeyEquals(const std::u16string& a, const std::u16string& b)
{
    auto fold = [](char16_t ch) { return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - 32) : ch; };
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

}  // namespace

// Both are defined here, where CBlock is complete, because unique_ptr needs the full type to
// delete it.
CFileVersionInfo::CFileVersionInfo() = default;
CFileVersionInfo::~CFileVersionInfo() = default;

ESystemError CFileVersionInfo::LoadFile(const char* pszPath)
{
    m_pRoot.reset();
    CFileMapping map;
    if (ESystemError nError = map.Open(pszPath); nError != ERROR_SUCCESS)
        return nError;
    CPEFile pe;
    CResourceDirectory resources;
    if (ESystemError nError = pe.Parse(map.GetBytes()); nError != ERROR_SUCCESS)
        return nError;
    if (ESystemError nError = resources.Parse(pe); nError != ERROR_SUCCESS)
        return nError;
    CResId versionName(1);
    const CResourceData* pData = resources.FindFirst(RT_VERSION, &versionName);
    if (!pData)
        pData = resources.FindFirst(RT_VERSION);
    if (!pData)
        return ERROR_RESOURCE_DATA_NOT_FOUND;
    // LoadBlock copies the bytes, so nothing it keeps depends on the mapping, which ends with this
    // function.
    return LoadBlock(pData->data);
}

ESystemError CFileVersionInfo::LoadBlock(std::span<const BYTE> block)
{
    // The old tree goes first, since its values point into the buffer about to be overwritten.
    m_pRoot.reset();
    try {
        m_bytes.assign(block.begin(), block.end());
        // Built aside and stored only on success, so a failed parse leaves nothing loaded.
        auto pRoot = std::make_unique<CBlock>();
        if (!ParseBlock(CByteView(m_bytes), 0, m_bytes.size(), 0, *pRoot))
            return ERROR_INVALID_DATA;
        m_pRoot = std::move(pRoot);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

const CFileVersionInfo::CBlock* CFileVersionInfo::Find(const char* pszSubBlock) const
{
    const CBlock* pBlock = m_pRoot.get();
    for (const std::u16string& strPart : SplitPath(pszSubBlock)) {
        if (!pBlock)
            return nullptr;
        // The first child with a matching key wins over later duplicates; no match leaves null,
        // which ends the search.
        const CBlock* pNext = nullptr;
        for (const CBlock& child : pBlock->children)
            if (KeyEquals(child.strKey, strPart)) {
                pNext = &child;
                break;
            }
        pBlock = pNext;
    }
    return pBlock;
}

bool CFileVersionInfo::QueryValue(const char* pszSubBlock, std::vector<BYTE>& value) const
{
    const CBlock* pBlock = Find(pszSubBlock);
    if (!pBlock || pBlock->value.empty())
        return false;
    value.assign(pBlock->value.begin(), pBlock->value.end());
    return true;
}

bool CFileVersionInfo::QueryString(const char* pszSubBlock, CString& str) const
{
    const CBlock* pBlock = Find(pszSubBlock);
    // Unlike QueryValue, this accepts an empty value: a text block without characters gives true
    // and an empty string.
    if (!pBlock || !pBlock->bText)
        return false;
    std::u16string strText;
    CByteView view(pBlock->value);
    WORD ch = 0;
    for (size_t i = 0; view.Read16(i, ch) && ch != 0; i += 2)
        strText += static_cast<char16_t>(ch);
    str = CString(CCodePage::FromUtf16(strText));
    return true;
}

bool CFileVersionInfo::GetFixedFileInfo(VS_FIXEDFILEINFO& info) const
{
    if (!m_pRoot || m_pRoot->value.size() < kFixedSize)
        return false;
    CByteView view(m_pRoot->value);
    // The order is the layout in the file: 13 fields of 4 bytes fill the 52 bytes of kFixedSize.
    // They are written to info before the signature is judged, so info changes even when the
    // result is false.
    DWORD* pFields[] = {&info.dwSignature,     &info.dwStrucVersion,     &info.dwFileVersionMS,
                        &info.dwFileVersionLS, &info.dwProductVersionMS, &info.dwProductVersionLS,
                        &info.dwFileFlagsMask, &info.dwFileFlags,        &info.dwFileOS,
                        &info.dwFileType,      &info.dwFileSubtype,      &info.dwFileDateMS,
                        &info.dwFileDateLS};
    for (size_t i = 0; i < std::size(pFields); ++i)
        (void)view.Read32(4 * i, *pFields[i]);
    return info.dwSignature == kFixedSignature;
}
