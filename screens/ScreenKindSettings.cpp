#include "screens/ScreenKindSettings.h"

#include "screens/ScreenDocument.h"

const IScreenKindSettings* GetScreenKindSettings()
{
    return dynamic_cast<const IScreenKindSettings*>(GetScreenDocument());
}
