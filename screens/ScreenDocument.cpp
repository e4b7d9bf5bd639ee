#include "screens/ScreenDocument.h"

namespace {
IScreenDocument* g_pScreenDocument = nullptr;
}

IScreenDocument* GetScreenDocument()
{
    return g_pScreenDocument;
}

void SetScreenDocument(IScreenDocument* pDocument)
{
    g_pScreenDocument = pDocument;
}
