/*
 * Lets the user choose a steel sheet pile, set its corrosion conditions and enter allowable values
 * on three child pages inside one tabbed host. The host creates the pages together and gives them
 * the same core, and they read and write the wall of the selected countermeasure directly, without
 * a copy of their own. SetDlgData carries values from the wall to the controls and GetDlgData
 * carries them back; the host runs the first on all pages at opening and the second on all pages
 * at OK. SetManageCore has to come before the first fill, because Wall and Catalogue return null
 * until then.
 */
#include "dialogs/countermeasure/CmdMeasureArwSelectDlg.h"

#include "countermeasure/estimate/EstyManager.h"
#include "dialogs/countermeasure/ArwGrid.h"
#include "dialogs/countermeasure/ArwSelectForm.h"
#include "dialogs/countermeasure/CmdMeasureArwSelectCondDlg.h"
#include "dialogs/countermeasure/MeasureTabPages.h"
#include "dialogs/reference/RefGrid.h"
#include "dialogs/reference/RefMeasureArwSelectSigaDlg.h"
#include "framework/MessageBox.h"
#include "framework/WinUser.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "model/Case.h"
#include "model/ManageCore.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

namespace {

const CString kArwSelectFont(u"MS Shell Dlg");
constexpr COLORREF kArwSelectChosen = RGB(0, 0, 255);
constexpr COLORREF kArwSelectPlain = RGB(0, 0, 0);
// The reference values of the elastic modulus (kN/mm²) and the allowable
// displacement (mm).
constexpr double kArwReferenceE = 200;
constexpr double kArwReferenceDelta = 75;

} // namespace

// ---- page base

CCmdMeasureArwSelectPage::CCmdMeasureArwSelectPage(UINT idd, CWnd* parent)
    : CDialog(idd, parent)
{
}

// The selected countermeasure is looked up once here and kept as a plain pointer. A later change
// of the active case or of the selection is not followed until this is called again. A null core
// or a missing active case leaves m_pMeasure null, which the pages meet as a null Wall().
void CCmdMeasureArwSelectPage::SetManageCore(CManageCore* core)
{
    m_pManageCore = core;
    CCase* active = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_pMeasure = active ? active->m_measures.GetSelMeasure() : nullptr;
}

// Hands out the address of the wall inside the countermeasure, so whatever a page writes through
// it takes effect there at once.
CPrmMesArw* CCmdMeasureArwSelectPage::Wall() const { return m_pMeasure ? &m_pMeasure->arw : nullptr; }

// The result is also null when the manager returns no set, so callers have to test it even when a
// core is bound.
CEstyArwSteel* CCmdMeasureArwSelectPage::Catalogue() const
{
    CEstyJouken* set = m_pManageCore ? m_pManageCore->m_Core.m_EstyManager.GetEstyJouken(1) : nullptr;
    return set ? &set->m_arw.m_steel : nullptr;
}

// Returning TRUE ends the handling of the key here, so Enter moves the focus and does nothing
// else. A page with a grid overrides GridHasFocus, otherwise Enter would leave the grid in the
// middle of its own key handling.
BOOL CCmdMeasureArwSelectPage::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !GridHasFocus()) {
        NextDlgCtrl();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Call it after the base OnInitDialog, when the labels are bound to their controls. The texts
// concerned carry marks such as σ{_a} and mm{^2}, which is why markup is switched on.
void CCmdMeasureArwSelectPage::InitLabels(std::initializer_list<CExpStatic*> labels)
{
    for (CExpStatic* label : labels) {
        label->SetFontFrom(this);
        label->SetMarkup(1);
    }
}

// An id that is not on the page is passed over silently.
void CCmdMeasureArwSelectPage::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

// ---- list page

CCmdMeasureArwSelectSelDlg::CCmdMeasureArwSelectSelDlg(CWnd* parent)
    : CCmdMeasureArwSelectPage(IDD, parent)
{
    // A tick is written to the wall as soon as it is clicked, so the refill started by the hide
    // checkbox finds the current choice in steelID and can mark it again.
    m_grid.OnButtonClicked = [this](long col, long row, short state) { OnCheckClicked(col, row, state); };
    SetCommandHandler(IDC_HIDE, [this] { SetGridData(); });
}

void CCmdMeasureArwSelectSelDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kArwSelectFont, 9);
    t.SetSize(456, 258);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 6, 6, 444, 214);
    t.Add(IDC_HIDE, ControlKind::CheckBox, CString(u"Ⅱ、Ⅲ、Ⅳ、ⅤLは非表示"), BS_AUTOCHECKBOX | WS_TABSTOP, 6, 226, 120,
        10);
}

void CCmdMeasureArwSelectSelDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CCmdMeasureArwSelectSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CSpread7& g = m_grid;
    ArwShapeGrid(g, {10, 0, 2, 1, {3}, {3, 22, 5, 10, 10, 10, 13, 10, 13, 11}});
    RefSetCells(&g,
        {
            {1, SS_HEADER, u"選\n択", 1, 2},
            {2, SS_HEADER, u"呼び名", 1, 2},
            {3, SS_HEADER, u"記号", 1, 2},
            {4, SS_HEADER, u"寸法", 3, 1},
            {4, SS_HEADER2, u"W\n(mm)"},
            {5, SS_HEADER2, u"h\n(mm)"},
            {6, SS_HEADER2, u"t\n(mm)"},
            {7, SS_HEADER, u"質量\n(壁幅1m当り)\n(kg/m2)", 1, 2},
            {8, SS_HEADER, u"有効高さ\nhsp\n(mm)", 1, 2},
            {9, SS_HEADER, u"断面二次\nモーメント\nI\n(cm4/m)", 1, 2},
            {10, SS_HEADER, u"断面係数\nZ\n(cm3/m)", 1, 2},
        });
    return TRUE;
}

bool CCmdMeasureArwSelectSelDlg::GridHasFocus() const { return ArwGridHasFocus(m_grid); }

// The checkbox is set before the grid is filled because SetGridData takes the filter from the
// checkbox and not from the wall. m_busy starts as true, so clicks are ignored until this first
// fill is done.
void CCmdMeasureArwSelectSelDlg::SetDlgData()
{
    if (const CPrmMesArw* wall = Wall())
        CheckDlgButton(IDC_HIDE, wall->hideTypes ? BST_CHECKED : BST_UNCHECKED);
    SetGridData();
    m_busy = false;
}

void CCmdMeasureArwSelectSelDlg::PaintRow(long row, COLORREF colour)
{
    SprSetBlockForeColor(&m_grid, 2, row, m_grid.GetMaxCols(), row, colour);
}

// Rebuilds the whole list from the catalogue and the hide checkbox. While m_busy is set, a click
// event raised by the ticks written here is ignored by OnCheckClicked; otherwise a half-filled
// grid could be read back into the wall.
void CCmdMeasureArwSelectSelDlg::SetGridData()
{
    m_busy = true;
    SprSetOption(&m_grid, 5, FALSE);
    CPrmMesArw* wall = Wall();
    const CEstyArwSteel* catalogue = Catalogue();
    const bool hide = IsDlgButtonChecked(IDC_HIDE) == BST_CHECKED;
    // The rows are plain pointers that this page does not own. Clearing first means that a missing
    // catalogue gives an empty list and not the rows of the previous fill.
    m_rows.clear();
    if (catalogue) {
        m_rows = CArwSteelList::Rows(*catalogue, hide);
        // This has to run before the rows are written, because the loop below compares each
        // section with wall->steelID to decide on tick and colour.
        if (wall)
            CArwSteelList::DropHiddenChoice(*wall, *catalogue, hide);
    }
    const long n = long(m_rows.size());
    m_grid.SetMaxRows(n);
    if (n > 0)
        m_grid.ClearRange(1, 1, m_grid.GetMaxCols(), n);
    const CString blank;
    for (long r = 1; r <= n; ++r) {
        // Grid rows count from 1 and m_rows from 0, so grid row 1 shows entry 0.
        const tagMARW_STEEL& s = *m_rows[size_t(r - 1)];
        m_grid.SetCol(1);
        m_grid.SetRow(r);
        m_grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        m_grid.SetTypeHAlign(SS_ALIGN_CENTER);
        // Column 1 is left out of the locked block, so the tick is what the user can change in a
        // row.
        SprSetBlockLock(&m_grid, 2, r, m_grid.GetMaxCols(), r, true);
        SprSetText(&m_grid, 2, r, s.strName);
        SprSetText(&m_grid, 3, r, s.GetTypeName());
        // The order must match the headings of columns 4 to 10, since column c takes values[c -
        // 4]; column 7, the mass, takes values[3].
        const double values[] = {s.dW, s.dH, s.dT, s.dWallMass, s.dHsp, s.dI, s.dZ};
        for (long c = 4; c <= 10; ++c)
            SprSetDouble(&m_grid, c, r, values[c - 4], 4, blank);
        const bool chosen = wall && s.nID == wall->steelID;
        SprSetCheck(&m_grid, 1, r, chosen ? 1 : 0);
        PaintRow(r, chosen ? kArwSelectChosen : kArwSelectPlain);
    }
    SprSetOption(&m_grid, 5, TRUE);
    m_busy = false;
}

