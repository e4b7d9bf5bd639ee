#include "project/TSYDocSerializeData.h"

IMPLEMENT_DYNCREATE(CTSYDocSerializeData, CObject)
