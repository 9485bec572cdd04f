// The countermeasure calculations of the case view: each sets the works'
// mode and target case, refuses or confirms as its kind asks, runs the
// works' calculation and gives the mode back for the modal kinds.
#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/input/ErrMsgTakuchiDlg.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

namespace {

// It is shown when a row with siOnly set is chosen while CUnitFilter reports that SI units are
// off.
const char16_t* const kSIOnly = u"この計算は SI単位系のみ計算できます。\n計算単位系を \"SI単位\" に設定してください。";

// A row ties a menu id to the mode the works run in and to the checks made first. The flags are
// read in OnWorksCommand, while refusals that concern single ids are written out there.
struct WorksCommand
{
    UINT id;
    int mode;
    bool keepMode; // the works' own flow ends the mode
    bool confirm;
    bool siOnly;
};

// An id without a row here does nothing, since the handler returns when its search finds none.
// Each id stands once, so the search, which runs on to the last row, still gives a single answer.
// A new calculation needs its row here and, when it takes geology or arc data, its id in the flags
// before ShowDlg.
const WorksCommand kWorks[] = {
    {32934, 0, false, false, false},
    {32935, 1, false, false, false},
    {32936, 2, false, false, false},
    {32937, 3, false, false, false},
    {32938, 4, false, false, false},
    {32962, 5, false, false, false},
    {32972, 7, false, false, false},
    {32973, 8, false, false, false},
    {33042, 10, false, true, false},
    {33043, 11, false, true, false},
    {33044, 12, true, true, true},
    {33047, 13, true, true, true},
    {33055, 14, false, false, false},
    {33066, 16, true, false, false},
    {33069, 17, true, false, false},
    {33088, 23, true, false, false},
};

} // namespace

// Every refusal and question comes before SetTargetCase and SetMode, so a command that is turned
// down or cancelled leaves the works with the target and mode they had.
void CARNwinView::OnWorksCommand(UINT id)
{
    const WorksCommand* cmd = nullptr;
    for (const WorksCommand& w : kWorks)
        if (w.id == id)
            cmd = &w;
    arn::CTaisakukou* works = GetTaisakukou();
    arn::CConditionList* cl = Cl();
    CMainFrame* frame = MainFrame();
    // A target that is not null also proves the frame is not null, which is why the frame is used
    // further down without another test.
    arn::CCase* target = frame ? frame->GetActiveCase() : nullptr;
    if (!cmd || !works || !cl || !target)
        return;
    // These two kinds keep their mode after this handler returns, so the mode tells that a flow is
    // still under way. They start only from -1, which keeps a second start from replacing the
    // target of the running one.
    if ((id == 33066 || id == 33069) && works->GetMode() != -1)
        return;
    if ((id == 32935 || id == 32936) && target->m_nCalcType == arn::CCase::kFelleniusRa) {
        AfxMessageBox(CString(id == 32935 ? u"Fellenius法(Ra補正式) "
                                            u"では、押さえ盛土工計算ができません。\n\nすべり面の形状がRa補正式に必要な"
                                            u"要件を満たせない可能性が\nあるためです。"
                                          : u"Fellenius法(Ra補正式) "
                                            u"では、道路切盛計算ができません。\n\nすべり面の形状がRa補正式に必要な要件"
                                            u"を満たせない可能性が\nあるためです。"),
            MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The automatic groundwater calculation starts from the case's own water level, so a case
    // without an active shape of kind 2 is refused.
    if (id == 32937 && !target->GetActiveShape(2, *cl)) {
        AfxMessageBox(
            CString(u"このケースには水位が登録されていないので\n地下水位変化の自動計算はできません。"), MB_OK);
        return;
    }
    if (id == 33069 && !target->GetActiveShape(2, *cl)) {
        AfxMessageBox(CString(u"ケースにアクティブな水位線がないと、このコマンドは実行できません。"), MB_OK);
        return;
    }
    if (cmd->siOnly && !arn::CUnitFilter::IsEnableSIUnit()) {
        AfxMessageBox(CString(kSIOnly), MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The question is put only for rows with confirm set, as && stops at a false flag. Closing the
    // box with anything but OK ends the command.
    if (cmd->confirm
        && AfxMessageBox(CString(u"現在選択のケースを施工後地形として、安定度照査を行います。\nよろしいですか？"),
               MB_ICONINFORMATION | MB_OKCANCEL)
            != IDOK)
        return;
    if (id == 33088) {
        if (target->IsRepeatCaseSetting()) {
            AfxMessageBox(CString(u"盛土等防災マニュアルは繰り返し円弧計算に対応しておりません。")
                    + CString(u"\n\nただし、複数の単一円弧の探索と考えることにより、\n[計算]-[繰り返し円弧計算] または "
                              u"[繰り返し円弧計算(盛土内亀裂)]\nにて計算は可能です。"),
                MB_OK);
            return;
        }
        // The residential-land method takes no back-calculated strength.
        if (target->IsIncludeRev()) {
            CErrMsgTakuchiDlg notice;
            notice.DoModal();
            return;
        }
    }
    // A repeated-arc case that includes an arbitrary load goes to the arc input check under the
    // seepage title instead of the calculation.
    if (id == 33066 && target->IsRepeatCaseSetting() && target->IsIncludeArbitLoad(*cl)) {
        CheckArcInput(CString(u"入力確認：浸透流解析"), true, CString());
        return;
    }
    // This kind gets the folder path of the open site before its dialog is shown.
    if (id == 32962)
        works->SetFilePath(SiteState().strGenbaPath);
    works->SetTargetCase(target);
    works->SetMode(cmd->mode);
    // The three flags choose what ShowDlg receives, and null stands for data a kind does not get.
    // For 33066 on a repeated-arc case the results are null while the arc case and repeat list are
    // passed; for 32935 the results and the geology array are passed and both arc arguments are
    // null.
    const bool geology = id == 32935 || id == 32936 || id == 33043;
    const bool seepage = id == 33066 || id == 33069;
    const bool withResults = !(seepage && target->IsRepeatCaseSetting());
    // The checks by driving order and of the cut with anchors search the
    // circles of a repeated-arc case, so they get its arc case too.
    const bool arcs = seepage || id == 33044 || id == 33047;
    works->ShowDlg(this, cl, withResults ? GetCalcResArray() : nullptr,
        geology && GetARNwinApp() ? GetARNwinApp()->GetGeologyArray() : nullptr,
        arcs ? frame->GetActiveArcCase() : nullptr, arcs ? GetRepeatList() : nullptr, &m_viewInf);
    // Kinds without keepMode are back at -1 as soon as ShowDlg returns. For the others the mode
    // stays set, and the test at the top for 33066 and 33069 relies on that.
    if (!cmd->keepMode)
        works->SetMode(-1);
    TakeWorksModified();
    Invalidate();
}
