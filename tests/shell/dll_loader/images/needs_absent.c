/* A DLL that imports from a library that the machine does not provide, by name and by ordinal. */

__declspec(dllimport) int __stdcall Absent_Add(int a, int b);
__declspec(dllimport) int __stdcall Absent_Seven(void);

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return 1;
}

int __stdcall UseAbsent(int a)
{
    return Absent_Add(a, Absent_Seven());
}
