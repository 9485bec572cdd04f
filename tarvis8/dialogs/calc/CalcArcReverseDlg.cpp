/*
 * Runs the back-calculation over repeated slip circles for one case and lists the circles found
 * for sorting, filtering, printing and registering. SetData makes a work copy of the case and sets
 * two key values aside, which RestoreKey puts back. OnCalc leaves a mesh of circles in the arc
 * case; m_result holds the points' numbers in list order, so grid row r stands for m_result[r -
 * 1]. Mesh, m_result and grid have to be kept in step by the handlers. A changed stratum, crack,
 * formula or range discards the result, while the display filter only selects from it again.
 */
#include "dialogs/calc/CalcArcReverseDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcArcReverseInfoDlg.h"
#include "dialogs/calc/CircleSlipFace.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/print/ArcReversePrintDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/CalcSelectReverse.h"
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"
#include "outside/ui/arncalc/RepeateCrackDlg.h"
#include "outside/ui/arninput/GridCell.h"
#include "view/ARNwinView.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QThread>

#include <algorithm>

namespace {

// The strata of the terrain marked from the arc case's back-calculation
// marks while it lives: a run, a detail or a print-item dialog computes
// them with the case's back-calculated strength.
class CalcArcReverseMarks
{
public:
    // Index j is the same in the terrain's strata and in the arc case's marks. The marks go onto
    // the terrain's own strata, so other code that reads them meanwhile sees them too. A null
    // array marks nothing.
    CalcArcReverseMarks(const COwnArray<arn::CSpStratum>* strata, const arn::CArcCase& arcCase)
        : m_strata(strata)
    {
        for (int j = 0; m_strata && j < m_strata->GetSize(); ++j)
            m_strata->GetAt(j)->m_bGyaku = arcCase.GetGyaku(j) ? 1 : 0;
    }
    // Sets the marks to 0 instead of restoring earlier values. Two of these objects must therefore
    // not overlap on one terrain: the first to end would clear the marks the other still needs.
    ~CalcArcReverseMarks()
    {
        for (int j = 0; m_strata && j < m_strata->GetSize(); ++j)
            m_strata->GetAt(j)->m_bGyaku = 0;
    }
    // A copy would clear the marks when the first of the two ends.
    CalcArcReverseMarks(const CalcArcReverseMarks&) = delete;
    CalcArcReverseMarks& operator=(const CalcArcReverseMarks&) = delete;

private:
    // Not owned; the strata have to outlive this object.
    const COwnArray<arn::CSpStratum>* m_strata;
};

// The work case's back-calculated strength is the adopted one while it lives.
class CalcArcReverseAdopted
{
public:
    // The old strengths are saved in the initializer list, before the body overwrites them.
    CalcArcReverseAdopted(arn::CCase& work, const arn::CArcCase& arcCase)
        : m_work(work)
        , m_c(work.m_revC)
        , m_phi(work.m_revPhi)
    {
        work.m_revC = arcCase.m_adoptC;
        work.m_revPhi = arcCase.m_adoptPhi;
    }
    // Runs on each way out of the scope, so the work case goes on with its former strengths once
    // the detail or print dialog is closed.
    ~CalcArcReverseAdopted()
    {
        m_work.m_revC = m_c;
        m_work.m_revPhi = m_phi;
    }
    CalcArcReverseAdopted(const CalcArcReverseAdopted&) = delete;
    CalcArcReverseAdopted& operator=(const CalcArcReverseAdopted&) = delete;

private:
    // A reference, so the work case must not be replaced while this object lives.
    arn::CCase& m_work;
    double m_c, m_phi;
};

// Compares the key values whose change makes the circles found obsolete. Exact comparison of the
// doubles is right here, because one key is a copy taken just before the dialog, and an untouched
// value is still identical. A new formula setting that influences the search has to be added, or
// OnFormula would keep outdated circles.
bool CalcArcReverseSameFormula(const arn::CRepeateKey& a, const arn::CRepeateKey& b)
{
    return a.m_nCalcType == b.m_nCalcType && a.m_bPorePressure == b.m_bPorePressure && a.m_nQuake == b.m_nQuake
        && a.m_assumedFs == b.m_assumedFs && a.m_bTschebo == b.m_bTschebo && a.m_tscheboLevel == b.m_tscheboLevel;
}

} // namespace

CCalcArcReverseDlg::CCalcArcReverseDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_CALC, [this] { OnCalc(); });
    SetCommandHandler(IDC_STRATA, [this] { OnStrata(); });
    SetCommandHandler(IDC_CRACK, [this] { OnCrack(); });
    SetCommandHandler(IDC_FORMULA, [this] { OnFormula(); });
    SetCommandHandler(IDC_RANGE, [this] { OnRange(); });
    SetCommandHandler(IDC_CFAI, [this] { OnCFai(); });
    SetCommandHandler(IDC_FILTER, [this] { OnFilter(); });
    SetCommandHandler(IDC_ALL_ON, [this] { SetAllDisplay(1); });
    SetCommandHandler(IDC_ALL_OFF, [this] { SetAllDisplay(0); });
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    SetCommandHandler(IDC_REGISTER, [this] { OnRegister(); });
    SetCommandHandler(IDC_COPY, [this] { OnCopy(); });
}

