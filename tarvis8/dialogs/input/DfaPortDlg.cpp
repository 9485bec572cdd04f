/*
 * Collects what a new deformation-analysis case needs: a source case, the embankment flag of each
 * of its strata and a name. SetData filters the cases offered, OnInitDialog builds the two-row
 * grid heading and the combo box, and FillStrata loads the strata of the chosen case, again after
 * each change of the selection. The combo index is an index into m_cases, and grid row r belongs
 * to m_props[r - 1]. The ticks live in the grid alone until OnOK has checked them and the name;
 * then they are written to the shared stratum properties. Cases and properties are held as plain
 * pointers, so they must outlive their use here.
 */
#include "dialogs/input/DfaPortDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/ui/arninput/GridCell.h"

namespace {

// Grid columns count from 1, and kDfaColumns equals the last one, so it serves both as the column
// count and as the upper bound of the column loops. GammaT to Phi must stay adjacent and in this
// order: FillStrata reaches them as kDfaColGammaT + k.
enum : long {
    kDfaColFlag = 1,
    kDfaColName,
    kDfaColColor,
    kDfaColSoil,
    kDfaColGammaT,
    kDfaColGammaSat,
    kDfaColC,
    kDfaColPhi,
    kDfaColumns = kDfaColPhi
};

// A value with d decimals (the format built from "%%.%dlf"); blank empty.
CString DfaNumber(double value, int decimals)
{
    if (!arn::isvalids(value))
        return CString();
    CString format, text;
    // The doubled percent sign survives the first formatting as one: with 2 decimals the format
    // becomes "%.2lf", and 18 is then written as "18.00".
    format.Format(u"%%.%dlf", decimals);
    text.Format(format, value);
    return text;
}

} // namespace

CDfaPortDlg::CDfaPortDlg()
    : CDialog(IDD, nullptr)
{
}

CDfaPortDlg::~CDfaPortDlg() = default;

void CDfaPortDlg::SetData(const CCasePtrArray* cases, arn::CConditionList* cl, arn::CCase* active)
{
    m_cases.clear();
    if (cases)
        for (arn::CCase* c : *cases)
            if (c && !c->m_bInputScreen)
                m_cases.push_back(c);
    m_pCl = cl;
    m_pActive = active;
}

void CDfaPortDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"変形解析オプション (新規ケースの作成)"));
    t.SetSize(400, 190);
    t.Add(-1, ControlKind::Static, CString(u"転送元ケース"), SS_LEFT, 7, 9, 60, 10);
    t.Add(IDC_SOURCE, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 70, 7, 160, 80);
    t.Add(IDC_STRATA, ControlKind::Grid, CString(), WS_TABSTOP, 7, 26, 386, 118);
    t.Add(-1, ControlKind::Static, CString(u"ケース名称"), SS_LEFT, 7, 153, 60, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 70, 151, 160, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"ｹｰｽ作成"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 287, 169, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 343, 169, 50, 14);
}

void CDfaPortDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_STRATA, m_grid); }

BOOL CDfaPortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.SetMaxCols(kDfaColumns);
    m_grid.SetColHeaderRows(2);
    m_grid.SetRowHeight(SS_HEADER2, 30);
    const double widths[kDfaColumns] = {7, 12, 4, 11, 11, 13, 10, 8};
    for (long c = 1; c <= kDfaColumns; ++c)
        m_grid.SetColWidth(c, widths[c - 1]);
    // Columns 1 to 4 stand over both header rows; the unit weights and the
    // strength have a heading of their own over theirs.
    const char16_t* const second[kDfaColumns] = {u"盛土層\n選択", u"地層名", u"表示\n色", u"土質名",
        u"湿潤重量\nγt(kN/m3)", u"飽和重量\nγsat(kN/m3)", u"C (kN/m2)", u"φ (°)"};
    for (long c = 1; c <= 4; ++c) {
        // The span starts in the first header row and covers two rows, so the text is set there
        // and not in SS_HEADER2.
        m_grid.AddCellSpan(c, SS_HEADER, 1, 2);
        arn::SetText(&m_grid, c, SS_HEADER, CString(second[c - 1]));
    }
    for (long c = 5; c <= kDfaColumns; ++c)
        arn::SetText(&m_grid, c, SS_HEADER2, CString(second[c - 1]));
    // Columns 5 and 6 share one heading in the upper row, as do 7 and 8 below; their own texts
    // stand in the second header row.
    m_grid.AddCellSpan(5, SS_HEADER, 2, 1);
    arn::SetText(&m_grid, 5, SS_HEADER, CString(u"単位体積重量"));
    m_grid.AddCellSpan(7, SS_HEADER, 2, 1);
    arn::SetText(&m_grid, 7, SS_HEADER, CString(u"土質強度"));
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_SOURCE))) {
        // If the active case is null or was filtered out by SetData, the first case stays
        // selected; with no cases at all the selection is -1 and FillStrata finds no source.
        int selected = 0;
        for (size_t i = 0; i < m_cases.size(); ++i) {
            combo->AddString(m_cases[i]->GetCaseName());
            if (m_cases[i] == m_pActive)
                selected = int(i);
        }
        combo->SetCurSel(m_cases.empty() ? -1 : selected);
    }
    // Runs after the combo selection is set, since FillStrata reads the source case from it.
    FillStrata();
    SetCommandHandler(
        IDC_SOURCE, [this] { FillStrata(); }, CBN_SELCHANGE);
    return TRUE;
}

