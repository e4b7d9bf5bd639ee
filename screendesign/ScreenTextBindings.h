#pragma once
// What a settings page of the Screen Properties sheet binds: each text box to a message id, shown and
// edited in the selected language's table only; each check box or radio group (its index) to a number
// field of one of the screen's controls, found by control ID, or of the screen's kind; each text box that
// holds one value for all languages to a text field of the kind. A field the screen does not have is
// neither read nor written. The page keeps its controls' values by page control id.

#include "screens/TSYCtrlBase.h"
#include "screens/TSYScreenBase.h"

#include "platform/mfc/String.h"

#include <cstdint>
#include <map>
#include <span>

class CTSYLanguageMap;

/// A field of the screen (or of its control of that ID); null when the screen has none.
using PFN_SCREEN_NUMBER = std::int32_t* (*)(CTSYScreenBase& screen, int nScreenCtrl);
using PFN_SCREEN_TEXT = CString* (*)(CTSYScreenBase& screen);

struct SScreenMessageBinding {
    int nPageCtrl;
    const char* pszMessageID;
};

struct SScreenNumberBinding {
    enum EDirection { BOTH, SAVE_ONLY };
    int nPageCtrl;
    int nScreenCtrl;
    PFN_SCREEN_NUMBER pfnField;
    EDirection direction = BOTH;
};

struct SScreenTextBinding {
    int nPageCtrl;
    PFN_SCREEN_TEXT pfnField;
};

/// The values of a page's bound controls by page control id: text boxes in texts, check boxes (0 or 1)
/// and radio groups (the index of the checked button, -1 for none) in numbers.
struct SScreenPageValues {
    std::map<int, CString> texts;
    std::map<int, int> numbers;
};

/// A number field of the screen's control of that ID and type.
template <typename TCtrl, std::int32_t TCtrl::*pMember>
std::int32_t* CtrlField(CTSYScreenBase& screen, int nScreenCtrl)
{
    auto* pCtrl = dynamic_cast<TCtrl*>(screen.FindControlByID(nScreenCtrl));
    return pCtrl ? &(pCtrl->*pMember) : nullptr;
}

/// A number field of the screen's kind.
template <typename TScreen, std::int32_t TScreen::*pMember>
std::int32_t* KindNumber(CTSYScreenBase& screen, int)
{
    auto* pScreen = dynamic_cast<TScreen*>(&screen);
    return pScreen ? &(pScreen->*pMember) : nullptr;
}

/// A text field of the screen's kind.
template <typename TScreen, CString TScreen::*pMember>
CString* KindText(CTSYScreenBase& screen)
{
    auto* pScreen = dynamic_cast<TScreen*>(&screen);
    return pScreen ? &(pScreen->*pMember) : nullptr;
}

class CScreenTextBindings {
public:
    CScreenTextBindings() = default;
    /// The spans must outlive the bindings (a page's static tables).
    explicit CScreenTextBindings(std::span<const SScreenMessageBinding> messages,
                                 std::span<const SScreenNumberBinding> numbers = {},
                                 std::span<const SScreenTextBinding> texts = {});

    /// Loading reads every bound field into the values (the last binding of a page control that is
    /// found wins); saving writes each value into every field bound to its page control.
    void ExchangeFields(bool bSave, CTSYScreenBase& screen, SScreenPageValues& values) const;
    /// Makes the language's table current in the screen's language access, then loads or saves each text
    /// box's message in the order of the table. Without a language, or when the screen has neither its
    /// table nor a default one, nothing is exchanged and it returns false.
    bool ExchangeMessages(bool bSave, CTSYScreenBase& screen, const CTSYLanguageMap* pLanguage,
                          SScreenPageValues& values) const;

    std::span<const SScreenMessageBinding> GetMessages() const { return m_Messages; }
    std::span<const SScreenNumberBinding> GetNumbers() const { return m_Numbers; }
    std::span<const SScreenTextBinding> GetTexts() const { return m_Texts; }
    /// The message id of a page's text box; null when the box is bound to none.
    const char* FindMessageID(int nPageCtrl) const;

private:
    std::span<const SScreenMessageBinding> m_Messages;
    std::span<const SScreenNumberBinding> m_Numbers;
    std::span<const SScreenTextBinding> m_Texts;
};