// The work copy is still alive when it is handed back, since m_work is destroyed only after this
// body.
CCalcArcReverseDlg::~CCalcArcReverseDlg()
{
    RestoreKey();
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
}

// Can be called again for another case: the first two calls finish the former one as the
// destructor does, and have to run before the pointers are overwritten. The returned work copy
// stays owned by the dialog and is valid until the next SetData or the destructor; it is null for
// a null case. Without an arc case the key stays null, so handlers test m_pArcCase before they use
// the key.
arn::CCase* CCalcArcReverseDlg::SetData(arn::CCase* c, arn::CConditionList* cl, arn::CArcCase* arcCase,
    arn::CRepeatList* repeat, CDC*, arn::ViewInf*, CWnd* owner)
{
    RestoreKey();
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
    m_pCase = c;
    m_work = c ? std::make_unique<arn::CCase>(*c) : nullptr;
    m_pCl = cl;
    m_pArcCase = arcCase;
    m_hold = std::make_unique<arn::CArcCaseHold>(arcCase);
    // Points into the arc case, so what the formula, range and filter dialogs write to the key
    // lands there directly.
    m_pKey = arcCase ? &arcCase->GetKey() : nullptr;
    m_pRepeat = repeat;
    m_pOwner = owner;
    m_pMesh = nullptr;
    m_nInitSelect = 0;
    if (!m_pArcCase)
        return m_work.get();
    m_pKey->m_bGyaku = m_pArcCase->m_bGyaku;
    m_pKey->ParameterCleaning(0, 1);
    // Both values are 0 while the dialog works and are saved before that. m_bKeySaved tells
    // RestoreKey that there is something to put back.
    m_nSavedDrawMode = m_pKey->m_nDrawMode;
    m_bSavedNoAbnormal = m_pKey->m_bNoAbnormal;
    m_bKeySaved = true;
    m_pKey->m_nDrawMode = 0;
    m_pKey->m_bNoAbnormal = 0;
    if (m_pRepeat)
        m_pArcCase->SetCurRepsetID(m_pRepeat->GetActiveIndex());
    // A mesh left from an earlier run is shown on opening, and its selected index is noted for
    // OnInitDialog.
    m_pMesh = m_pArcCase->GetResultMesh();
    if (m_pMesh)
        m_nInitSelect = m_pMesh->GetSelectIndex();
    return m_work.get();
}

// Called from OnDestroy, the destructor and SetData; the flag lets the first call restore the
// values and the later ones do nothing.
void CCalcArcReverseDlg::RestoreKey()
{
    // Also when the dialog never opened (the opener's check failed).
    if (!m_bKeySaved || !m_pKey)
        return;
    m_pKey->m_nDrawMode = m_nSavedDrawMode;
    m_pKey->m_bNoAbnormal = m_bSavedNoAbnormal;
    m_bKeySaved = false;
}

// Returns 1 to go on and 0 to stop. The input is checked first; the check for back-calculation
// follows only if reverse is not 0.
int CCalcArcReverseDlg::CheckCalcData(int reverse)
{
    if (!CheckRepeatedArcInput(m_pCl, m_work.get(), m_pArcCase, m_pRepeat))
        return 0;
    // The || binds tighter than the ?:, so this reads (!reverse || check) ? 1 : 0.
    return !reverse || CheckRepeatedArcReverse(m_pCl, m_work.get(), m_pArcCase) ? 1 : 0;
}

// Shape kind 0 is the terrain, which the static_cast relies on. Null without a work case, a
// condition list or a terrain; callers have to allow for that.
const COwnArray<arn::CSpStratum>* CCalcArcReverseDlg::Strata() const
{
    const auto* terrain
        = m_work && m_pCl ? static_cast<const arn::CSpTopograph*>(m_work->GetActiveShape(0, *m_pCl)) : nullptr;
    return terrain ? terrain->GetPolyArray() : nullptr;
}

void CCalcArcReverseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"繰り返し円弧による逆算"));
    t.SetSize(470, 338);
    t.Add(IDC_CASE, ControlKind::Grid, CString(), 0, 7, 7, 330, 25);
    t.Add(IDC_MODE, ControlKind::Static, CString(u"計算モード ： 常/地震"), SS_LEFT, 345, 16, 118, 10);
    t.Add(IDC_STRATA, ControlKind::PushButton, CString(u"不明層の設定"), WS_TABSTOP, 7, 42, 72, 14);
    t.Add(IDC_STRATA_TEXT, ControlKind::Static, CString(), SS_LEFT, 85, 45, 378, 10);
    t.Add(IDC_CRACK, ControlKind::PushButton, CString(u"亀裂の設定"), WS_TABSTOP, 7, 59, 72, 14);
    t.Add(IDC_CRACK_TEXT, ControlKind::Static, CString(), SS_LEFT, 85, 62, 378, 10);
    t.Add(IDC_FORMULA, ControlKind::PushButton, CString(u"計算式の選択"), WS_TABSTOP, 7, 76, 72, 14);
    t.Add(IDC_FORMULA_TEXT, ControlKind::Static, CString(), SS_LEFT, 85, 79, 378, 10);
    t.Add(IDC_RANGE, ControlKind::PushButton, CString(u"円弧の制限範囲"), WS_TABSTOP, 7, 93, 72, 14);
    t.Add(IDC_RANGE_TEXT, ControlKind::Static, CString(), SS_LEFT, 85, 96, 378, 10);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算開始"), BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 113, 72, 16);
    // Controls created hidden wait for ShowControls: this button and its text appear on its first
    // run, the display row as the state of the result allows.
    t.Add(IDC_FILTER, ControlKind::PushButton, CString(u"結果表示条件"), WS_TABSTOP, 85, 114, 66, 14)->hide();
    t.Add(IDC_FILTER_TEXT, ControlKind::Static, CString(), SS_LEFT, 157, 113, 306, 18)->hide();
    t.Add(IDC_GROUP, ControlKind::GroupBox, CString(u"計算結果表示"), 0, 7, 134, 456, 160);
    t.Add(IDC_LIST, ControlKind::Grid, CString(), WS_TABSTOP, 12, 145, 446, 144);
    // The two hints lie over the list's area, so ShowControls shows either them or the list.
    t.Add(IDC_HINT1, ControlKind::Static, CString(u"上記のボタンを使って、条件を設定してから"), SS_CENTER, 60, 200, 350,
        10);
    t.Add(IDC_HINT2, ControlKind::Static, CString(u"[計算開始]ボタンを押してください。"), SS_CENTER, 60, 213, 350, 10);
    t.Add(IDC_SHOW_LABEL, ControlKind::Static, CString(u"表示 ："), SS_LEFT, 7, 300, 26, 10)->hide();
    t.Add(IDC_ALL_ON, ControlKind::PushButton, CString(u"全ON"), WS_TABSTOP, 35, 298, 32, 14)->hide();
    t.Add(IDC_ALL_OFF, ControlKind::PushButton, CString(u"全OFF"), WS_TABSTOP, 70, 298, 32, 14)->hide();
    t.Add(IDC_PRINT_HINT, ControlKind::Static, CString(u"※カーソル行が印刷の対象になります。"), SS_LEFT, 110, 300, 160,
         10)
        ->hide();
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細情報"), WS_TABSTOP, 7, 317, 60, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 71, 317, 60, 14);
    t.Add(IDC_CFAI, ControlKind::PushButton, CString(u"C,φの設定"), WS_TABSTOP, 135, 317, 60, 14);
    t.Add(IDC_REGISTER, ControlKind::PushButton, CString(u"すべり面登録"), WS_TABSTOP, 199, 317, 60, 14);
    if (auto* copy = qobject_cast<QAbstractButton*>(
            t.Add(IDC_COPY, ControlKind::PushButton, CString(), WS_TABSTOP, 264, 316, 16, 16)))
        copy->setIcon(QPixmap(QStringLiteral(":/tarvis8/355.png")));
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 413, 317, 50, 14);
}

void CCalcArcReverseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CASE, m_case);
    DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CCalcArcReverseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pRepeat)
        m_pRepeat->SetShowResult(true);
    // EndDialog only asks the dialog to end, so the function has to return at once; the code below
    // uses these pointers without testing them.
    if (!m_work || !m_pCl || !m_pArcCase) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The strata come first: a case that has never been back-calculated
    // opens only once they are chosen.
    if (m_bStrataChosen) {
        // The strata are already chosen, so the question below is skipped and the workspace alone
        // is brought up to date.
        UpdateWorkspace();
    } else if (!m_pArcCase->GetResultMesh()) {
        arn::CCalcSelectReverse select(this);
        if (select.FumeiSouDlgShow(m_pArcCase, Strata(), m_pCl) != 1) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
        UpdateWorkspace();
    }
    m_tip.Create(this);
    m_tip.AddTool(GetDlgItem(IDC_COPY), CString(u"データをクリップボードにコピー"));

    CRect window;
    GetWindowRect(&window);
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, window.Width(), window.Height(), 1999, 1999);
    // A control that moves follows the right or bottom edge, one that grows stretches with it. The
    // list and its frame take up the extra room, the lower buttons go down with the edge, and the
    // close button keeps to the corner.
    const auto add = [this](int id, bool moveX, bool moveY, bool growX, bool growY) {
        if (CWnd* control = GetDlgItem(id))
            m_resize.AddCtrl(this, control, moveX, moveY, growX, growY, true);
    };
    add(IDC_GROUP, false, false, true, true);
    add(IDC_LIST, false, false, true, true);
    add(IDC_FILTER_TEXT, false, false, true, false);
    for (int id : {IDC_SHOW_LABEL, IDC_ALL_ON, IDC_ALL_OFF, IDC_PRINT_HINT, IDC_DETAIL, IDC_PRINT, IDC_CFAI,
             IDC_REGISTER, IDC_COPY})
        add(id, false, true, false, false);
    add(IDCANCEL, true, true, false, false);

    m_case.SetMaxCols(3);
    m_case.SetMaxRows(1);
    m_case.SetRowHeaderCols(0);
    m_case.SetProtect(TRUE);
    const char16_t* const heads[3] = {u"ケース", u"地形", u"水位"};
    for (long col = 1; col <= 3; ++col) {
        arn::SetText(&m_case, col, SS_HEADER, CString(heads[col - 1]));
        m_case.SetColWidth(col, 18);
    }
    const arn::CShape* terrain = m_work->GetActiveShape(0, *m_pCl);
    const arn::CShape* water = m_work->GetActiveShape(2, *m_pCl);
    arn::SetText(&m_case, 1, 1, m_work->GetCaseName());
    arn::SetText(&m_case, 2, 1, terrain ? terrain->GetName() : CString());
    // A case without a water level shows a dash, whereas a missing terrain leaves its cell empty.
    arn::SetText(&m_case, 3, 1, water ? water->GetName() : CString(u"-"));

    m_list.OnClick = [this](long col, long row) { OnListClick(col, row); };
    m_list.OnButtonClicked = [this](long col, long row, short state) { OnListCheck(col, row, state); };
    // Moving along a row keeps the selected circle; only a change of row selects another.
    m_list.OnLeaveCell = [this](long, long row, long, long newRow, BOOL&) {
        if (newRow != row)
            OnListLeave(newRow);
    };

    // The order matters: m_result has to be filled and sorted before LayoutList takes the row
    // count from it, and the rows have to exist before SelectCircle makes one of them active.
    m_pArcCase->SerialResult(m_result);
    ShowFilterText();
    if (m_pMesh)
        m_pMesh->SortSerial(m_result, arn::CRepMesh::kByRefFs, false);
    LayoutList();
    FillList();
    ShowControls();
    SelectCircle(m_nInitSelect);
    ShowTexts();
    CenterWindow();
    return TRUE;
}

void CCalcArcReverseDlg::OnDestroy()
{
    // The saved values go back into the key before ParameterKeeping runs on it; otherwise it would
    // meet the dialog's temporary ones.
    RestoreKey();
    if (m_pKey)
        m_pKey->ParameterKeeping(0);
    CDialog::OnDestroy();
    if (m_pRepeat)
        m_pRepeat->SetShowResult(false);
}

void CCalcArcReverseDlg::ShowTexts()
{
    if (!m_pArcCase || !m_work)
        return;
    // Kept as members because they are used elsewhere too: OnCFai passes m_strLayers to its
    // dialog.
    m_strFormula = CCalcArcReverseTable::FormulaText(*m_pKey, m_work->m_nCalcType);
    m_strCrack = CCalcArcReverseTable::CrackText(*m_pArcCase);
    m_strLayers = CCalcArcReverseTable::LayersText(*m_pArcCase, Strata(), *m_pCl);
    m_strRange = m_pKey->GetHyoujiRangeXY();
    SetDlgItemText(IDC_FORMULA_TEXT, m_strFormula);
    SetDlgItemText(IDC_CRACK_TEXT, m_strCrack);
    SetDlgItemText(IDC_STRATA_TEXT, m_strLayers);
    SetDlgItemText(IDC_RANGE_TEXT, m_strRange);
    SetDlgItemText(IDC_FILTER_TEXT, m_strFilter);
    SetDlgItemText(IDC_MODE, CCalcArcReverseTable::ModeText(*m_pKey));
}

// Builds the string without displaying it; ShowTexts puts it on the screen. It uses the number of
// listed circles, so m_result has to be up to date first.
void CCalcArcReverseDlg::ShowFilterText()
{
    if (m_pArcCase)
        m_strFilter = CCalcArcReverseTable::FilterText(*m_pArcCase, m_pMesh != nullptr, int(m_result.size()));
}

