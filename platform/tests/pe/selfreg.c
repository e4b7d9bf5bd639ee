/* A library that registers itself, built by the cross compiler for the export-table tests. */
#include <windows.h>

__declspec(dllexport) HRESULT __stdcall DllRegisterServer(void)
{
    return S_OK;
}
__declspec(dllexport) HRESULT __stdcall DllUnregisterServer(void)
{
    return S_OK;
}
