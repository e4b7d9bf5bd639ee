#pragma once
// The compression setting of a build configuration: the method, and for LZMA the dictionary size (a
// power of two) and the word size handed to the compressor.

#include "platform/mfc/String.h"

class CArchive;
class CXMLDocument;

enum ECompressionMethod : int {
    COMPRESSION_TSY_NORMAL = 0,  // PKWARE implode
    COMPRESSION_LZMA_LOW = 1,
    COMPRESSION_LZMA_HIGH = 2,
};

constexpr int kDefaultLzmaDictionarySize = 23;
constexpr int kDefaultLzmaWordSize = 128;

class CCompressionType {
public:
    /// Stores the three values as given, unchecked.
    explicit CCompressionType(int nType = COMPRESSION_LZMA_LOW, int nDictionarySize = kDefaultLzmaDictionarySize,
                              int nWordSize = kDefaultLzmaWordSize);
    CCompressionType(const CCompressionType&) = default;
    CCompressionType& operator=(const CCompressionType&) = default;
    virtual ~CCompressionType() = default;

    bool operator==(const CCompressionType& other) const;

    int GetType() const { return m_nType; }
    int GetDictionarySize() const { return m_nDictionarySize; }
    int GetWordSize() const { return m_nWordSize; }

    /// 0, 1 and 2 set that type; any other index sets 0.
    void SetTypeFromIndex(int nIndex);
    /// Accepted: 16 and 20 to 30; any other value leaves the size unchanged.
    void SetDictionarySize(int nValue);
    /// Accepted: 8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256 and 273; any other value leaves it unchanged.
    void SetWordSize(int nValue);

    /// The LZMA compressor's algorithm number: 0 for LZMA_LOW, 1 for LZMA_HIGH, -1 otherwise.
    int GetLzmaAlgorithm() const;
    /// "LZMA_LOW", "LZMA_HIGH", or "TSY_NORMAL" for every other type.
    CString GetSettingName() const;
    /// Compared with regard to case; an unknown name sets TSY_NORMAL.
    void SetFromSettingName(const CString& strName);

    /// Inserts "CompressionType" with the attributes "CompressionSetting", "DictionarySize" and "WordSize"
    /// as a child of the current element; false when it could not be inserted.
    [[nodiscard]] bool WriteXML(CXMLDocument& doc) const;
    /// Reads the first "CompressionType" child; false, with nothing changed, when there is none. A missing
    /// setting name gives TSY_NORMAL; a missing or unaccepted size keeps its value.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);
    /// The setting name as a text, then the dictionary size and the word size (32-bit each); loading takes
    /// the sizes through their setters.
    void Serialize(CArchive& ar);

private:
    int m_nType;
    int m_nDictionarySize;
    int m_nWordSize;
};
