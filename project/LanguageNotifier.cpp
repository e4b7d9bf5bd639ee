#include "project/LanguageNotifier.h"

namespace {
ILanguageNotifier* g_pLanguageNotifier = nullptr;
}

ILanguageNotifier* GetLanguageNotifier()
{
    return g_pLanguageNotifier;
}

void SetLanguageNotifier(ILanguageNotifier* pNotifier)
{
    g_pLanguageNotifier = pNotifier;
}
