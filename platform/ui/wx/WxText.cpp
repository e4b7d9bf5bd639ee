/*
 * Converts between code-page bytes and wx's Unicode by way of UTF-8; buffers are passed with their
 * lengths, not as null-terminated strings.
 */
#include "platform/ui/wx/WxText.h"

#include "platform/base/CodePage.h"

wxString ToWx(const CString& str)
{
    const std::string utf8 = CCodePage::ToUtf8(str.Str());
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

CString FromWx(const wxString& str)
{
    const wxScopedCharBuffer utf8 = str.utf8_str();
    return CString(CCodePage::FromUtf8(std::string_view(utf8.data(), utf8.length())));
}

std::vector<char32_t> UnheldCharacters(const wxString& str)
{
    const wxScopedCharBuffer utf8 = str.utf8_str();
    return CCodePage::FindUnheld(CCodePage::Utf8ToUtf16(std::string_view(utf8.data(), utf8.length())));
}
