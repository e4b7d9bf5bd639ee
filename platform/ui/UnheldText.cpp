#include "platform/ui/UnheldText.h"

#include "platform/base/CodePage.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

CString CharacterList(const std::vector<char32_t>& unheld)
{
    CString strList;
    const size_t nNamed = std::min(unheld.size(), CUnheldText::kNamedCharacters);
    for (size_t i = 0; i < nNamed; ++i) {
        CString strOne;
        strOne.Format("%sU+%04X", i == 0 ? "" : ", ", static_cast<unsigned>(unheld[i]));
        strList += strOne;
    }
    if (unheld.size() > nNamed) {
        CString strMore;
        strMore.Format(" and %zu more", unheld.size() - nNamed);
        strList += strMore;
    }
    return strList;
}

}  // namespace

CString CUnheldText::Message(const CString& strField, const std::vector<char32_t>& unheld)
{
    CString strText;
    strText.Format("The text of \"%s\" holds characters that code page %u cannot hold: %s.\r\n\r\nChange them "
                   "before you go on: they would be kept as \"?\".",
                   strField.GetString(), CCodePage::GetACP(), CharacterList(unheld).GetString());
    return strText;
}

void CUnheldText::Report(const CString& strField, const std::vector<char32_t>& unheld)
{
    (void)GetUserInterface().MessageBox(Message(strField, unheld), kCaption, MB_OK | MB_ICONWARNING);
}
