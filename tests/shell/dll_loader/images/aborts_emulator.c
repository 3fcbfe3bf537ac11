/* A DLL whose exports hold invalid encodings on which some versions of the emulator abort instead
   of faulting: far call and far jump with a register operand, and a LOCK-prefixed bit test with a
   register operand. Answer is well formed. */

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return 1;
}

int __stdcall Answer(void)
{
    return 42;
}

void __stdcall FarCall(void)
{
    __asm__ volatile(".byte 0xFF, 0xD8");
}

void __stdcall FarJump(void)
{
    __asm__ volatile(".byte 0xFF, 0xE8");
}

void __stdcall LockedBitTest(void)
{
    __asm__ volatile(".byte 0xF0, 0x0F, 0xBA, 0xE8, 0x01");
}
