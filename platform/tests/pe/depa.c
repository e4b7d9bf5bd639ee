/* A library that imports depb.dll, so a scan of scanme.exe reaches depb.dll twice. */
__declspec(dllimport) int DepB(void);
__declspec(dllexport) int DepA(void)
{
    return DepB() + 1;
}
