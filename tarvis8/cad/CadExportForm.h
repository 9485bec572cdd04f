#pragma once
// CCadExportForm: what the save-as-CAD dialog decides without its window:
// the fields of its controls read back into the CAD settings, the file
// type proposed and its filter entry, and whether any layer goes out at
// all.
#include "framework/String.h"

namespace arn {
class CCadSetting;
} // namespace arn

class CCadExportForm
{
public:
    // The controls' values as the dialog holds them.
    struct Fields
    {
        CString title;
        int paper = 0;
        int scale = 0;
        bool autoDL = true;
        CString dl; // the DL edit's text
        int side = 0; // 0 left, 1 right
        bool metres = true;
    };

    // The fields into the settings: the title trimmed, the DL the automatic
    // one while "自動設定" is on, else the typed one to one decimal (blank
    // when empty or not a number).
    static void Read(const Fields& fields, double autoDL, arn::CCadSetting& setting);
    // The DL as the edit shows it: one decimal, blank for none.
    static CString FormatDL(double dl);
    // The extension proposed for a save: the last one used; the writer
    // writes no ZELTA5, so without one (or with "cfv") it is "dxf".
    static CString ProposedExtension(const CString& lastUsed);
    // The entry of the file-type filter for an extension: "dwg" 2, "dxf" 3,
    // "sfc" 4, "p21" 5, else 1.
    static int FilterIndex(const CString& ext);
    // Whether any of layers 0 to 23 is to be output.
    static bool AnyLayerOn(const arn::CCadSetting& setting);
};
