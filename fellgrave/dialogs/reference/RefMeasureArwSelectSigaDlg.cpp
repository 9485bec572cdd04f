/*
 * Fills a fixed grid of two steel grades and turns the active row into a grade and an earthquake
 * stress in N/mm2. InitGrid builds the table once the controls are attached, OnOK passes the
 * active row through Pick into the two public members, and HandBack copies them out for the
 * opener. The constructor's blank stress makes HandBack fail until OnOK has stored a number.
 */
#include "dialogs/reference/RefMeasureArwSelectSigaDlg.h"

#include "dialogs/reference/RefGrid.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/SpreadHelpers.h"

CRefMeasureArwSelectSigaDlg::CRefMeasureArwSelectSigaDlg(CWnd* parent)
    : CDialog(IDD, parent)
    , m_dStress(BLANK_DOUBLE)
{
}

CRefMeasureArwSelectSigaDlg::~CRefMeasureArwSelectSigaDlg() = default;

void CRefMeasureArwSelectSigaDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"許容応力度"));
    t.SetSize(250, 132);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 7, 236, 48);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※1(kgf/cm{^2})=0.1(N/mm{^2})で換算して代入します。"), 0, 7, 60, 236,
        10);
    t.Add(0, ControlKind::Static, CString(u"出典"), 0, 7, 76, 20, 10);
    t.Add(0, ControlKind::Static,
        CString(u"液状化対策工法設計・施工マニュアル(案)\n土木研究所共同研究報告書186号 平成11年3月 p.159"), 0, 30, 76,
        213, 20);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), BS_DEFPUSHBUTTON | WS_TABSTOP, 136, 111, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 193, 111, 50, 14);
}

void CRefMeasureArwSelectSigaDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_NOTE, m_note);
}

void CRefMeasureArwSelectSigaDlg::InitGrid(CSpread7* g)
{
    g->SetMaxCols(3);
    g->SetMaxRows(2);
    g->SetColHeaderRows(2);
    g->SetRowHeaderCols(0);
    g->SetColWidth(SS_ALL, 16);
    // Each entry gives column, row and text, then an optional span in columns and rows: the grade
    // heading covers both header rows, the stress heading covers columns 2 and 3.
    RefSetCells(g,
        {{1, SS_HEADER, u"規格", 1, 2}, {2, SS_HEADER, u"許容応力度(kgf/cm2)", 2, 1}, {2, SS_HEADER2, u"常時"},
            {3, SS_HEADER2, u"地震時"}, {1, 1, u"SY295"}, {2, 1, u"1800"}, {3, 1, u"2700"}, {1, 2, u"SY390"},
            {2, 2, u"2400"}, {3, 2, u"3600"}});
    RefSetBlockAlign(g, 1, 1, 1, 2, SS_ALIGN_CENTER);
    RefSetBlockAlign(g, 2, 1, 3, 2, SS_ALIGN_RIGHT);
    RefSetGridColors(g);
    SprSetBlockLock(g, 1, 1, 3, 2, true);
    SprSetBlockBackColor(g, 2, 1, 2, 2, 0xC0C0C0);
}

// Reads the stress from column 3, the earthquake one; row 1 gives SY295 and 2700, so 2700 / 10 =
// 270 N/mm2. Commas are removed first so that a text such as 2,700 is read as one number.
void CRefMeasureArwSelectSigaDlg::Pick(CSpread7* grid, long row, CString& grade, double& stress)
{
    grade = SprGetText(grid, 1, row);
    CString text = SprGetText(grid, 3, row);
    text.Replace(CString(u","), CString());
    // A cell that holds no number hands back no stress: 0 would be taken
    // for an allowable stress.
    const double s = StrToDouble(text, -1);
    stress = IsValidValue(s) ? s / 10 : BLANK_DOUBLE;
}

bool CRefMeasureArwSelectSigaDlg::HandBack(CString& grade, double& stress) const
{
    // On false both arguments keep the caller's values.
    if (!IsValidValue(m_dStress))
        return false;
    grade = m_strGrade;
    stress = m_dStress;
    return true;
}

BOOL CRefMeasureArwSelectSigaDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitGrid(&m_grid);
    m_note.SetMarkup(1);
    m_note.SetFontFrom(this);
    return TRUE;
}

void CRefMeasureArwSelectSigaDlg::OnOK()
{
    // The row is read before the base class closes the dialog, while the grid still has its active
    // row.
    Pick(&m_grid, m_grid.GetActiveRow(), m_strGrade, m_dStress);
    CDialog::OnOK();
}
