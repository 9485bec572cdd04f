#include "dialogs/calc/CalcArcReverseDlg.h"

#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"

#include <QString>

namespace {

const COwnArray<arn::CSpStratum>* CalcArcReverseStrata(const arn::CCase* c, const arn::CConditionList* cl)
{
    const auto* terrain = c && cl ? static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    return terrain ? terrain->GetPolyArray() : nullptr;
}

bool CalcArcReverseReadNumber(const CDialog& d, int id, double& value)
{
    CString text;
    d.GetDlgItemText(id, text);
    bool ok = false;
    value = QString(text).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

CCalcArcReverseDlg::CCalcArcReverseDlg()
    : CCalcRepeatedArcDlg(IDD, nullptr)
{
    SetCommandHandler(IDC_CALC, [this] {
        if (TakeSolve() && CheckCalcData(1) == 1)
            CalculateReverse();
        ShowResult();
    });
    SetCommandHandler(IDC_PRINT, [this] { OnPrintItems(); });
}

CCalcArcReverseDlg::~CCalcArcReverseDlg() = default;

int CCalcArcReverseDlg::CheckCalcData(int reverse)
{
    if (CCalcRepeatedArcDlg::CheckCalcData() != 1)
        return 0;
    return !reverse || CheckRepeatedArcReverse(ConditionList(), WorkCase(), ArcCase()) ? 1 : 0;
}

int CCalcArcReverseDlg::StrataCount() const
{
    const COwnArray<arn::CSpStratum>* strata = CalcArcReverseStrata(WorkCase(), ConditionList());
    return strata ? strata->GetSize() : 0;
}

bool CCalcArcReverseDlg::TakeSolve()
{
    arn::CArcCase* arc = ArcCase();
    if (!arc)
        return false;
    double given = 0, fs = 0;
    if (!CalcArcReverseReadNumber(*this, IDC_GIVEN, given) || given < 0) {
        AfxMessageBox(CString(u"与える値を 0 以上の数値で入力してください。"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!CalcArcReverseReadNumber(*this, IDC_FS, fs) || fs <= 0) {
        AfxMessageBox(CString(u"仮定安全率を正の数値で入力してください。"), MB_OK | MB_ICONWARNING);
        return false;
    }
    bool any = false;
    for (int i = 0; i < StrataCount(); ++i)
        any = any || IsDlgButtonChecked(IDC_STRATUM + i) == BST_CHECKED;
    if (!any) {
        AfxMessageBox(CString(u"逆算する地層を選択してください。"), MB_OK | MB_ICONWARNING);
        return false;
    }
    for (int i = 0; i < StrataCount(); ++i)
        arc->SetGyaku(i, IsDlgButtonChecked(IDC_STRATUM + i) == BST_CHECKED ? 1 : 0);
    arc->m_nCFaiSolve = IsDlgButtonChecked(IDC_SOLVE_PHI) == BST_CHECKED ? 0 : 1;
    arc->m_cfaiGiven = given;
    arc->GetKey().m_bGyaku = 1;
    arc->GetKey().m_assumedFs = fs;
    return true;
}

bool CCalcArcReverseDlg::CalculateReverse()
{
    arn::CArcCase* arc = ArcCase();
    if (!arc || !Calculate())
        return false;
    arc->CalcCFai();
    if (Owner())
        Owner()->Invalidate();
    return arn::isvalids(arc->m_adoptC) && arn::isvalids(arc->m_adoptPhi);
}

int CCalcArcReverseDlg::CurrentCircle(std::vector<const arn::CRepMeshPoint*>& arcs) const
{
    arcs.clear();
    const arn::CArcCase* arc = ArcCase();
    const arn::CRepMesh* mesh = arc ? arc->GetResultMesh() : nullptr;
    if (!mesh)
        return -1;
    std::vector<int> list;
    arc->SerialResult(list);
    const arn::CRepMeshPoint* selected = mesh->GetSelected();
    int current = -1;
    for (int i : list) {
        const arn::CRepMeshPoint* p = mesh->GetAt(i);
        if (p == selected)
            current = int(arcs.size());
        arcs.push_back(p);
    }
    if (current >= 0)
        return current;
    for (size_t k = 0; k < arcs.size(); ++k) {
        const double fs = arcs[k]->refFs;
        if (arn::isvalids(fs) && (current < 0 || fs < arcs[size_t(current)]->refFs))
            current = int(k);
    }
    return current;
}

void CCalcArcReverseDlg::OnPrintItems()
{
    std::vector<const arn::CRepMeshPoint*> arcs;
    const int current = CurrentCircle(arcs);
    if (current < 0 || !WorkCase())
        return;
    // The report prints the work case on the circle.
    ArcCase()->GetKey().SetParamToCase(WorkCase());
    if (const auto draw = arcs[size_t(current)]->GetDrawObj())
        if (const auto face = draw->TransSpSlide(-1))
            WorkCase()->SetRepSlideFace(face.get());
    CArcReversePrintDlg dlg;
    dlg.SetPrintData(&arcs, current);
    dlg.DoModal();
}

void CCalcArcReverseDlg::LayoutDialog(CDialogTemplate& t)
{
    CCalcRepeatedArcDlg::LayoutDialog(t);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 55, ButtonRow(), 50, 14);
    t.SetCaption(CString(u"繰り返し円弧によるCφ逆算"));
    t.Add(IDC_SOLVE_C, ControlKind::RadioButton, CString(u"C を逆算 (φ を与える)"), WS_TABSTOP | WS_GROUP, 7, 38, 110,
        10);
    t.Add(IDC_SOLVE_PHI, ControlKind::RadioButton, CString(u"φ を逆算 (C を与える)"), 0, 7, 51, 110, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"与える値"), SS_LEFT, 122, 38, 40, 10);
    t.Add(IDC_GIVEN, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 163, 36, 50, 14);
    t.Add(0xFFFF, ControlKind::Static, CString(u"仮定安全率"), SS_LEFT, 122, 55, 40, 10);
    t.Add(IDC_FS, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 163, 53, 50, 14);
    t.Add(IDC_ADOPTED, ControlKind::Static, CString(), SS_LEFT, 7, 70, 206, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"逆算する地層"), SS_LEFT, 7, 84, 100, 10);
    const COwnArray<arn::CSpStratum>* strata = CalcArcReverseStrata(WorkCase(), ConditionList());
    for (int i = 0; i < StrataCount(); ++i) {
        const arn::CStratumProp* prop = ConditionList()->GetStratumProp(strata->GetAt(i)->GetPropIndex());
        CString name;
        name.Format(u"%d: %s", i + 1, prop ? prop->m_name : CString());
        t.Add(IDC_STRATUM + i, ControlKind::CheckBox, name, WS_TABSTOP, 14, 96 + 12 * i, 190, 10);
    }
}

BOOL CCalcArcReverseDlg::OnInitDialog()
{
    CCalcRepeatedArcDlg::OnInitDialog();
    const arn::CArcCase* arc = ArcCase();
    CheckRadioButton(IDC_SOLVE_C, IDC_SOLVE_PHI, arc && arc->m_nCFaiSolve == 0 ? IDC_SOLVE_PHI : IDC_SOLVE_C);
    if (arc && arn::isvalids(arc->m_cfaiGiven))
        SetDlgItemText(IDC_GIVEN, CString(QString::number(arc->m_cfaiGiven, 'f', 2)));
    if (arc && arn::isvalids(arc->GetKey().m_assumedFs))
        SetDlgItemText(IDC_FS, CString(QString::number(arc->GetKey().m_assumedFs, 'f', 3)));
    for (int i = 0; arc && i < StrataCount(); ++i)
        CheckDlgButton(IDC_STRATUM + i, arc->GetGyaku(i) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CCalcArcReverseDlg::ShowResult()
{
    CCalcRepeatedArcDlg::ShowResult();
    const arn::CArcCase* arc = ArcCase();
    CString text;
    if (arc && arn::isvalids(arc->m_adoptC) && arn::isvalids(arc->m_adoptPhi))
        text.Format(u"採用値  C = %.2f %s  φ = %.2f°", arc->m_adoptC, StressUnit(), arc->m_adoptPhi);
    SetDlgItemText(IDC_ADOPTED, text);
    std::vector<const arn::CRepMeshPoint*> arcs;
    if (CWnd* print = GetDlgItem(IDC_PRINT))
        print->EnableWindow(!text.IsEmpty() && CurrentCircle(arcs) >= 0 ? TRUE : FALSE);
}