// Makes the ticks behave like radio buttons that can also be switched off. With row 3 ticked and
// row 5 clicked, the loop clears both, row 5 is ticked again and steelID becomes the nID of
// m_rows[4]. Removing the tick of the chosen row paints all rows plain and leaves no section
// chosen.
void CCmdMeasureArwSelectSelDlg::OnCheckClicked(long col, long row, short state)
{
    if (m_busy || col != 1 || row < 1 || row > long(m_rows.size()))
        return;
    // The ticks are changed by code from here on, so click events they raise must not enter this
    // method again.
    m_busy = true;
    SprSetOption(&m_grid, 5, FALSE);
    const long n = long(m_rows.size());
    for (long r = 1; r <= n; ++r) {
        if (state)
            SprSetCheck(&m_grid, 1, r, 0);
        PaintRow(r, kArwSelectPlain);
    }
    if (state) {
        SprSetCheck(&m_grid, 1, row, 1);
        PaintRow(row, kArwSelectChosen);
    }
    // The choice is stored now and not just at OK, because the corrosion page is refilled from the
    // wall whenever its tab is opened.
    GetDlgData();
    SprSetOption(&m_grid, 5, TRUE);
    m_busy = false;
}

// The rows are searched from the top and the first ticked one wins. Without a tick steelID stays
// BLANK_INT, so calling this on a grid that has not been filled would erase the choice.
void CCmdMeasureArwSelectSelDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    wall->hideTypes = IsDlgButtonChecked(IDC_HIDE) == BST_CHECKED ? 1 : 0;
    wall->steelID = BLANK_INT;
    for (long r = 1; r <= long(m_rows.size()); ++r) {
        if (SprGetInt(&m_grid, 1, r) == 1) {
            wall->steelID = m_rows[size_t(r - 1)]->nID;
            break;
        }
    }
}

// ---- allowable-values page

CCmdMeasureArwSelectSetDlg::CCmdMeasureArwSelectSetDlg(CWnd* parent)
    : CCmdMeasureArwSelectPage(IDD, parent)
{
    // The handlers below change the controls and not the wall, which takes the values when
    // GetDlgData runs. A reference value replaces the field content only if ShowReference returns
    // true.
    SetCommandHandler(IDC_DELTA_CHECK, [this] { UpdateEnable(); });
    SetCommandHandler(IDC_SIGMA_REF, [this] { OnSigmaReference(); });
    SetCommandHandler(IDC_E_REF, [this] {
        if (CCmdMeasureEditDlg::ShowReference(CString(u"参考値：弾性係数"), 241, true))
            m_e.SetDouble(kArwReferenceE);
    });
    SetCommandHandler(IDC_DELTA_REF, [this] {
        if (CCmdMeasureEditDlg::ShowReference(CString(u"参考値：許容変位量"), 240, true))
            m_delta.SetDouble(kArwReferenceDelta);
    });
}

void CCmdMeasureArwSelectSetDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetStyle(WS_CHILD);
    t.SetFont(kArwSelectFont, 9);
    t.SetSize(456, 258);
    t.Add(-1, ControlKind::GroupBox, CString(u"許容応力度の設定"), 0, 6, 4, 300, 50);
    t.Add(-1, ControlKind::Static, CString(u"規格"), 0, 14, 19, 60, 10);
    t.Add(IDC_GRADE, ControlKind::Edit, CString(), WS_TABSTOP, 110, 17, 110, 13);
    t.Add(-1, ControlKind::Static, CString(u"許容応力度"), 0, 14, 36, 60, 10);
    // The ids 1397 to 1399 have no names in the header; they must agree with the numbers
    // DoDataExchange binds to the label members.
    t.Add(1397, ControlKind::Static, CString(u"σ{_a}"), 0, 74, 35, 25, 12);
    t.Add(-1, ControlKind::Static, CString(u"="), 0, 100, 36, 8, 10);
    t.Add(IDC_SIGMA, ControlKind::Edit, CString(), WS_TABSTOP, 110, 34, 40, 13);
    t.Add(1398, ControlKind::Static, CString(u"(N/mm{^2})"), 0, 153, 35, 56, 12);
    t.Add(IDC_SIGMA_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 246, 33, 50, 14);

    t.Add(-1, ControlKind::GroupBox, CString(u"許容変位量の設定"), 0, 6, 60, 300, 50);
    t.Add(IDC_DELTA_CHECK, ControlKind::CheckBox, CString(u"変位量の照査を行う"), BS_AUTOCHECKBOX | WS_TABSTOP, 14, 74,
        100, 10);
    // Title, label, equals sign and unit have ids of their own, unlike the static texts with -1,
    // because UpdateEnable greys them together with the field.
    t.Add(IDC_DELTA_TITLE, ControlKind::Static, CString(u"許容変位量"), 0, 14, 92, 60, 10);
    t.Add(IDC_DELTA_LABEL, ControlKind::Static, CString(u"δ{_a}"), 0, 74, 91, 25, 12);
    t.Add(IDC_DELTA_EQUALS, ControlKind::Static, CString(u"="), 0, 100, 92, 8, 10);
    t.Add(IDC_DELTA, ControlKind::Edit, CString(), WS_TABSTOP, 110, 90, 40, 13);
    t.Add(IDC_DELTA_UNIT, ControlKind::Static, CString(u"(mm)"), 0, 153, 92, 30, 10);
    t.Add(IDC_DELTA_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 246, 89, 50, 14);

    t.Add(-1, ControlKind::Static, CString(u"弾性係数"), 0, 14, 124, 60, 10);
    t.Add(-1, ControlKind::Static, CString(u"E"), 0, 86, 124, 10, 10);
    t.Add(-1, ControlKind::Static, CString(u"="), 0, 100, 124, 8, 10);
    t.Add(IDC_E, ControlKind::Edit, CString(), WS_TABSTOP, 110, 122, 40, 13);
    t.Add(1399, ControlKind::Static, CString(u"(kN/mm{^2})"), 0, 153, 123, 62, 12);
    t.Add(IDC_E_REF, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 246, 121, 50, 14);
}

void CCmdMeasureArwSelectSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRADE, m_grade);
    DDX_Control(dx, IDC_SIGMA, m_sigma);
    DDX_Control(dx, IDC_DELTA, m_delta);
    DDX_Control(dx, IDC_E, m_e);
    DDX_Control(dx, 1397, m_sigmaLabel);
    DDX_Control(dx, 1398, m_sigmaUnit);
    DDX_Control(dx, IDC_DELTA_LABEL, m_deltaLabel);
    DDX_Control(dx, 1399, m_eUnit);
}

BOOL CCmdMeasureArwSelectSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitLabels({&m_sigmaLabel, &m_sigmaUnit, &m_deltaLabel, &m_eUnit});
    m_grade.SetTextMode(40);
    // Stress and displacement accept 0.1 to 999.9 and the modulus 1 to 999, so the reference
    // values 75 mm and 200 kN/mm² lie within the limits.
    m_sigma.SetDoubleMode(5, 1, 0.1, 999.9, BLANK_DOUBLE);
    m_delta.SetDoubleMode(5, 1, 0.1, 999.9, BLANK_DOUBLE);
    m_e.SetDoubleMode(3, 0, 1, 999, BLANK_DOUBLE);
    return TRUE;
}

void CCmdMeasureArwSelectSetDlg::SetDlgData()
{
    if (const CPrmMesArw* wall = Wall()) {
        m_grade.SetText(wall->grade);
        m_sigma.SetDouble(wall->sgmA);
        m_e.SetDouble(wall->E);
        CheckDlgButton(IDC_DELTA_CHECK, wall->deltaFlag ? BST_CHECKED : BST_UNCHECKED);
        m_delta.SetDouble(wall->deltaA);
    }
    // Runs even without a wall, so that the displacement fields agree with the checkbox in that
    // case too.
    UpdateEnable();
}

// The allowable displacement is stored even while its check is off, so the number survives when
// the check is switched on again later.
void CCmdMeasureArwSelectSetDlg::GetDlgData()
{
    CPrmMesArw* wall = Wall();
    if (!wall)
        return;
    wall->grade = m_grade.GetText();
    wall->sgmA = m_sigma.GetDouble();
    wall->E = m_e.GetDouble();
    wall->deltaFlag = IsDlgButtonChecked(IDC_DELTA_CHECK) == BST_CHECKED ? 1 : 0;
    wall->deltaA = m_delta.GetDouble();
}

void CCmdMeasureArwSelectSetDlg::UpdateEnable()
{
    const bool on = IsDlgButtonChecked(IDC_DELTA_CHECK) == BST_CHECKED;
    for (int id : {int(IDC_DELTA_TITLE), int(IDC_DELTA_LABEL), int(IDC_DELTA_EQUALS), int(IDC_DELTA),
             int(IDC_DELTA_UNIT), int(IDC_DELTA_REF)})
        Enable(id, on);
}

// Grade and stress are replaced together, since the stress belongs to the grade it was picked
// with. Cancelling the reference, or a reference with nothing to hand back, leaves both fields as
// they are.
void CCmdMeasureArwSelectSetDlg::OnSigmaReference()
{
    CRefMeasureArwSelectSigaDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString grade;
    double stress = BLANK_DOUBLE;
    if (!dlg.HandBack(grade, stress))
        return;
    m_grade.SetText(grade);
    m_sigma.SetDouble(stress);
}

// ---- host

CCmdMeasureArwSelectDlg::CCmdMeasureArwSelectDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetNotifyHandler(TCN_SELCHANGE, IDC_TAB, [this](NMHDR*, LRESULT*) { SelectPage(m_tab.GetCurSel()); });
}

// The page windows are destroyed while their objects still exist; the unique_ptrs free the objects
// afterwards. The null test covers a host whose OnInitDialog never ran, where the array is still
// empty.
CCmdMeasureArwSelectDlg::~CCmdMeasureArwSelectDlg()
{
    for (auto& page : m_pages)
        if (page)
            page->DestroyWindow();
}

void CCmdMeasureArwSelectDlg::SetManageCore(CManageCore* core) { BindCore(core, false); }

void CCmdMeasureArwSelectDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"鋼矢板の選択"));
    t.SetFont(kArwSelectFont, 9);
    t.SetSize(478, 340);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 36, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 46, 7, 250, 13);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 25, 36, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 46, 23, 425, 13);
    t.Add(IDC_TAB, ControlKind::Tab, CString(), WS_TABSTOP, 7, 42, 464, 274);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 360, 321, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 416, 321, 55, 14);
}

void CCmdMeasureArwSelectDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TAB, m_tab);
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
}

BOOL CCmdMeasureArwSelectDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    m_name.SetReadOnlyMode(true);
    m_remark.SetReadOnlyMode(true);
    // The tab index is also used as the index into m_pages, so tabs, PAGE_ constants and the page
    // array below must keep the same order.
    m_tab.InsertItem(PAGE_LIST, CString(u"鋼矢板の選択"));
    m_tab.InsertItem(PAGE_CORROSION, CString(u"腐食条件"));
    m_tab.InsertItem(PAGE_VALUES, CString(u"許容値･弾性係数の設定"));
    m_pages = {std::make_unique<CCmdMeasureArwSelectSelDlg>(this), std::make_unique<CCmdMeasureArwSelectCondDlg>(this),
        std::make_unique<CCmdMeasureArwSelectSetDlg>(this)};
    for (auto& page : m_pages) {
        page->Create(page->GetTemplateId(), this);
        page->SetManageCore(m_pManageCore);
        PlaceMeasurePage(this, IDC_TAB, *page);
    }
    m_nCurrentPage = PAGE_LIST;
    m_tab.SetCurSel(PAGE_LIST);
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    // All pages are filled, hidden ones included, because OK reads all of them. A page left
    // unfilled would overwrite the wall with empty controls.
    for (auto& page : m_pages)
        page->SetDlgData();
    ShowPage();
    return TRUE;
}

// When SelectMeasureTab returns false the current page stays. The 3 is the number of pages and has
// to grow with m_pages.
void CCmdMeasureArwSelectDlg::SelectPage(int index)
{
    if (!SelectMeasureTab(m_tab, index, 3))
        return;
    m_nCurrentPage = index;
    ShowPage();
}

void CCmdMeasureArwSelectDlg::ShowPage()
{
    ShowMeasurePages({m_pages[0].get(), m_pages[1].get(), m_pages[2].get()}, m_nCurrentPage);
    // The corrosion page shows the section chosen on the list page.
    if (m_nCurrentPage == PAGE_CORROSION && m_pages[PAGE_CORROSION])
        m_pages[PAGE_CORROSION]->SetDlgData();
}

void CCmdMeasureArwSelectDlg::OnOK()
{
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    // The pages are read before the check because CArwSelectCheck looks at the wall and not at the
    // controls. After a refusal the values just read stay in the wall and the dialog remains open.
    for (auto& page : m_pages)
        page->GetDlgData();
    CEstyJouken* set = m_pManageCore ? m_pManageCore->m_Core.m_EstyManager.GetEstyJouken(1) : nullptr;
    if (m_pMeasure && set) {
        const ArwSelectRefusal refusal = CArwSelectCheck::Check(m_pMeasure->arw, set->m_arw.m_steel);
        if (refusal.Refused()) {
            // The page is brought to the front before the message and before FocusField, which
            // needs its field to be visible.
            SelectPage(PAGE_CORROSION);
            AfxMessageBox(refusal.message, MB_OK | MB_ICONEXCLAMATION);
            // The cast holds because OnInitDialog puts a CCmdMeasureArwSelectCondDlg at this
            // index.
            auto* corrosion = static_cast<CCmdMeasureArwSelectCondDlg*>(m_pages[PAGE_CORROSION].get());
            corrosion->FocusField(refusal.field == ArwSelectRefusal::EtaGiven
                    ? CCmdMeasureArwSelectCondDlg::IDC_ETA_GIVEN
                    : CCmdMeasureArwSelectCondDlg::IDC_T1);
            return;
        }
    }
    // Pages are detached once nothing can refuse any more; after a refusal they still need their
    // wall for further editing.
    DetachPages();
    CloseOk();
}

void CCmdMeasureArwSelectDlg::OnCancel()
{
    DetachPages();
    CCmdMeasureEditDlg::OnCancel();
}

void CCmdMeasureArwSelectDlg::DetachPages()
{
    for (auto& page : m_pages)
        if (page)
            page->Detach();
}

BOOL CCmdMeasureArwSelectDlg::PreTranslateMessage(MSG* msg)
{
    if (PassEscapeToFocus(msg) || EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCmdMeasureEditDlg::PreTranslateMessage(msg);
}
