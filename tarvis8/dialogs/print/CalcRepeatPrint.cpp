#include "dialogs/print/CalcRepeatPrint.h"

#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/UnitFilter.h"

#include <cmath>

namespace {

struct CalcRepeatPrintSettings
{
    std::array<CPrintItems::Items, 2> sets {
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}}};
    int set = 0;
};

CalcRepeatPrintSettings& CalcRepeatPrintState()
{
    static CalcRepeatPrintSettings s;
    return s;
}

bool CalcRepeatPrintGiven(double v) { return std::fabs(std::fabs(v) - 9e32) > 1e26; }

CString CalcRepeatPrintValue(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

} // namespace

CCalcRepeatPrint::CCalcRepeatPrint(CWnd* parent)
    : CPrintItems(IDD, parent)
{
}

CCalcRepeatPrint::~CCalcRepeatPrint() = default;

void CCalcRepeatPrint::SetPrintData(int index, const std::vector<const arn::CRepMeshPoint*>* arcs, int set)
{
    m_nIndex = index;
    m_pArcs = arcs;
    CalcRepeatPrintState().set = set == 1 ? 1 : 0;
}

int CCalcRepeatPrint::GetSet() { return CalcRepeatPrintState().set; }

int CCalcRepeatPrint::IsPrint(int item)
{
    if (item < 0 || item >= kItems || item == 10)
        return 0;
    const CalcRepeatPrintSettings& s = CalcRepeatPrintState();
    return s.sets[size_t(s.set)][size_t(item)];
}

CPrintItems::Items& CCalcRepeatPrint::ItemState()
{
    CalcRepeatPrintSettings& s = CalcRepeatPrintState();
    return s.sets[size_t(s.set)];
}

void CCalcRepeatPrint::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧計算　印刷項目"));
    t.SetSize(300, 246);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"すべり面の情報"), 0, 7, 5, 286, 66);
    AddPrintArcFields(t, IDC_X, IDC_Y, IDC_RADIUS, 17);
    t.Add(0xFFFF, ControlKind::Static, CString(u"常時"), SS_LEFT, 56, 33, 50, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"地震時"), SS_LEFT, 150, 33, 50, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"安全率"), SS_LEFT, 14, 45, 40, 10);
    t.Add(IDC_FS, ControlKind::Edit, CString(), ES_READONLY, 56, 43, 50, 12);
    t.Add(IDC_FS_QUAKE, ControlKind::Edit, CString(), ES_READONLY, 150, 43, 50, 12);
    t.Add(0xFFFF, ControlKind::Static, CString(u"抑止力"), SS_LEFT, 14, 58, 40, 10);
    t.Add(IDC_PR, ControlKind::Edit, CString(), ES_READONLY, 56, 56, 50, 12);
    t.Add(IDC_PR_UNIT, ControlKind::Static, CString(u"(tf/m)"), SS_LEFT, 109, 58, 36, 10);
    t.Add(IDC_PR_QUAKE, ControlKind::Edit, CString(), ES_READONLY, 150, 56, 50, 12);
    t.Add(IDC_PR_QUAKE_UNIT, ControlKind::Static, CString(u"(tf/m)"), SS_LEFT, 203, 58, 36, 10);

    AddReportItems(t, CString(u"安全率・抑止力"), CString(u"有効抵抗力"), 75);
}

BOOL CCalcRepeatPrint::OnInitDialog()
{
    CDialog::OnInitDialog();
    const arn::CRepMeshPoint* arc
        = m_pArcs && m_nIndex >= 0 && m_nIndex < int(m_pArcs->size()) ? (*m_pArcs)[size_t(m_nIndex)] : nullptr;
    if (arc) {
        ShowPrintArc(*this, *arc, IDC_X, IDC_Y, IDC_RADIUS);
        const int ids[2][2] = {{IDC_FS, IDC_PR}, {IDC_FS_QUAKE, IDC_PR_QUAKE}};
        for (int q = 0; q < 2; ++q) {
            const bool computed = q == 0 ? m_nQuake != 2 : m_nQuake != 0;
            if (!computed || !CalcRepeatPrintGiven(arc->fs[q]))
                continue;
            SetDlgItemText(ids[q][0], CalcRepeatPrintValue(arc->fs[q], 13));
            if (CalcRepeatPrintGiven(arc->pr[q]))
                SetDlgItemText(ids[q][1], CalcRepeatPrintValue(arc->pr[q], 25));
        }
    }
    if (arn::CUnitFilter::IsEnableSIUnit() == 1) {
        SetDlgItemText(IDC_PR_UNIT, CString(u"(kN/m)"));
        SetDlgItemText(IDC_PR_QUAKE_UNIT, CString(u"(kN/m)"));
    }
    ShowItems();
    return TRUE;
}
