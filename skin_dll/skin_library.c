/* The skin library: a 32-bit Windows DLL that the program keeps among its resources and runs
   through its in-memory loader. SkinH_AttachRes reads a stored skin and applies it through the
   program's host module "skinhost.dll": one SkinHost_Colour call per colour role, then
   SkinHost_Apply. The skin data is untrusted: anything but a whole, well-formed skin changes
   nothing.

   Skin data: the four bytes ".SHE", then lines ending in LF or CR LF. A line is empty, a comment
   beginning with '#', or key=#RRGGBB with a key of ui/skin_roles.h; lines with other keys are
   passed over, a line without '=' breaks the skin. Every role must be given; a role given twice
   keeps its last colour. */

#include "ui/skin_roles.h"

__declspec(dllimport) int __stdcall SkinHost_Colour(int role, unsigned int rgb);
__declspec(dllimport) int __stdcall SkinHost_Apply(void);

static const char* const role_keys[] = {
#define SKIN_ROLE_KEY(name) #name,
    MM_SKIN_ROLES(SKIN_ROLE_KEY)
#undef SKIN_ROLE_KEY
};

enum { role_count = sizeof role_keys / sizeof role_keys[0] };

/* The roles given are kept as bits of one word. */
typedef char role_count_fits_in_a_word[role_count < 32 ? 1 : -1];

static int attached;

int __stdcall DllMain(void* instance, unsigned long reason, void* reserved)
{
    (void)instance;
    (void)reserved;
    if (reason == 1)
        attached = 1;
    else if (reason == 0)
        attached = 0;
    return 1;
}

static int hex_digit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

static int is_key(const unsigned char* text, int length, const char* key)
{
    int i;
    for (i = 0; i < length; ++i) {
        if (key[i] == '\0' || (unsigned char)key[i] != text[i])
            return 0;
    }
    return key[i] == '\0';
}

/* "#RRGGBB" exactly, as 0xRRGGBB; -1 otherwise. */
static long read_colour(const unsigned char* text, int length)
{
    long rgb = 0;
    int i;
    if (length != 7 || text[0] != '#')
        return -1;
    for (i = 1; i < 7; ++i) {
        const int digit = hex_digit(text[i]);
        if (digit < 0)
            return -1;
        rgb = rgb * 16 + digit;
    }
    return rgb;
}

/* The colours of a skin into `colours`; 0 when the data breaks the rules above. */
static int read_skin(const unsigned char* data, int size, unsigned int colours[role_count])
{
    unsigned int given = 0;
    int at = 4;
    if (!data || size < 4 || data[0] != '.' || data[1] != 'S' || data[2] != 'H' || data[3] != 'E')
        return 0;
    while (at < size) {
        const unsigned char* line = data + at;
        int length = 0;
        int equals = 0;
        int role = 0;
        while (at + length < size && line[length] != '\n')
            ++length;
        at += length + 1;
        if (length > 0 && line[length - 1] == '\r')
            --length;
        if (length == 0 || line[0] == '#')
            continue;
        while (equals < length && line[equals] != '=')
            ++equals;
        if (equals == length)
            return 0;
        while (role < role_count && !is_key(line, equals, role_keys[role]))
            ++role;
        if (role < role_count) {
            const long rgb = read_colour(line + equals + 1, length - equals - 1);
            if (rgb < 0)
                return 0;
            colours[role] = (unsigned int)rgb;
            given |= 1u << role;
        }
    }
    return given == (1u << role_count) - 1u;
}

/* Applies a skin. The password is not looked at (our skins are not locked) and the three integers
   adjust nothing. 1 when the skin was applied, 0 when it changed nothing. */
int __stdcall SkinH_AttachRes(const unsigned char* data, int size, const char* password, int first, int second, int third)
{
    unsigned int colours[role_count];
    int role;
    (void)password;
    (void)first;
    (void)second;
    (void)third;
    if (!attached || !read_skin(data, size, colours))
        return 0;
    for (role = 0; role < role_count; ++role) {
        if (!SkinHost_Colour(role, colours[role]))
            return 0;
    }
    return SkinHost_Apply();
}

/* Whether a skin would be applied, without applying it: 1 or 0. */
int __stdcall SkinH_CheckRes(const unsigned char* data, int size)
{
    unsigned int colours[role_count];
    return read_skin(data, size, colours);
}