// Sets the row count, headings and formats but no values, so FillList has to follow when the
// circles have changed.
void CCalcArcReverseDlg::LayoutList()
{
    const bool si = m_bSIUnit != 0;
    m_list.SetReDraw(FALSE);
    m_list.SetMaxCols(CCalcArcReverseTable::kColumns);
    m_list.SetMaxRows(long(m_result.size()));
    m_list.SetRowHeaderCols(0);
    m_list.SetRowHeight(SS_HEADER, 40);
    // Indexed by column number; entry 0 is a filler, because columns count from 1. A further
    // column needs a further width here.
    static constexpr double widths[12] = {0, 4.5, 8, 8, 8, 8, 8.5, 8, 7.5, 8.5, 8, 9};
    for (long col = 1; col <= CCalcArcReverseTable::kColumns; ++col) {
        arn::SetText(&m_list, col, SS_HEADER, CCalcArcReverseTable::Header(int(col), si));
        arn::SetTextAlign(&m_list, col, SS_HEADER, SS_ALIGN_CENTER);
        m_list.SetColWidth(col, widths[col]);
        if (col == 1)
            continue;
        const int item = CCalcArcReverseTable::ItemNumber(int(col));
        // Columns 2 to 5 show three decimals; from column 6 on, the digits come from the unit
        // filter for the column's item.
        arn::SetColsDecPlaces(&m_list, col, col <= 5 ? 3 : arn::CUnitFilter::ValidDigit(item));
        arn::SetLock(&m_list, col, -1, true);
    }
    // The display column: a check per circle, toggled by a click anywhere
    // in its cell (the dialog does it, not the check box).
    m_list.SetBlockMode(FALSE);
    m_list.SetCol(1);
    m_list.SetRow(-1);
    m_list.SetCellType(SS_CELL_TYPE_CHECKBOX);
    m_list.SetTypeHAlign(SS_ALIGN_CENTER);
    arn::SetLock(&m_list, 1, -1, true);
    arn::SetBackColor(&m_list, 1, -1, CCalcArcReverseTable::kGrey);
    m_list.SetReDraw(TRUE);
}

void CCalcArcReverseDlg::FillList()
{
    // While this is false, OnListCheck ignores check events, so filling the cells can't alter the
    // circles' display flags.
    m_bListReady = false;
    if (m_pMesh && m_pArcCase) {
        m_list.SetReDraw(FALSE);
        for (size_t i = 0; i < m_result.size(); ++i) {
            // A number without a point skips its row instead of closing the gap, so that rows and
            // m_result stay aligned.
            const arn::CRepMeshPoint* p = m_pMesh->GetAt(m_result[i]);
            if (!p)
                continue;
            const long row = long(i) + 1;
            const CCalcArcReverseRow cells = CCalcArcReverseTable::MakeRow(*p, *m_pArcCase);
            for (long col = 1; col <= CCalcArcReverseTable::kColumns; ++col) {
                arn::SetText(&m_list, col, row, cells.text[size_t(col)]);
                // Names no cell and therefore relies on the one SetText has just addressed.
                m_list.SetForeColor(cells.fore[size_t(col)]);
            }
        }
        m_list.SetReDraw(TRUE);
    }
    m_list.Refresh();
    m_bListReady = true;
}

// Brings the controls into line with the result, so it has to be called after m_pMesh or m_result
// has changed.
void CCalcArcReverseDlg::ShowControls()
{
    const CCalcArcReverseState state = CCalcArcReverseTable::State(m_pMesh != nullptr, int(m_result.size()));
    const auto show = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    const auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on ? TRUE : FALSE);
    };
    m_list.ShowWindow(state.showList ? SW_SHOW : SW_HIDE);
    show(IDC_HINT1, !state.showList);
    show(IDC_HINT2, !state.showList);
    show(IDC_FILTER, true);
    show(IDC_FILTER_TEXT, true);
    for (int id : {IDC_PRINT_HINT, IDC_SHOW_LABEL, IDC_ALL_ON, IDC_ALL_OFF})
        show(id, state.showDisplayRow);
    for (int id : {IDC_PRINT, IDC_REGISTER, IDC_DETAIL, IDC_CFAI, IDC_COPY, IDC_PRINT_HINT, IDC_ALL_ON, IDC_ALL_OFF,
             IDC_SHOW_LABEL})
        enable(id, state.enableRowButtons);
    if (!m_pMesh)
        SetDlgItemText(IDC_FILTER_TEXT, m_strFilter);
}

// Turns the active row into an index of m_result. With 5 circles, row 5 gives 4, while the header
// row 0 and row 6 give -1. Callers have to test for -1 before indexing.
int CCalcArcReverseDlg::CurrentIndex() const
{
    const long row = m_list.GetActiveRow();
    return row >= 1 && row <= long(m_result.size()) ? int(row) - 1 : -1;
}

// The mesh is told both the place in the list and the number of the point, since sorting changes
// the first but not the second. An index out of range clears the selection.
void CCalcArcReverseDlg::SelectCircle(int index)
{
    if (!m_pMesh)
        return;
    if (index >= 0 && index < int(m_result.size())) {
        m_pMesh->SetSelected(index, m_result[size_t(index)]);
        m_list.SetActiveCell(1, index + 1);
    } else {
        m_pMesh->SetSelected(-1, -1);
    }
    Redraw();
}

void CCalcArcReverseDlg::Redraw()
{
    if (m_pOwner)
        m_pOwner->Invalidate();
}

void CCalcArcReverseDlg::UpdateWorkspace()
{
    CARNwinApp* app = GetARNwinApp();
    if (CMainFrame* frame = app ? app->GetMainFrame() : nullptr)
        frame->UpdateWorkspace();
}

void CCalcArcReverseDlg::ClearResult()
{
    if (!m_pArcCase)
        return;
    m_pArcCase->ClearOldResult();
    // Borrowed from the arc case, whose old result has just been dropped, so it has to be null
    // before the text, list and view code below tests it.
    m_pMesh = nullptr;
    m_result.clear();
    ShowFilterText();
    ShowTexts();
    LayoutList();
    FillList();
    ShowControls();
    SetGenbaModified(TRUE);
    Redraw();
}

