/* A DLL whose DllMain refuses to attach. */

__declspec(dllimport) int __stdcall Host_Note(int value);

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reserved;
    Host_Note((int)reason);
    return reason != 1;
}
