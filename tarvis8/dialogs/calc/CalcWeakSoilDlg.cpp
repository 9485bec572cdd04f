/*
 * Specialises the repeated-arc dialog for a crack inside the embankment, given as a depth below
 * ground or as a line. OnCrack hides this dialog and opens the modeless crack-line dialog, whose
 * closing message brings this one back and may discard the results. OnRun checks the crack before
 * it starts the calculation, and Calculate lends the crack to the strength key for the length of
 * the base class run.
 */
#include "dialogs/calc/CalcWeakSoilDlg.h"

#include "dialogs/calc/RepeatedArcCheck.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/arncalc/RepeatWeakStratumDlg.h"

CCalcWeakSoilDlg::CCalcWeakSoilDlg(CWnd* parent)
    : CCalcRepeatedArcDlg(IDD, parent)
{
    SetMessageHandler(
        kCrackLineClosed, [this](WPARAM accepted, LPARAM l) -> LRESULT { return OnCrackLineClosed(accepted, l); });
}

CCalcWeakSoilDlg::~CCalcWeakSoilDlg() = default;

CString CCalcWeakSoilDlg::CrackButtonText() const { return CString(u"盛土内亀裂"); }

CString CCalcWeakSoilDlg::StyleButtonText() const { return CString(u"作図設定"); }

CString CCalcWeakSoilDlg::CrackSummary() const { return ArcCase() ? CrackTypeText(*ArcCase()) : CString(); }

CString CCalcWeakSoilDlg::CrackTypeText(const arn::CArcCase& arc)
{
    switch (arc.m_nWeakType) {
    case arn::CArcCase::kWeakDepth: {
        // Validity is tested first; a depth of 0 or less then reads as not set, in line with what
        // CrackFailure refuses.
        if (!arn::isvalids(arc.m_weakDepth) || !(arc.m_weakDepth > 0))
            return CString(u"( 地表からの深さ - 設定されていません )");
        CString text;
        text.Format(u"( 地表からの深さ %.3lf m )", arc.m_weakDepth);
        return text;
    }
    case arn::CArcCase::kWeakLine:
        return CString(u"( 亀裂深さラインを使用 )");
    case arn::CArcCase::kWeakNone:
        return CString(u"( 亀裂設定なし )");
    default:
        return CString(u"(未設定)");
    }
}

CString CCalcWeakSoilDlg::CrackFailure(const arn::CArcCase& arc)
{
    // An empty string means the crack can be used. No crack, or a type other than depth and line,
    // passes; a line needs at least two points.
    if (arc.m_nWeakType == arn::CArcCase::kWeakDepth) {
        if (!arn::isvalids(arc.m_weakDepth))
            return CString(u"亀裂深さが設定されていません。");
        if (arc.m_weakDepth == 0.0)
            return CString(u"亀裂深さは 0.0m にできません。");
        // A crack reaching upwards from below the ground is no crack.
        if (arc.m_weakDepth < 0)
            return CString(u"亀裂深さは正の値で設定してください。");
    } else if (arc.m_nWeakType == arn::CArcCase::kWeakLine && arc.m_weakLine.size() < 2) {
        return CString(u"亀裂深さラインが設定されていません。");
    }
    return CString();
}

bool CCalcWeakSoilDlg::CheckCrackData()
{
    const CString failure = ArcCase() ? CrackFailure(*ArcCase()) : CString();
    if (failure.IsEmpty())
        return ArcCase() != nullptr;
    AfxMessageBox(failure, MB_OK);
    return false;
}

void CCalcWeakSoilDlg::OnRun()
{
    // The checks run left to right and stop at the first that fails, so later ones are not
    // reported in the same attempt.
    if (CheckCalcData() != 1 || !CheckCrackData() || ReportAbnormalGammaW())
        return;
    RunCalculation();
}