// Checks the input, searches with the dialog minimised, stores the mesh in the arc case, then asks
// for the strength and sorts the list. A failed check returns before anything is changed.
void CCalcArcReverseDlg::OnCalc()
{
    if (!m_pArcCase || CheckCalcData(1) != 1)
        return;
    if (ReportAbnormalGammaW())
        return;
    // The search draws its circles on the case view: the dialog is out of
    // the way while it runs.
    ShowWindow(SW_MINIMIZE);
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (frame) {
        // Painted at once, before the search starts.
        frame->UpdateWindow();
        if (CARNwinView* view = frame->GetActiveCaseView())
            view->Invalidate();
    }
    {
        // Lives to the end of this block; the search and CalcCFai have to stay inside it to see
        // the marked strata.
        const CalcArcReverseMarks marks(Strata(), *m_pArcCase);
        CWaitCursor wait;
        arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr;
        std::unique_ptr<arn::CRepMesh> mesh;
        if (set) {
            set->SetDataPtr(m_work.get(), m_pCl, m_pArcCase, m_pRepeat);
            // Asks for at least one thread, whatever idealThreadCount reports.
            mesh = set->Calculate(std::max(1, QThread::idealThreadCount()));
        }
        // Without an active arc set, or when the search returns nothing, the former mesh and
        // m_result stay as they were.
        if (mesh) {
            ReportCirclesBelowBottom(*mesh);
            // The arc case takes over the mesh and the local pointer is empty afterwards. m_pMesh
            // is therefore fetched again, as it may still point to the result just replaced.
            m_pArcCase->SetResultMesh(std::move(mesh));
            m_pMesh = m_pArcCase->GetResultMesh();
            m_pArcCase->SerialResult(m_result);
            m_pArcCase->CalcCFai();
            ShowControls();
            SelectCircle(0);
        }
    }
    Redraw();
    ShowWindow(SW_RESTORE);
    if (!m_pMesh)
        return;
    // The circles searched are kept with the site.
    SetGenbaModified(TRUE);
    LayoutList();
    ShowFilterText();
    SelectCircle(0);
    ShowTexts();
    OnCFai();
    CWaitCursor wait;
    if (m_pMesh && !m_result.empty()) {
        // Sorted only after OnCFai, which may have recalculated with another strength. Column 11
        // is noted as the sort column, so that OnFilter can sort by it again.
        m_pMesh->SortSerial(m_result, arn::CRepMesh::kByRefFs, false);
        m_nSortCol = 11;
        FillList();
        SelectCircle(0);
    }
}

void CCalcArcReverseDlg::OnStrata()
{
    if (!m_pArcCase)
        return;
    const COwnArray<arn::CSpStratum>* strata = Strata();
    const int n = strata ? strata->GetSize() : 0;
    // The selection dialog writes into the arc case itself, so the earlier marks are copied for
    // comparison. Marks 0, 1, 0 that become 0, 1, 1 differ at j = 2 and count as a change.
    std::vector<int> before;
    for (int j = 0; j < n; ++j)
        before.push_back(m_pArcCase->GetGyaku(j));
    arn::CCalcSelectReverse select(this);
    if (select.FumeiSouDlgShow(m_pArcCase, strata, m_pCl) != 1)
        return;
    UpdateWorkspace();
    bool changed = false;
    for (int j = 0; j < n; ++j)
        changed = changed || before[size_t(j)] != m_pArcCase->GetGyaku(j);
    // Results of other strata no longer hold; an unchanged choice keeps them.
    if (changed || !m_pMesh)
        ClearResult();
}

void CCalcArcReverseDlg::OnCrack()
{
    if (!m_pArcCase)
        return;
    arn::CRepeateCrackDlg dlg(this);
    dlg.SetData(&m_pArcCase->GetStrengthKey(), m_work->GetActiveShape(0, *m_pCl), m_pCl, 1);
    // Tells the dialog whether there is a result to lose, together with the text for confirming
    // that.
    dlg.SetConfirmMessage(m_pMesh ? 1 : 0, CString(kConfirm));
    // OK without a change keeps the circles.
    if (dlg.DoModal() != IDOK || !dlg.IsModified())
        return;
    Redraw();
    ClearResult();
}

void CCalcArcReverseDlg::OnFormula()
{
    if (!m_pArcCase)
        return;
    const arn::CRepeateKey before = *m_pKey;
    arn::CCalcSelectReverse select(this);
    if (select.SelectSikiDlgShow(m_pKey, m_pArcCase) != 1)
        return;
    // Without a mesh there is no circle to lose, and ClearResult then serves to refresh the
    // display and mark the site as modified.
    if (!CalcArcReverseSameFormula(before, *m_pKey) || !m_pMesh)
        ClearResult();
    ShowTexts();
}

