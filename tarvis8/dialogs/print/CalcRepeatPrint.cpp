#include "dialogs/print/CalcRepeatPrint.h"

#include "dialogs/input/SelectBunkenDlg.h"
#include "dialogs/print/PrintItems.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"

#include <array>
#include <cmath>

namespace {

using CalcRepeatPrintSet = std::array<int, CCalcRepeatPrint::kItems>;

struct CalcRepeatPrintSettings
{
    std::array<CalcRepeatPrintSet, 2> sets {
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}}};
    int set = 0;
};

CalcRepeatPrintSettings& CalcRepeatPrintState()
{
    static CalcRepeatPrintSettings s;
    return s;
}

// The boxes of items 0 to 9.
constexpr std::array<int, 10> kCalcRepeatPrintBoxes {CCalcRepeatPrint::IDC_SUMMARY, CCalcRepeatPrint::IDC_CONDITIONS,
    CCalcRepeatPrint::IDC_SAFETY, CCalcRepeatPrint::IDC_RESISTANCE, CCalcRepeatPrint::IDC_LIST,
    CCalcRepeatPrint::IDC_DETAIL1, CCalcRepeatPrint::IDC_DETAIL1 + 1, CCalcRepeatPrint::IDC_DETAIL1 + 2,
    CCalcRepeatPrint::IDC_DETAIL1 + 3, CCalcRepeatPrint::IDC_DETAIL1 + 4};

bool CalcRepeatPrintGiven(double v) { return std::fabs(std::fabs(v) - 9e32) > 1e26; }

CString CalcRepeatPrintValue(double v, int code)
{
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code);
}

} // namespace

CCalcRepeatPrint::CCalcRepeatPrint(CWnd* parent)
    : CDialog(IDD, parent)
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

    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"安定計算報告書"), 0, 7, 75, 140, 110);
    t.Add(IDC_SUMMARY, ControlKind::CheckBox, CString(u"総括表"), WS_TABSTOP, 14, 88, 70, 10);
    t.Add(IDC_STANDARD, ControlKind::PushButton, CString(u"基準選択"), WS_TABSTOP, 88, 86, 52, 14);
    t.Add(IDC_CONDITIONS, ControlKind::CheckBox, CString(u"計算条件"), WS_TABSTOP, 14, 106, 120, 10);
    t.Add(IDC_SAFETY, ControlKind::CheckBox, CString(u"安全率・抑止力"), WS_TABSTOP, 14, 124, 120, 10);
    t.Add(IDC_RESISTANCE, ControlKind::CheckBox, CString(u"有効抵抗力"), WS_TABSTOP, 14, 142, 120, 10);
    t.Add(IDC_LIST, ControlKind::CheckBox, CString(u"繰り返し円弧計算結果一覧"), WS_TABSTOP, 14, 160, 128, 10);

    AddPrintDetailBoxes(t, IDC_DETAIL1, 153, 75);

    AddPrintItemButtons(t, IDC_CASE_NAME, IDC_PAGE_NUMBER, IDC_ALL_ON, IDC_ALL_OFF, IDC_WORD, 190, 226);
    SetCommandHandler(IDC_ALL_ON, [this] { CheckAll(true); });
    SetCommandHandler(IDC_ALL_OFF, [this] { CheckAll(false); });
    SetCommandHandler(IDC_WORD, [this] { OnPrint(2); });
    SetCommandHandler(IDC_STANDARD, [] {
        CSelectBunkenDlg dlg;
        dlg.DoModal();
    });
}

BOOL CCalcRepeatPrint::OnInitDialog()
{
    CDialog::OnInitDialog();
    const arn::CRepMeshPoint* arc
        = m_pArcs && m_nIndex >= 0 && m_nIndex < int(m_pArcs->size()) ? (*m_pArcs)[size_t(m_nIndex)] : nullptr;
    if (arc) {
        ShowPrintArc(*this, *arc, IDC_X, IDC_Y, IDC_RADIUS);
        if (CalcRepeatPrintGiven(arc->fs[0]))
            SetDlgItemText(IDC_FS, CalcRepeatPrintValue(arc->fs[0], 13));
        if (CalcRepeatPrintGiven(arc->pr[0]))
            SetDlgItemText(IDC_PR, CalcRepeatPrintValue(arc->pr[0], 25));
        if (CalcRepeatPrintGiven(arc->fs[1])) {
            SetDlgItemText(IDC_FS_QUAKE, CalcRepeatPrintValue(arc->fs[1], 13));
            SetDlgItemText(IDC_PR_QUAKE, CalcRepeatPrintValue(arc->pr[1], 25));
        }
    }
    if (arn::CUnitFilter::IsEnableSIUnit() == 1) {
        SetDlgItemText(IDC_PR_UNIT, CString(u"(kN/m)"));
        SetDlgItemText(IDC_PR_QUAKE_UNIT, CString(u"(kN/m)"));
    }
    const CalcRepeatPrintSettings& s = CalcRepeatPrintState();
    const CalcRepeatPrintSet& items = s.sets[size_t(s.set)];
    for (size_t i = 0; i < kCalcRepeatPrintBoxes.size(); ++i)
        CheckDlgButton(kCalcRepeatPrintBoxes[i], items[i] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CASE_NAME, items[11] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PAGE_NUMBER, arn::CCase::GetPrintPageNum() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CCalcRepeatPrint::CheckAll(bool on)
{
    for (int id : kCalcRepeatPrintBoxes)
        CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool CCalcRepeatPrint::StoreItems()
{
    CalcRepeatPrintSettings& s = CalcRepeatPrintState();
    CalcRepeatPrintSet& items = s.sets[size_t(s.set)];
    bool any = false;
    for (size_t i = 0; i < kCalcRepeatPrintBoxes.size(); ++i) {
        items[i] = IsDlgButtonChecked(kCalcRepeatPrintBoxes[i]) == BST_CHECKED ? 1 : 0;
        any = any || items[i];
    }
    items[10] = 0;
    items[11] = IsDlgButtonChecked(IDC_CASE_NAME) == BST_CHECKED ? 1 : 0;
    any = any || items[11];
    arn::CCase::SetPrintPageNum(IsDlgButtonChecked(IDC_PAGE_NUMBER) == BST_CHECKED ? 1 : 0);
    arn::CCase::SetPrintCaseName(items[11]);
    if (!any)
        AfxMessageBox(CString(u"印刷項目を1つ以上選択してください。"), MB_OK | MB_ICONWARNING);
    return any;
}

void CCalcRepeatPrint::OnPrint(int mode)
{
    if (StoreItems())
        SendPrintRequest(*this, mode);
}
