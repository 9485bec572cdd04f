/*
 * Lays out a fixed explanation with five captioned pictures and a close button, then loads the
 * pictures once the dialog is initialised. It takes no input and returns no data.
 */
#include "dialogs/input/RefArbitDlg.h"

#include "dialogs/input/InputPictures.h"
#include "framework/ui/dialog/DialogTemplate.h"

CRefArbitDlg::CRefArbitDlg()
    : CDialog(IDD, nullptr)
{
}

CRefArbitDlg::~CRefArbitDlg() = default;

void CRefArbitDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"任意抑止力の説明"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(330, 258);
    t.Add(-1, ControlKind::Static,
        CString(u"任意抑止力は、既設の対策斜面を考慮した安定計算をする時などに使います。\n"
                u"抑止力は安全率の式の分子（抵抗力 ΣS）に加えるか、分母（滑動力 ΣT）から差し引きます。"),
        SS_LEFT, 7, 7, 316, 20);
    const struct
    {
        int id;
        const char16_t* text;
    } items[5] = {{376, u"すべり頭部スライスに作用"}, {377, u"作用位置を指定（X）"},
        {378, u"抵抗力に作用：Fs = (ΣS ＋ 抑止力) / ΣT"}, {379, u"滑動力に作用：Fs = ΣS / (ΣT － 抑止力)"},
        {380, u"常時と地震時で別の値を入力します"}};
    for (int i = 0; i < 5; ++i) {
        // Two columns, filled row by row: i = 3 lands at x = 169, y = 104. The fifth picture
        // stands alone at the left, which leaves room for the button at the right.
        const int x = 7 + (i % 2) * 162, y = 32 + (i / 2) * 72;
        t.Add(items[i].id, ControlKind::Picture, CString(), SS_CENTERIMAGE | SS_SUNKEN, x, y, 154, 54);
        t.Add(-1, ControlKind::Static, CString(items[i].text), SS_LEFT, x, y + 56, 154, 10);
    }
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 273, 237, 50, 14);
}

BOOL CRefArbitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // These ids must match the items in LayoutDialog, or a frame stays without its picture.
    ShowInputPictures(*this, {376, 377, 378, 379, 380});
    return TRUE;
}