void CCalcArcReverseDlg::OnRange()
{
    if (!m_pArcCase)
        return;
    // The dialog edits the key in place, so a copy is needed to tell whether the range has
    // changed.
    const arn::CRepeateKey before = *m_pKey;
    arn::CCalcSetSliderangeDlg dlg(this);
    dlg.SetData(m_pKey);
    dlg.SetConfirmMessage(m_pMesh ? 1 : 0, CString(kConfirm));
    if (dlg.DoModal() != IDOK || m_pKey->SameRange(before))
        return;
    ClearResult();
}

// Recalculates the strength of the circles already found; it neither searches again nor changes
// their order. CalcCFai has to come before FillList, which builds the cells from the arc case.
void CCalcArcReverseDlg::OnCFai()
{
    if (!m_pArcCase)
        return;
    arn::CCalcSelectReverse select(this);
    if (select.CFaiDlgShow(m_pArcCase, Strata(), m_strLayers) != 1)
        return;
    ShowTexts();
    m_pArcCase->CalcCFai();
    FillList();
    SetGenbaModified(TRUE);
}

void CCalcArcReverseDlg::OnFilter()
{
    if (!m_pArcCase)
        return;
    arn::CCalcRepeatFilter2Dlg dlg(this);
    dlg.SetData(m_pKey);
    dlg.SetSi(m_bSIUnit != 0);
    const int current = CurrentIndex();
    // Remembers the point's number and not its row, because filtering and sorting both move rows.
    const int point = current >= 0 ? m_result[size_t(current)] : -1;
    if (dlg.DoModal() != IDOK)
        return;
    {
        CWaitCursor wait;
        // Refills m_result by the filter just set, which is why the sorting has to be repeated.
        m_pArcCase->SerialResult(m_result);
        m_pArcCase->CalcCFai();
        if (m_pMesh && point >= 0 && m_nSortCol >= 1)
            m_pMesh->SortSerial(m_result, CCalcArcReverseTable::SortKey(m_nSortCol), m_bSortDir[size_t(m_nSortCol)]);
        // A filter that leaves no circle empties the list as well.
        LayoutList();
        FillList();
        // With 9 selected among 7, 3, 9 and a filter that leaves 3, 9, the circle is found at
        // index 1 and selected in row 2. If it was filtered out, nothing is selected here; if none
        // was selected before, the first one is.
        const auto at = std::find(m_result.begin(), m_result.end(), point);
        if (point >= 0 && at != m_result.end())
            SelectCircle(int(at - m_result.begin()));
        else if (point < 0 && !m_result.empty())
            SelectCircle(0);
    }
    ShowFilterText();
    ShowTexts();
    ShowControls();
    SetGenbaModified(TRUE);
}

// A click on a heading sorts, and a click in the display column toggles the row's check.
void CCalcArcReverseDlg::OnListClick(long col, long row)
{
    if (!m_pMesh)
        return;
    if (row == SS_HEADER && col >= 1 && col <= CCalcArcReverseTable::kColumns) {
        // Each column keeps its own direction, which is flipped before sorting, so a second click
        // on the same heading reverses the order.
        m_bSortDir[size_t(col)] = !m_bSortDir[size_t(col)];
        CWaitCursor wait;
        const int current = CurrentIndex();
        const int point = current >= 0 ? m_result[size_t(current)] : -1;
        m_pMesh->SortSerial(m_result, CCalcArcReverseTable::SortKey(int(col)), m_bSortDir[size_t(col)]);
        m_nSortCol = int(col);
        FillList();
        const auto at = std::find(m_result.begin(), m_result.end(), point);
        if (at != m_result.end())
            SelectCircle(int(at - m_result.begin()));
        return;
    }
    if (col == 1 && row >= 1 && row <= long(m_result.size())) {
        const bool on = arn::GetTextStr(&m_list, 1, row) != CString(u"1");
        arn::SetText(&m_list, 1, row, CString(on ? u"1" : u"0"));
        // The cell text alone doesn't reach the circle, so the check handler is called directly
        // with the new state.
        OnListCheck(1, row, short(on ? 1 : 0));
    }
}

// Stores the check in the mesh point itself, so it outlasts a new sorting or filling of the list.
void CCalcArcReverseDlg::OnListCheck(long col, long row, short state)
{
    if (!m_bListReady || !m_pMesh || col != 1 || row < 1 || row > long(m_result.size()))
        return;
    if (arn::CRepMeshPoint* p = m_pMesh->GetAt(m_result[size_t(row - 1)]))
        p->disp = state ? 1 : 0;
    Redraw();
}

// Sets the selection without SetActiveCell, because the grid is itself just moving to the new
// cell.
void CCalcArcReverseDlg::OnListLeave(long newRow)
{
    if (!m_pMesh)
        return;
    const int index = int(newRow) - 1;
    if (index >= 0 && index < int(m_result.size()))
        m_pMesh->SetSelected(index, m_result[size_t(index)]);
    else
        m_pMesh->SetSelected(-1, -1);
    Redraw();
}

