/*
 * Holds a compression method with two sizes and carries them to and from XML and archives. The
 * method travels as a name and not as a number, translated both ways through one table. Both
 * readers go through the checked setters, so a size that is not accepted leaves the object's
 * present one standing. The constructor does not check, so the getters may return values the
 * setters would refuse.
 */
#include "project/CompressionType.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The position of a name is its ECompressionMethod value, and lookups in both directions rely on
// that. A new method needs its name at the matching index, and the range checks against
// COMPRESSION_LZMA_HIGH extended.
constexpr std::array<const char*, 3> kSettingNames = {"TSY_NORMAL", "LZMA_LOW", "LZMA_HIGH"};
constexpr std::array<int, 12> kWordSizes = {8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 273};

bool IsAcceptedDictionarySize(int nValue)
{
    return nValue == 16 || (nValue >= 20 && nValue <= 30);
}

bool IsAcceptedWordSize(int nValue)
{
    return std::find(kWordSizes.begin(), kWordSizes.end(), nValue) != kWordSizes.end();
}

// A decimal attribute; a missing or non-numeric one reads as 0, which no size accepts.
int AttributeNumber(const CString& strText)
{
    // Parsing stops at the first character that is not a digit, so "24 MB" reads as 24.
    return static_cast<int>(std::strtol(strText, nullptr, 10));
}

}  // namespace

CCompressionType::CCompressionType(int nType, int nDictionarySize, int nWordSize)
    : m_nType(nType),
      m_nDictionarySize(nDictionarySize),
      m_nWordSize(nWordSize)
{}

bool CCompressionType::operator==(const CCompressionType& other) const
{
    return m_nType == other.m_nType && m_nDictionarySize == other.m_nDictionarySize && m_nWordSize == other.m_nWordSize;
}

void CCompressionType::SetTypeFromIndex(int nIndex)
{
    m_nType = nIndex >= COMPRESSION_TSY_NORMAL && nIndex <= COMPRESSION_LZMA_HIGH ? nIndex : COMPRESSION_TSY_NORMAL;
}

void CCompressionType::SetDictionarySize(int nValue)
{
    if (IsAcceptedDictionarySize(nValue))
        m_nDictionarySize = nValue;
}

void CCompressionType::SetWordSize(int nValue)
{
    if (IsAcceptedWordSize(nValue))
        m_nWordSize = nValue;
}

// The -1 covers TSY_NORMAL as well as an out-of-range type given to the constructor, so callers
// must test for it before using the number.
int CCompressionType::GetLzmaAlgorithm() const
{
    if (m_nType == COMPRESSION_LZMA_LOW)
        return 0;
    if (m_nType == COMPRESSION_LZMA_HIGH)
        return 1;
    return -1;
}

CString CCompressionType::GetSettingName() const
{
    // The type may come unchecked from the constructor, so it is tested before it indexes the
    // table.
    const bool bKnown = m_nType >= COMPRESSION_TSY_NORMAL && m_nType <= COMPRESSION_LZMA_HIGH;
    return kSettingNames[static_cast<size_t>(bKnown ? m_nType : COMPRESSION_TSY_NORMAL)];
}

void CCompressionType::SetFromSettingName(const CString& strName)
{
    const auto it = std::find_if(kSettingNames.begin(), kSettingNames.end(),
                                 [&strName](const char* pszName) { return strName == pszName; });
    // The distance from the start is the type: "LZMA_HIGH" is found at index 2.
    m_nType = it == kSettingNames.end() ? COMPRESSION_TSY_NORMAL : static_cast<int>(it - kSettingNames.begin());
}

bool CCompressionType::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement("CompressionType", nullptr, XMLINS_CHILD))
        return false;
    const int nElement = doc.GetChildPos();
    CString strDictionary;
    CString strWord;
    strDictionary.Format("%d", m_nDictionarySize);
    strWord.Format("%d", m_nWordSize);
    // The chain stops at the first attribute that fails; the element already inserted stays in the
    // document.
    return doc.SetAttributeAt(nElement, "CompressionSetting", GetSettingName()) &&
        doc.SetAttributeAt(nElement, "DictionarySize", strDictionary) &&
        doc.SetAttributeAt(nElement, "WordSize", strWord);
}

bool CCompressionType::ReadXML(CXMLDocument& doc)
{
    // The search continues from the cursor, so without the reset an element before it would be
    // passed over.
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("CompressionType"))
        return false;
    SetFromSettingName(doc.GetChildAttribute("CompressionSetting"));
    SetDictionarySize(AttributeNumber(doc.GetChildAttribute("DictionarySize")));
    SetWordSize(AttributeNumber(doc.GetChildAttribute("WordSize")));
    return true;
}

// The two sizes travel behind the setting name, so that copies through the archive (a configuration
// copied, the list restored on Cancel, undo snapshots) keep the author's choice.
void CCompressionType::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order and the 32-bit widths are the stored format; the loading branch below has to
        // mirror them.
        ar << GetSettingName() << static_cast<std::int32_t>(m_nDictionarySize)
           << static_cast<std::int32_t>(m_nWordSize);
        return;
    }
    CString strName;
    std::int32_t nDictionarySize = 0;
    std::int32_t nWordSize = 0;
    ar >> strName >> nDictionarySize >> nWordSize;
    // Everything is read before anything is set. An object built with dictionary size 18 stores
    // 18, but a target holding 23 keeps 23, because 18 is not accepted.
    SetFromSettingName(strName);
    SetDictionarySize(nDictionarySize);
    SetWordSize(nWordSize);
}
