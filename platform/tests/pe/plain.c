/* A library without the registration entry points, built by the cross compiler for the tests. */
__declspec(dllexport) int PlainFunction(void)
{
    return 1;
}
