#include "document/TSYDocSerializeData.h"

IMPLEMENT_DYNCREATE(CTSYDocSerializeData, CObject)
