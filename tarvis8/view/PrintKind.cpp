/*
 * Turns the document state into a report number, where a mode with its own number goes before the
 * other flags. Mode 0 with repeated results on screen gives 1, while mode 23, tested last, gives
 * 10 with them and 19 with neither flag set.
 */
#include "view/PrintKind.h"

int PrintKindOf(const PrintKindState& s)
{
    if (s.mode == -1 && !s.repeatResultShown && !s.pondedDialogOpen)
        return 0;
    switch (s.mode) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 7;
    case 7:
        return 8;
    case 8:
        return 9;
    case 10:
        return 12;
    case 11:
        return 13;
    case 12:
        return 14;
    case 13:
        return 15;
    case 14:
        return 16;
    case 15:
    case 18:
        return 17;
    case 16:
        return s.replyPrint ? 10 : 18;
    case 22:
    case 24:
        return 10;
    default:
        break;
    }
    if (s.repeatResultShown)
        return 10;
    if (s.pondedDialogOpen)
        return 11;
    return s.mode == 23 ? 19 : 0;
}