void CDfaPortDlg::FillStrata()
{
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_SOURCE));
    const int sel = combo ? combo->GetCurSel() : -1;
    // Everything below follows from m_pSource: without a source, condition list, terrain or
    // polygon array, m_props stays empty and the grid gets no rows.
    m_pSource = sel >= 0 && sel < int(m_cases.size()) ? m_cases[size_t(sel)] : nullptr;
    m_props.clear();
    if (m_pSource && m_pCl)
        if (const auto* terrain = static_cast<const arn::CSpTopograph*>(m_pSource->GetActiveShape(0, *m_pCl)))
            if (const COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray())
                for (int k = 0; k < polys->GetSize(); ++k)
                    m_props.push_back(m_pCl->GetStratumProp(polys->GetAt(k)->GetPropIndex()));
    // Redrawing is held back while the cells are filled and must be switched on again at the end.
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxRows(long(m_props.size()));
    using arn::CUnitFilter;
    const int decimals[4] = {CUnitFilter::ValidDigit(16), CUnitFilter::ValidDigit(15), CUnitFilter::ValidDigit(3),
        CUnitFilter::ValidDigit(10)};
    for (long r = 1; r <= long(m_props.size()); ++r) {
        // An entry may be null. Its row is still shown, unticked and with blank texts, so that row
        // numbers and m_props indexes keep matching.
        const arn::CStratumProp* p = m_props[size_t(r - 1)];
        m_grid.SetCol(kDfaColFlag);
        m_grid.SetRow(r);
        m_grid.SetCellType(SS_CELL_TYPE_CHECKBOX);
        arn::SetText(&m_grid, kDfaColFlag, r, CString(p && p->m_bMoridoLayer ? u"1" : u"0"));
        arn::SetText(&m_grid, kDfaColName, r, p ? p->m_name : CString());
        arn::SetText(&m_grid, kDfaColSoil, r, p ? p->m_geology : CString());
        if (p)
            arn::SetBackColor(&m_grid, kDfaColColor, r, p->m_color);
        // -9e32 stands for a number that is not there and goes through the same validity check in
        // DfaNumber as the real values.
        const double values[4]
            = {p ? p->m_gammaT : -9e32, p ? p->m_gammaSat : -9e32, p ? p->m_c : -9e32, p ? p->m_phi : -9e32};
        for (int k = 0; k < 4; ++k) {
            const long col = kDfaColGammaT + k;
            m_grid.SetCol(col);
            m_grid.SetRow(r);
            m_grid.SetCellType(SS_CELL_TYPE_STATIC);
            m_grid.SetTypeFloatDecPlaces(short(decimals[k]));
            arn::SetText(&m_grid, col, r, DfaNumber(values[k], decimals[k]));
        }
        // Locks columns 2 to 8, which leaves the tick in column 1 as the one entry of the row.
        for (long col = kDfaColName; col <= kDfaColumns; ++col)
            arn::SetLock(&m_grid, col, r, true);
    }
    m_grid.SetReDraw(TRUE);
    // The source case's name is proposed for the new case.
    SetDlgItemText(IDC_NAME, m_pSource ? m_pSource->GetCaseName() : CString());
}

// Takes a row from 0 and reads the grid row one below it: row 0 is grid row 1. Any text other than
// "0" counts as ticked.
bool CDfaPortDlg::IsEmbankment(int row) { return arn::GetTextStr(&m_grid, kDfaColFlag, row + 1) != CString(u"0"); }

void CDfaPortDlg::OnOK()
{
    // At least one stratum has to remain unticked. With no strata the flag stays false too, so the
    // dialog cannot be confirmed without a source that has some.
    bool anyNotEmbankment = false;
    for (int r = 0; r < int(m_props.size()); ++r)
        if (!IsEmbankment(r))
            anyNotEmbankment = true;
    if (!anyNotEmbankment) {
        AfxMessageBox(CString(u"全ての地層を盛土層とすることはできません。"), MB_OK);
        return;
    }
    CString name;
    GetDlgItemText(IDC_NAME, name);
    // Trimmed before the tests, so a name of blanks alone is refused as empty and the stored name
    // has no blanks at its ends.
    name.Trim();
    if (name.IsEmpty()) {
        AfxMessageBox(CString(u"新しいケース名を入力してください"), MB_OK);
        return;
    }
    if (!arn::IsValidNameFile(name)) {
        AfxMessageBox(
            CString(u"ケース名として使えない文字が含まれています。\n\n") + CString(u"\\ / : * ? \" < > | ; ,"), MB_OK);
        return;
    }
    // The embankment layers become the site's only with the new case: a
    // name refused or the dialog cancelled leaves them as they were.
    for (int r = 0; r < int(m_props.size()); ++r)
        if (arn::CStratumProp* p = m_props[size_t(r)])
            p->m_bMoridoLayer = IsEmbankment(r) ? 1 : 0;
    m_strName = name;
    CDialog::OnOK();
}