// Reaches the listed circles only; those held back by the filter keep their display flag. The view
// is repainted once, after the loop.
void CCalcArcReverseDlg::SetAllDisplay(int on)
{
    if (!m_pMesh)
        return;
    for (size_t i = 0; i < m_result.size(); ++i) {
        arn::SetText(&m_list, 1, long(i) + 1, CString(on ? u"1" : u"0"));
        if (arn::CRepMeshPoint* p = m_pMesh->GetAt(m_result[i]))
            p->disp = on ? 1 : 0;
    }
    Redraw();
}

// Puts the current circle into the work case for the detail and print dialogs. On true, the mesh
// exists and CurrentIndex is valid, which both callers rely on; on false they have to stop.
bool CCalcArcReverseDlg::PrepareCircle()
{
    const int index = CurrentIndex();
    const arn::CRepMeshPoint* p = index >= 0 && m_pMesh ? m_pMesh->GetAt(m_result[size_t(index)]) : nullptr;
    const auto draw = p ? p->GetDrawObj() : nullptr;
    const auto face = draw ? draw->TransSpSlide(-1) : nullptr;
    if (!face || !m_work)
        return false;
    m_pKey->SetParamToCase(m_work.get());
    m_work->SetRepSlideFace(face.get());
    // The detail and the print items are of the circle the view shows.
    m_pMesh->SetSelected(index, m_result[size_t(index)]);
    return true;
}

void CCalcArcReverseDlg::OnDetail()
{
    if (!PrepareCircle())
        return;
    // Declared before the dialog, so the marks and the adopted strength are undone only after it
    // is gone.
    const CalcArcReverseMarks marks(Strata(), *m_pArcCase);
    const CalcArcReverseAdopted adopted(*m_work, *m_pArcCase);
    CCalcArcReverseInfoDlg dlg(nullptr);
    dlg.SetSIUnit(m_bSIUnit);
    dlg.SetData(m_work.get(), m_pCl, m_pArcCase, m_pMesh->GetAt(m_result[size_t(CurrentIndex())]));
    dlg.DoModal();
}

void CCalcArcReverseDlg::OnPrint()
{
    if (!PrepareCircle())
        return;
    const CalcArcReverseMarks marks(Strata(), *m_pArcCase);
    const CalcArcReverseAdopted adopted(*m_work, *m_pArcCase);
    // Follows the list order, so that CurrentIndex names the same circle in it. The pointers are
    // borrowed from the mesh, and the vector has to last through DoModal.
    std::vector<const arn::CRepMeshPoint*> arcs;
    for (int i : m_result)
        arcs.push_back(m_pMesh->GetAt(i));
    CArcReversePrintDlg dlg;
    dlg.SetPrintData(&arcs, CurrentIndex());
    dlg.DoModal();
}

// Works on the condition list itself, not on the work copy.
void CCalcArcReverseDlg::OnRegister()
{
    const int index = CurrentIndex();
    if (index < 0 || !m_pMesh || !m_pCl)
        return;
    if (const arn::CRepMeshPoint* p = m_pMesh->GetAt(m_result[size_t(index)]))
        RegisterCircleAsSlipFace(*p, *m_pCl, this);
}

// Takes the circles as listed, in their present order and filter; empty without a mesh.
CString CCalcArcReverseDlg::ClipboardText() const
{
    return m_pMesh ? CCalcArcReverseTable::ClipboardText(*m_pMesh, m_result, m_bSIUnit != 0) : CString();
}

void CCalcArcReverseDlg::OnCopy() { arn::SetClipboardText(ClipboardText()); }

// Drawing of the list is switched off at the first step of a drag and stays off until
// OnCaptureChanged, which spares a repaint at each step.
void CCalcArcReverseDlg::OnSizing(UINT edge, CRect* rect)
{
    if (!m_bSizing) {
        m_list.SetReDraw(FALSE);
        m_bSizing = true;
    }
    if (rect && m_resize.GetCount() > 0)
        m_resize.Resize(*rect);
    CDialog::OnSizing(edge, rect);
}

void CCalcArcReverseDlg::OnCaptureChanged(CWnd* wnd)
{
    CDialog::OnCaptureChanged(wnd);
    // The capture also changes at other times; only the end of a drag has something to undo.
    if (!m_bSizing)
        return;
    m_list.SetReDraw(TRUE);
    m_list.Refresh();
    // Without a result the list has to be hidden again after redrawing is switched on, because the
    // hints take its place.
    if (!m_pMesh)
        m_list.ShowWindow(SW_HIDE);
    Invalidate();
    m_bSizing = false;
}

void CCalcArcReverseDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Windows asks for the limits already while the window is being created, before OnInitDialog
    // has registered a control; until then the default ones hold.
    if (m_resize.GetCount() == 0) {
        CDialog::OnGetMinMaxInfo(info);
        return;
    }
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}

BOOL CCalcArcReverseDlg::PreTranslateMessage(MSG* msg)
{
    // The tooltip is shown the mouse moves here, and the message still goes on to the base class.
    if (msg && msg->message == WM_MOUSEMOVE)
        m_tip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}
