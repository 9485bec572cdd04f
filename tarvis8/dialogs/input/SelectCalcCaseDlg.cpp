/*
 * Builds a table of cases for one C,φ set and hands the set's values to the cases the user ticks.
 * SetData must run before the dialog is shown, because it fixes the rows that OnInitDialog draws
 * and OnOK walks. Open cases come first and m_nLastOwn marks the last of them; the rows after it
 * only name cases of the set that are not open. Row i of m_rows is grid row i + 1 throughout. OnOK
 * writes straight into the ticked CCase objects and lists them in m_result, so these pointers must
 * stay valid while the dialog is in use.
 */
#include "dialogs/input/SelectCalcCaseDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

#include <QByteArray>
#include <QWidget>

#include <algorithm>

namespace {

// The order of the names' code-page 932 bytes, unsigned.
bool BytesLess(const QByteArray& a, const QByteArray& b)
{
    // Plain char may be signed, and then the byte 0x83 would be -125 and sort before the letter A
    // (65). Taken as unsigned it is 131 and sorts after it.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
}

} // namespace

CSelectCalcCaseDlg::CSelectCalcCaseDlg()
    : CDialog(IDD, nullptr)
{
}

CSelectCalcCaseDlg::~CSelectCalcCaseDlg() = default;

int CSelectCalcCaseDlg::FindCase(const std::vector<CString>& names, const CString& name)
{
    // Names are compared by their converted bytes, for equality as well as order. In the sorted
    // list A, C, D a search for B stops at C with -1 and never looks at D, so an unsorted list
    // could hide a name that is there.
    const QByteArray sought = name.ToCP932();
    for (size_t i = 0; i < names.size(); ++i) {
        const QByteArray here = names[i].ToCP932();
        if (here == sought)
            return int(i);
        // Byte-wise, as the list is sorted.
        if (BytesLess(sought, here))
            return -1;
    }
    return -1;
}

// Null without a condition list; the callers here test for it and then leave out the set's values.
const arn::SCF* CSelectCalcCaseDlg::Set() const { return m_pCl ? m_pCl->GetCF(m_nSet) : nullptr; }

void CSelectCalcCaseDlg::SetData(const std::vector<arn::CCase*>& openCases, int setIndex, arn::CConditionList* cl)
{
    m_pCl = cl;
    m_nSet = setIndex;
    m_rows.clear();
    for (arn::CCase* c : openCases)
        if (c && c->IsIncludeRev())
            m_rows.push_back({c->GetCaseName(), c});
    // Three open cases give 2, none gives -1. A row index above this value therefore means a case
    // that is not open, and its pointer is null.
    m_nLastOwn = int(m_rows.size()) - 1;
    if (const arn::SCF* set = Set()) {
        std::vector<CString> shown;
        for (const Row& r : m_rows)
            shown.push_back(r.name);
        // Only names not already among the open rows are added, so a case that is both open and in
        // the set keeps its one tickable row.
        for (const CString& name : set->m_cases)
            if (std::find(shown.begin(), shown.end(), name) == shown.end())
                m_rows.push_back({name, nullptr});
    }
}

void CSelectCalcCaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"選択計算"));
    // Wide enough for a case name and both headings whole.
    t.SetSize(270, 200);
    t.Add(IDC_NUMBER, ControlKind::Static, CString(), SS_LEFT, 7, 7, 80, 10);
    t.Add(IDC_C, ControlKind::Static, CString(), SS_LEFT, 90, 7, 80, 10);
    t.Add(IDC_PHI, ControlKind::Static, CString(), SS_LEFT, 173, 7, 80, 10);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 21, 256, 152);
    t.Add(IDOK, ControlKind::PushButton, CString(u"計算"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 159, 179, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 213, 179, 50, 14);
}

void CSelectCalcCaseDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CSelectCalcCaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const arn::SCF* set = Set();
    using arn::CUnitFilter;
    CString text;
    // The index counts from 0 and the number shown from 1: index 0 is displayed as [1].
    text.Format(u"C,φ番号[%d] : ", m_nSet + 1);
    SetDlgItemText(IDC_NUMBER, text);
    if (set) {
        SetDlgItemText(IDC_C,
            CString(u"C = ")
                + CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(set->m_c, CUnitFilter::C), CUnitFilter::C));
        SetDlgItemText(IDC_PHI,
            CString(u"φ= ")
                + CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(set->m_phi, CUnitFilter::Phi), CUnitFilter::Phi));
    }
    m_grid.SetMaxCols(2);
    m_grid.SetMaxRows(long(m_rows.size()));
    arn::SetText(&m_grid, SS_HEADER, SS_HEADER, CString(u"ケース"));
    arn::SetText(&m_grid, 1, SS_HEADER, CString(u"C,φ算出時に使用"));
    arn::SetText(&m_grid, 2, SS_HEADER, CString(u"安全率計算対象"));
    for (long c = 1; c <= 2; ++c) {
        m_grid.SetColWidth(c, 18);
        m_grid.SetCol(c);
        m_grid.SetCol2(c);
        m_grid.SetRow(1);
        // With no rows the block still ends at row 1, so it never runs backwards from row 1 to row
        // 0.
        m_grid.SetRow2(std::max(long(m_rows.size()), 1L));
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        m_grid.SetBlockMode(FALSE);
    }
    for (long r = 1; r <= long(m_rows.size()); ++r)
        arn::SetLock(&m_grid, 1, r, true);
    std::vector<CString> setCases;
    // A copy is sorted, which leaves the order of the set's own list untouched.
    if (set)
        setCases.assign(set->m_cases.begin(), set->m_cases.end());
    // FindCase walks a list sorted by the names' bytes.
    std::sort(setCases.begin(), setCases.end(),
        [](const CString& a, const CString& b) { return BytesLess(a.ToCP932(), b.ToCP932()); });
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const long row = i + 1;
        arn::SetText(&m_grid, SS_HEADER, row, m_rows[size_t(i)].name);
        const bool used = FindCase(setCases, m_rows[size_t(i)].name) >= 0;
        arn::SetText(&m_grid, 1, row, CString(used ? u"1" : u"0"));
        // An open case that the set came from starts ticked; a row that is not open starts at 0
        // whatever column 1 says, and is greyed below.
        arn::SetText(&m_grid, 2, row, CString(used && i <= m_nLastOwn ? u"1" : u"0"));
        if (i > m_nLastOwn)
            arn::SetBackColor(&m_grid, 2, row, 0xD2D2D2);
    }
    m_grid.SetActiveCell(2, 1);
    // Column 1 cannot be entered.
    m_grid.OnLeaveCell = [](long, long, long newCol, long, BOOL& cancel) {
        if (newCol == 1)
            cancel = TRUE;
    };
    return TRUE;
}

void CSelectCalcCaseDlg::OnOK()
{
    const arn::SCF* set = Set();
    // Cleared first so that a second run of the dialog does not return the cases of the first.
    m_result.clear();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        arn::CCase* c = m_rows[size_t(i)].c;
        // Only the open cases are calculated, and only the ticked ones.
        if (i > m_nLastOwn || !c || arn::GetTextStr(&m_grid, 2, i + 1) != CString(u"1"))
            continue;
        // The case gets the index counted from 0, not the number shown in the heading.
        c->SetCFID(m_nSet);
        if (set) {
            c->m_revC = set->m_c;
            c->m_revPhi = set->m_phi;
        }
        m_result.push_back(c);
    }
    EndDialog(IDOK);
}

BOOL CSelectCalcCaseDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
