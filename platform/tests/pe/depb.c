/* A library at the bottom of the dependency chain of scanme.exe. */
__declspec(dllexport) int DepB(void)
{
    return 2;
}
