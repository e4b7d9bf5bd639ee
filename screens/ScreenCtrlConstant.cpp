#include "screens/ScreenCtrlConstant.h"

IMPLEMENT_DYNAMIC(CScreenCtrlConstant, CObject)
