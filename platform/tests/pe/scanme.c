/* A program that imports depa.dll and depb.dll. */
__declspec(dllimport) int DepA(void);
__declspec(dllimport) int DepB(void);
int main(void)
{
    return DepA() + DepB();
}
