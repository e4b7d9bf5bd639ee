#include "screendesign/ScreenTextBindings.h"

#include "project/TSYLanguageMap.h"

CScreenTextBindings::CScreenTextBindings(std::span<const SScreenMessageBinding> messages,
                                         std::span<const SScreenNumberBinding> numbers,
                                         std::span<const SScreenTextBinding> texts)
    : m_Messages(messages),
      m_Numbers(numbers),
      m_Texts(texts)
{}

void CScreenTextBindings::ExchangeFields(bool bSave, CTSYScreenBase& screen, SScreenPageValues& values) const
{
    for (const SScreenNumberBinding& binding : m_Numbers) {
        std::int32_t* pField = binding.pfnField(screen, binding.nScreenCtrl);
        if (!pField)
            continue;
        if (!bSave) {
            if (binding.direction == SScreenNumberBinding::BOTH)
                values.numbers[binding.nPageCtrl] = *pField;
        } else if (const auto it = values.numbers.find(binding.nPageCtrl); it != values.numbers.end()) {
            *pField = it->second;
        }
    }
    for (const SScreenTextBinding& binding : m_Texts) {
        CString* pField = binding.pfnField(screen);
        if (!pField)
            continue;
        if (!bSave)
            values.texts[binding.nPageCtrl] = *pField;
        else if (const auto it = values.texts.find(binding.nPageCtrl); it != values.texts.end())
            *pField = it->second;
    }
}

bool CScreenTextBindings::ExchangeMessages(bool bSave, CTSYScreenBase& screen, const CTSYLanguageMap* pLanguage,
                                           SScreenPageValues& values) const
{
    if (!pLanguage)
        return false;
    CStaticLanguageManager& languages = screen.GetLanguageManager();
    if (!languages.SelectLanguage(pLanguage->m_Primary, pLanguage->m_Secondary))
        return false;
    for (const SScreenMessageBinding& binding : m_Messages) {
        if (!bSave)
            values.texts[binding.nPageCtrl] = languages.GetMessageText(binding.pszMessageID);
        else if (const auto it = values.texts.find(binding.nPageCtrl); it != values.texts.end())
            languages.SetMessageText(binding.pszMessageID, it->second);
    }
    return true;
}

const char* CScreenTextBindings::FindMessageID(int nPageCtrl) const
{
    for (const SScreenMessageBinding& binding : m_Messages)
        if (binding.nPageCtrl == nPageCtrl)
            return binding.pszMessageID;
    return nullptr;
}
