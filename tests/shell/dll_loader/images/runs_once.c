/* A DLL whose calls would show a second run of the same call: one counts its runs in its own data
   (and tells the host), and one reads the time stamp counter and, when bit 10 of it is set, reaches
   a far call with a register operand (FF D8), on which some versions of the emulator abort instead
   of faulting. */

__declspec(dllimport) int __stdcall Host_Note(int value);

int runs = 0;

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return 1;
}

int __stdcall Count(void)
{
    return ++runs;
}

void __stdcall CountThenSpin(void)
{
    Host_Note(++runs);
    for (;;)
        __asm__ volatile("");
}

/* rdtsc; test ah, 4; jz over; call far eax (invalid); over: ret */
__asm__(".text\n"
        ".globl _TimeStampFarCall@0\n"
        "_TimeStampFarCall@0:\n"
        "    .byte 0x0F, 0x31, 0xF6, 0xC4, 0x04, 0x74, 0x02, 0xFF, 0xD8\n"
        "    ret\n");
