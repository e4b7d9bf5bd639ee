/*
 * Holds one process-wide pointer, null until set, which the getter returns unchecked.
 */
#include "common/DllCheckContext.h"

namespace {

IDllCheckContext* g_pDllCheckContext = nullptr;

}  // namespace

IDllCheckContext* GetDllCheckContext()
{
    return g_pDllCheckContext;
}

void SetDllCheckContext(IDllCheckContext* pContext)
{
    g_pDllCheckContext = pContext;
}
