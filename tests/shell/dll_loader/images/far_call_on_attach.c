/* A DLL whose DllMain begins with a far call with a register operand (FF D8), an invalid encoding
   on which some versions of the emulator abort instead of faulting. */

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    __asm__ volatile(".byte 0xFF, 0xD8");
    return 1;
}
