#include "screendesign/ScreenCategoryTexts.h"

#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenBase.h"

CScreenCategoryTexts::CScreenCategoryTexts(CTSYScreenBase& screen, int nTree, int nNumber)
    : m_Screen(screen),
      m_strNameID(CTSYCtrlSelectPackageTree::FormatCategoryNameID(nTree, nNumber)),
      m_strDescriptionID(CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(nTree, nNumber))
{
    m_strDefaultName.Format("Category%.3d", nNumber + 1);
}

void CScreenCategoryTexts::Exchange(bool bSave, CString& strName, CString& strDescription)
{
    ExchangeOne(bSave, m_strNameID, m_strDefaultName, strName);
    ExchangeOne(bSave, m_strDescriptionID, CString(), strDescription);
}

// A missing message reads back as its id.
void CScreenCategoryTexts::ExchangeOne(bool bSave, const CString& strID, const CString& strDefault, CString& strText)
{
    CStaticLanguageManager& languages = m_Screen.GetLanguageManager();
    if (languages.GetMessageText(strID) == strID) {
        strText = strDefault;
        m_Screen.AddMessageID(strID, strDefault);
    } else if (bSave) {
        languages.SetMessageText(strID, strText);
    } else {
        strText = languages.GetMessageText(strID);
    }
}
