/* The colour roles of a window skin, one row each: the row's name is the role's key in a skin file
   ("window=#RRGGBB"), and the rows' order numbers the roles. Plain C, so that the skin library
   (a 32-bit Windows DLL written in C) and the program read the same table. A new role is one row
   here; every skin file must then give it. */

#ifndef MM_UI_SKIN_ROLES_H
#define MM_UI_SKIN_ROLES_H

#define MM_SKIN_ROLES(ROLE) \
    ROLE(window)            \
    ROLE(window_text)       \
    ROLE(base)              \
    ROLE(alternate_base)    \
    ROLE(text)              \
    ROLE(button)            \
    ROLE(button_text)       \
    ROLE(highlight)         \
    ROLE(highlighted_text)  \
    ROLE(border)

#endif