bool CCalcWeakSoilDlg::Calculate()
{
    arn::CArcCase* arc = ArcCase();
    if (!arc)
        return false;
    // The search takes the crack of the embankment for this run only: the
    // crack setting of the plain repeated arcs stays as it is.
    arn::CRepStrengthKey& key = arc->GetStrengthKey();
    // A copy, not a reference: key is overwritten below and restored from this before returning,
    // whether the base calculation gave true or false.
    const arn::CRepStrengthKey kept = key;
    const int type = arc->m_nWeakType;
    key.m_nCrack = type == arn::CArcCase::kWeakLine || type == arn::CArcCase::kWeakDepth ? 1 : 0;
    key.m_nCrackMode
        = type == arn::CArcCase::kWeakLine ? arn::CRepStrengthKey::kCrackLine : arn::CRepStrengthKey::kCrackDepth;
    key.m_crackDepth = arc->m_weakDepth;
    key.m_crackLine = arc->m_weakLine;
    const bool done = CCalcRepeatedArcDlg::Calculate();
    key = kept;
    return done;
}

void CCalcWeakSoilDlg::OnCrack()
{
    arn::CArcCase* arc = ArcCase();
    if (m_pCrackLine || !arc || !WorkCase() || !ConditionList())
        return;
    // The previous crack-line dialog is destroyed here, at a point where its own close has long
    // finished.
    m_pClosedCrackLine.reset();
    const auto* terrain = static_cast<const arn::CSpTopograph*>(WorkCase()->GetActiveShape(0, *ConditionList()));
    auto dlg = std::make_unique<arn::CRepeatWeakStratumDlg>(Owner());
    dlg->SetParentDlg(this, Owner());
    dlg->SetData(arc, terrain ? terrain->GetPolyArray() : nullptr);
    dlg->SetConfirmMessage(arc->GetResultMesh() ? 1 : 0);
    // On failure dlg is destroyed on return and this dialog stays visible, since hiding comes only
    // after a successful Create.
    if (!dlg->Create(arn::CRepeatWeakStratumDlg::IDD, Owner()))
        return;
    dlg->ShowWindow(SW_SHOW);
    ShowWindow(SW_HIDE);
    m_pCrackLine = std::move(dlg);
}

void CCalcWeakSoilDlg::SetShapeMousePoint(arn::CDPoint point)
{
    if (m_pCrackLine)
        m_pCrackLine->SetShapeMousePoint(point);
}

LRESULT CCalcWeakSoilDlg::OnCrackLineClosed(WPARAM accepted, LPARAM)
{
    if (!m_pCrackLine)
        return 0;
    if (accepted == 1) {
        m_strCrack = CrackSummary();
        SetDlgItemText(IDC_CRACK_TEXT, m_strCrack);
        // Results are dropped only if the crack-line dialog reports a change. IsChanged has to be
        // asked before the move below empties m_pCrackLine.
        if (m_pCrackLine->IsChanged() && ArcCase() && ArcCase()->GetResultMesh())
            ClearResult();
    }
    // The crack-line dialog is still inside its own close when it tells.
    m_pClosedCrackLine = std::move(m_pCrackLine);
    ShowWindow(SW_SHOW);
    if (Owner())
        Owner()->Invalidate(TRUE);
    return 0;
}

void CCalcWeakSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    // The base call comes first so that the caption set after it is the one that stays.
    CCalcRepeatedArcDlg::LayoutDialog(t);
    t.SetCaption(CString(u"繰り返し円弧計算 (盛土内亀裂)"));
}

void CCalcWeakSoilDlg::OnCancel()
{
    // Called on CDialog directly, past CCalcRepeatedArcDlg, so the steps this close needs follow
    // here.
    CDialog::OnCancel();
    if (m_pKey)
        m_pKey->ParameterKeeping(0);
    if (m_pRepeat)
        m_pRepeat->SetShowResult(false);
    if (m_pMesh)
        m_pMesh->SetSelected(-1, -1);
    // Posted: the view destroys this dialog, which must not happen inside
    // the dialog's own handler.
    if (Owner())
        Owner()->PostMessage(kClosedMessage, 0, 0);
    else
        DestroyWindow();
}
