#pragma once
// One font a setup carries: the request (face, weight, italic, character set) and the whole font file.

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CVLTTFInfo : public CObject {
    DECLARE_SERIAL(CVLTTFInfo)
public:
    CVLTTFInfo() = default;
    CVLTTFInfo(const CString& strFaceName, int nWeight, BYTE nItalic, BYTE nCharSet)
        : m_nWeight(nWeight),
          m_nItalic(nItalic),
          m_nCharSet(nCharSet),
          m_strFaceName(strFaceName)
    {}

    /// Weight (32 bits), italic (byte), character set (byte), face name, font data (count, bytes).
    void Serialize(CArchive& ar) override;

    int m_nWeight = 0;
    BYTE m_nItalic = 0;
    BYTE m_nCharSet = 0;
    CString m_strFaceName;
    CByteArray m_FontData;
    CString m_strTempFile;  // base path (no extension) of the temporary copy; not stored
};
