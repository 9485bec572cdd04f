#include "dialogs/calc/CalcWeakSoilDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Helpers.h"

#include <QString>

#include <algorithm>

CCalcWeakSoilDlg::CCalcWeakSoilDlg(CWnd* parent)
    : CCalcRepeatedArcDlg(IDD, parent)
{
    // The crack of the dialog replaces the base command of the calculation.
    SetCommandHandler(IDC_CALC, [this] {
        if (!TakeCrack() || CheckCalcData() != 1)
            return;
        Calculate();
        ShowResult();
    });
    SetCommandHandler(IDC_INPUT, [this] { m_bCrackPointInput = IsDlgButtonChecked(IDC_INPUT) == BST_CHECKED ? 1 : 0; });
    SetCommandHandler(IDC_CLEAR, [this] {
        if (arn::CArcCase* arc = ArcCase())
            arc->GetStrengthKey().m_crackLine.clear();
        ShowResult();
        if (Owner())
            Owner()->Invalidate();
    });
}

CCalcWeakSoilDlg::~CCalcWeakSoilDlg() = default;

void CCalcWeakSoilDlg::SetShapeMousePoint(const arn::CDPoint& point)
{
    arn::CArcCase* arc = ArcCase();
    if (!arc || !m_bCrackPointInput || !point.IsValidPoint())
        return;
    arn::CRepStrengthKey& key = arc->GetStrengthKey();
    std::vector<arn::CDPoint>& line = key.m_crackLine;
    const auto at = std::lower_bound(
        line.begin(), line.end(), point, [](const arn::CDPoint& a, const arn::CDPoint& b) { return a.x < b.x; });
    if (at != line.end() && at->x == point.x)
        *at = point;
    else
        line.insert(at, point);
    key.m_nCrack = 1;
    key.m_nCrackMode = arn::CRepStrengthKey::kCrackLine;
    ShowResult();
    if (Owner())
        Owner()->Invalidate();
}

bool CCalcWeakSoilDlg::TakeCrack()
{
    arn::CArcCase* arc = ArcCase();
    if (!arc)
        return false;
    arn::CRepStrengthKey& key = arc->GetStrengthKey();
    if (key.m_crackLine.size() >= 2) {
        key.m_nCrack = 1;
        key.m_nCrackMode = arn::CRepStrengthKey::kCrackLine;
        return true;
    }
    CString text;
    GetDlgItemText(IDC_DEPTH, text);
    bool ok = false;
    const double depth = QString(text).trimmed().toDouble(&ok);
    if (!ok || depth <= 0) {
        AfxMessageBox(
            CString(u"亀裂深さ Zt を正の値で入力するか、亀裂点を２点以上入力してください。"), MB_OK | MB_ICONWARNING);
        return false;
    }
    key.m_nCrack = 1;
    key.m_nCrackMode = arn::CRepStrengthKey::kCrackDepth;
    key.m_crackDepth = depth;
    return true;
}

void CCalcWeakSoilDlg::LayoutDialog(CDialogTemplate& t)
{
    CCalcRepeatedArcDlg::LayoutDialog(t);
    t.SetCaption(CString(u"繰り返し円弧計算(盛土内亀裂)"));
    t.Add(0xFFFF, ControlKind::Static, CString(u"亀裂深さ Zt (m)"), SS_LEFT, 7, 39, 70, 10);
    t.Add(IDC_DEPTH, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 80, 37, 50, 14);
    t.Add(IDC_POINTS, ControlKind::Static, CString(), SS_LEFT, 7, 56, 206, 10);
    t.Add(IDC_INPUT, ControlKind::CheckBox, CString(u"亀裂点入力"), WS_TABSTOP, 7, 70, 70, 10);
    t.Add(IDC_CLEAR, ControlKind::PushButton, CString(u"亀裂点クリア"), WS_TABSTOP, 80, 68, 60, 14);
}

BOOL CCalcWeakSoilDlg::OnInitDialog()
{
    CCalcRepeatedArcDlg::OnInitDialog();
    if (const arn::CArcCase* arc = ArcCase()) {
        const double depth = arc->GetStrengthKey().m_crackDepth;
        if (arn::isvalids(depth))
            SetDlgItemText(IDC_DEPTH, CString(QString::number(depth, 'f', 3)));
    }
    return TRUE;
}

void CCalcWeakSoilDlg::ShowResult()
{
    CCalcRepeatedArcDlg::ShowResult();
    const arn::CArcCase* arc = ArcCase();
    CString text;
    text.Format(u"亀裂点: %d 点", arc ? int(arc->GetStrengthKey().m_crackLine.size()) : 0);
    SetDlgItemText(IDC_POINTS, text);
}

void CCalcWeakSoilDlg::OnCancel()
{
    m_bCrackPointInput = 0;
    // Posted: the view destroys this dialog, which must not happen inside
    // the dialog's own handler.
    if (Owner())
        Owner()->PostMessage(kClosedMessage, 0, 0);
    else
        DestroyWindow();
}
