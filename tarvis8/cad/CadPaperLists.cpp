/*
 * Appends five paper sizes and seven scales to the two boxes; nothing is cleared first, so a
 * second call doubles the entries.
 */
#include "cad/CadPaperLists.h"

#include "framework/ui/controls/ComboBox.h"

void FillCadPaperLists(CComboBox& paper, CComboBox& scale)
{
    for (const char16_t* p : {u"A0 1189 × 841", u"A1  841 × 594", u"A2  594 × 420", u"A3  420 × 297", u"A4  297 × 210"})
        paper.AddString(CString(p));
    for (int d : {1000, 500, 200, 100, 50, 20, 10}) {
        CString text;
        text.Format(u"1:%d", d);
        scale.AddString(text);
    }
}
