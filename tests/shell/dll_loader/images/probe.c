/* A DLL with relocations in code and data, imports by name and by ordinal, exports by name and by
   ordinal only, functions of both calling conventions, and functions that never return. */

__declspec(dllimport) int __stdcall Host_Note(int value);
__declspec(dllimport) int __stdcall Host_Add(int a, int b);
__declspec(dllimport) int __stdcall Host_Seven(void);

static int forty_two = 42;
static int one = 1;
/* Absolute addresses in data: each one a HIGHLOW relocation. */
int* pointers[3] = {&forty_two, &one, &forty_two};

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reserved;
    return Host_Note((int)reason);
}

/* Callee removes its three arguments; the order of the arguments shows in the result. */
int __stdcall Sum3(int a, int b, int c)
{
    return a + 2 * b + 3 * c + *pointers[0];
}

/* Caller removes the two arguments. */
int __cdecl Diff(int a, int b)
{
    return a - b + *pointers[1] - one;
}

int __stdcall Triple(int a)
{
    return 3 * a;
}

int __stdcall CallHost(int a)
{
    return Host_Add(a, Host_Seven());
}

void __stdcall Spin(void)
{
    for (;;)
        __asm__ volatile("");
}

/* An address below every mapping of the machine. */
static volatile unsigned long unmapped = 0x10;

void __stdcall Poke(void)
{
    *(volatile int*)unmapped = 1;
}

void __stdcall Invalid(void)
{
    __asm__ volatile("ud2");
}
