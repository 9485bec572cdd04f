#pragma once
// DEVMODE: the printer settings a page asks for (paper and orientation).
// A plain record so that the print-layout engine, which has no widgets, can
// fill it and the print run in framework/ui can apply it to the printer.
#include "Types.h"

constexpr DWORD DM_ORIENTATION = 0x00000001;
constexpr DWORD DM_PAPERSIZE = 0x00000002;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;

struct DEVMODE
{
    DWORD dmFields = 0;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperSize = DMPAPER_A4;
};
