#include "platform/ui/UserInterface.h"

#include "platform/ui/HeadlessUserInterface.h"

namespace {

CHeadlessUserInterface g_headless;
IUserInterface* g_pUserInterface = nullptr;

}  // namespace

IUserInterface& GetUserInterface()
{
    return g_pUserInterface ? *g_pUserInterface : g_headless;
}

void SetUserInterface(IUserInterface* pUserInterface)
{
    g_pUserInterface = pUserInterface;
}

int DefaultMessageBoxAnswer(UINT nType)
{
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},  // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},  // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},  // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},  // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
    };
    UINT nButtons = nType & MB_TYPEMASK;
    if (nButtons >= std::size(kButtons))
        nButtons = MB_OK;
    UINT nDefault = (nType & MB_DEFMASK) >> 8;
    return kButtons[nButtons][nDefault < 3 ? nDefault : 0];
}
