#include "builder/VersionResourceRecord.h"

#include "common/VLDelimitedString.h"

const SVersionResourceRecord::SField SVersionResourceRecord::kFields[10] = {
    {"Comments", &SVersionResourceRecord::strComments},
    {"CompanyName", &SVersionResourceRecord::strCompanyName},
    {"FileDescription", &SVersionResourceRecord::strFileDescription},
    {"InternalName", &SVersionResourceRecord::strInternalName},
    {"LegalCopyright", &SVersionResourceRecord::strLegalCopyright},
    {"LegalTrademarks", &SVersionResourceRecord::strLegalTrademarks},
    {"OriginalFilename", &SVersionResourceRecord::strOriginalFilename},
    {"PrivateBuild", &SVersionResourceRecord::strPrivateBuild},
    {"ProductName", &SVersionResourceRecord::strProductName},
    {"SpecialBuild", &SVersionResourceRecord::strSpecialBuild},
};

void SVersionResourceRecord::ParseVersion(const CString& strVersion, DWORD& dwMS, DWORD& dwLS)
{
    CVLDelimitedString parts(strVersion, ".", TRUE, FALSE);
    DWORD numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const CString strPart = parts.GetAt(i);
        DWORD nValue = 0;
        for (int j = 0; j < strPart.GetLength() && strPart[j] >= '0' && strPart[j] <= '9'; ++j)
            nValue = nValue * 10 + static_cast<DWORD>(strPart[j] - '0');
        numbers[i] = nValue & 0xFFFF;
    }
    dwMS = (numbers[0] << 16) | numbers[1];
    dwLS = (numbers[2] << 16) | numbers[3];
}
