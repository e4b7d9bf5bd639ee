/* A small Windows program whose resources the PE editor tests read and replace. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevious, LPSTR pszCommandLine, int nShow)
{
    char szText[64];
    (void)hPrevious;
    (void)pszCommandLine;
    (void)nShow;
    LoadStringA(hInstance, 1, szText, sizeof szText);
    return MessageBoxA(NULL, szText, "sample", MB_OK) == IDOK ? 0 : 1;
}
