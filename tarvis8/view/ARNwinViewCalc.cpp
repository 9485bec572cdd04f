// The designated-slip calculation of the case view: the open cases are
// checked, then the formula choice and the calculation dialog take turns
// until one of them ends the command.
#include "app/ARNwinApp.h"
#include "dialogs/calc/CalcReverseDlg.h"
#include "dialogs/calc/CalcSelectExpansionDlg.h"
#include "dialogs/result/CalcSafetyRateSimpleDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "view/ARNwinView.h"

CString CARNwinView::DesignatedSlipText(int inputCode, int sliceCode, const CString& name)
{
    const char16_t* format = u"指定すべり計算を開始できません。";
    if (inputCode == 1 || sliceCode == arn::kCalcNoTerrain)
        format = u"ｹｰｽ ”%s” にはｱｸﾃｨﾌﾞな地形が設定されていません。";
    else if (inputCode == 3 || sliceCode == arn::kCalcNoStrata)
        format = u"ｹｰｽ ”%s” は地層の認識がされていません。";
    else if (inputCode == 4)
        format = u"ｹｰｽ ”%s” には地層属性が未定義の地層が存在します。";
    else if (inputCode == 5)
        format = u"ｹｰｽ ”%s” には 湿潤重量、飽和重量 が未設定の地層が存在します。";
    else if (inputCode == 6)
        format = u"ｹｰｽ ”%s” はすべり面強度に地層値が指定されていますが、\nすべり面強度 "
                 u"C、φが未設定の地層が存在します。\nC、φ値が不明な場合でも仮の値を設定してください。";
    else if (inputCode == 9)
        format = u"ｹｰｽ ”%s” は荷重を考慮していますが、\n未設定の項目が存在します。";
    else if (sliceCode == arn::kCalcBelowBottom)
        format = u"ｹｰｽ ”%s” のすべり面は最下層の下端より深い位置を通るため、計算できません。";
    else if (sliceCode == arn::kCalcNoSlip || sliceCode == arn::kCalcNoCrossing || sliceCode == arn::kCalcTooNarrow)
        format = u"ｹｰｽ ”%s” はｽﾗｲｽを作成することが出来ません。";
    CString text;
    text.Format(format, name);
    return text;
}

void CARNwinView::OnDesignatedSlip()
{
    CMainFrame* frame = MainFrame();
    arn::CConditionList* cl = Cl();
    if (!frame || !cl)
        return;
    CCasePtrArray cases;
    frame->GetCaseArray(cases, 0);
    if (cases.empty()) {
        if (AfxMessageBox(CString(u"計算可能なケースがありません。\nいま [ｹｰｽの新規作成]を行いますか？"),
                MB_ICONQUESTION | MB_YESNO)
            == IDYES) {
            if (!GetARNwinApp() || !GetARNwinApp()->CreateCase())
                return;
        }
        cases.clear();
        frame->GetCaseArray(cases, 0);
    }
    CCasePtrArray calculable;
    for (arn::CCase* c : cases) {
        // A repeated-arc case has no slip face of its own to compute: it
        // takes no part, as the input screen takes none, rather than
        // stopping the command for the cases that have one.
        if (c->IsRepeatCaseSetting())
            continue;
        arn::CSliceList list;
        const int code = list.CheckFsCalculatable(*cl, *c);
        if (code == arn::kCalcSkip)
            continue;
        const int input = code == 0 ? c->CheckValidDataSetting2(*cl) : 0;
        if (code != 0 || input != 0) {
            MessageBoxText(DesignatedSlipText(input, code, c->GetCaseName()), CString(), MB_ICONWARNING | MB_OK);
            return;
        }
        calculable.push_back(c);
    }
    if (calculable.empty()) {
        AfxMessageBox(CString(u"[指定すべり計算]ｺﾏﾝﾄﾞで計算可能なｹｰｽがありません。"), MB_OK);
        return;
    }
    int step = 0;
    while (step != -1) {
        if (step == 0) {
            CCalcSelectExpansionDlg dlg;
            dlg.SetData(calculable, cl);
            step = dlg.ShowModal();
        } else if (step == 1 && IsSimple()) {
            CCalcSafetyRateSimpleDlg dlg;
            dlg.SetCases(calculable, cl);
            step = dlg.Execute();
        } else if (step == 1) {
            CCalcReverseDlg dlg;
            dlg.SetCases(calculable, cl);
            // The sets no case or stored result uses any more leave the list first.
            dlg.Work().DisposeUnused();
            step = dlg.Execute();
        } else {
            step = -1;
        }
        Invalidate();
    }
}
