/* A DLL whose DllMain never returns. */

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reserved;
    while (reason)
        __asm__ volatile("");
    return 1;
}
