#include "platform/win32/VersionInfoBuilder.h"

#include "platform/base/CodePage.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr WORD kBinaryType = 0;
constexpr WORD kTextType = 1;

void PutWord(std::vector<BYTE>& out, size_t nAt, WORD n)
{
    out[nAt] = static_cast<BYTE>(n);
    out[nAt + 1] = static_cast<BYTE>(n >> 8);
}

void Pad4(std::vector<BYTE>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

void AppendUtf16z(std::vector<BYTE>& out, const std::u16string& text)
{
    for (char16_t ch : text) {
        out.push_back(static_cast<BYTE>(ch));
        out.push_back(static_cast<BYTE>(ch >> 8));
    }
    out.push_back(0);
    out.push_back(0);
}

// One block: its header, key and value, then the children the callback appends; the length is patched in.
template <typename FChildren>
void AppendBlock(std::vector<BYTE>& out, const std::u16string& key, WORD nValueLength, WORD nType,
                 const std::vector<BYTE>& value, FChildren appendChildren)
{
    Pad4(out);
    const size_t nStart = out.size();
    out.resize(nStart + 6, 0);
    PutWord(out, nStart + 2, nValueLength);
    PutWord(out, nStart + 4, nType);
    AppendUtf16z(out, key);
    if (!value.empty()) {
        Pad4(out);
        out.insert(out.end(), value.begin(), value.end());
    }
    appendChildren();
    PutWord(out, nStart, static_cast<WORD>(out.size() - nStart));
}

const auto kNoChildren = [] {};

std::vector<BYTE> FixedBytes(VS_FIXEDFILEINFO info)
{
    info.dwSignature = CVersionInfoBuilder::kFixedSignature;
    info.dwStrucVersion = CVersionInfoBuilder::kFixedStrucVersion;
    const DWORD fields[] = {info.dwSignature,     info.dwStrucVersion,     info.dwFileVersionMS,
                            info.dwFileVersionLS, info.dwProductVersionMS, info.dwProductVersionLS,
                            info.dwFileFlagsMask, info.dwFileFlags,        info.dwFileOS,
                            info.dwFileType,      info.dwFileSubtype,      info.dwFileDateMS,
                            info.dwFileDateLS};
    std::vector<BYTE> bytes;
    for (DWORD n : fields)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<BYTE>(n >> (8 * i)));
    return bytes;
}

std::u16string Ascii16(const char* psz)
{
    return std::u16string(psz, psz + std::strlen(psz));
}

}  // namespace

void CVersionInfoBuilder::SetTranslation(WORD nLanguage, WORD nCodePage)
{
    m_nLanguage = nLanguage;
    m_nCodePage = nCodePage;
}

void CVersionInfoBuilder::AddString(const CString& strName, const CString& strValue)
{
    m_strings.emplace_back(strName, strValue);
}

std::vector<BYTE> CVersionInfoBuilder::Build() const
{
    char szTable[16];
    std::snprintf(szTable, sizeof szTable, "%04x%04x", m_nLanguage, m_nCodePage);
    const std::vector<BYTE> fixed = FixedBytes(m_Fixed);
    const std::vector<BYTE> translation = {static_cast<BYTE>(m_nLanguage), static_cast<BYTE>(m_nLanguage >> 8),
                                           static_cast<BYTE>(m_nCodePage), static_cast<BYTE>(m_nCodePage >> 8)};
    std::vector<BYTE> out;
    AppendBlock(out, u"VS_VERSION_INFO", static_cast<WORD>(fixed.size()), kBinaryType, fixed, [&] {
        AppendBlock(out, u"StringFileInfo", 0, kTextType, {}, [&] {
            AppendBlock(out, Ascii16(szTable), 0, kTextType, {}, [&] {
                for (const auto& [strName, strValue] : m_strings) {
                    const std::u16string value = CCodePage::ToUtf16(strValue.Str());
                    std::vector<BYTE> bytes;
                    AppendUtf16z(bytes, value);
                    AppendBlock(out, CCodePage::ToUtf16(strName.Str()), static_cast<WORD>(value.size() + 1), kTextType,
                                bytes, kNoChildren);
                }
            });
        });
        AppendBlock(out, u"VarFileInfo", 0, kTextType, {}, [&] {
            AppendBlock(out, u"Translation", static_cast<WORD>(translation.size()), kBinaryType, translation,
                        kNoChildren);
        });
    });
    return out;
}
