/*
 * Shows one table row per attribute field and turns the ticked rows into polygon names. The
 * polygon array has to be set before the dialog opens: OnInitDialog builds the rows from
 * FieldNames and Examples, and OnOK reads the ticks back and passes them to NamePolygons, which
 * writes into the same array. Row r stands for field r - 1 throughout, so the rows must keep the
 * field order.
 */
#include "dialogs/reference/RefHazardPropDlg.h"

#include "dialogs/reference/RefDlgSupport.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "map/GeoMapXYPolyArray.h"
#include "stage/SpreadHelpers.h"

CRefHazardPropDlg::CRefHazardPropDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
{
    SetCommandHandler(IDC_SLASH, [this] { UpdateSeparator(); });
    SetCommandHandler(IDC_OTHER, [this] { UpdateSeparator(); });
}

CRefHazardPropDlg::~CRefHazardPropDlg() = default;

std::vector<CString> CRefHazardPropDlg::FieldNames(const CGeoMapXYPolyArray& polys)
{
    const CGeoMapXYPoly* source = nullptr;
    for (int i = 0; i < polys.GetSize(); ++i) {
        const CGeoMapXYPoly* p = polys.GetAt(i);
        // The strict comparison keeps the earliest polygon on a tie: with 2, 5 and 5 names the
        // second one is the source. An empty array leaves the source null and the list empty.
        if (!source || p->m_PropNames.GetSize() > source->m_PropNames.GetSize())
            source = p;
    }
    std::vector<CString> names;
    if (source)
        for (int i = 0; i < source->m_PropNames.GetSize(); ++i)
            names.push_back(source->m_PropNames.GetAt(i));
    return names;
}

std::vector<CString> CRefHazardPropDlg::Examples(const CGeoMapXYPolyArray& polys, size_t fields)
{
    std::vector<CString> examples(fields);
    for (size_t f = 0; f < fields; ++f)
        for (int i = 0; i < polys.GetSize(); ++i) {
            const CStringArray& values = polys.GetAt(i)->m_PropValues;
            // A polygon may have fewer values than there are fields, so the index is checked
            // before the value is read. A field without a value in any polygon keeps an empty
            // example.
            if (int(f) < values.GetSize() && !values.GetAt(int(f)).IsEmpty()) {
                examples[f] = values.GetAt(int(f));
                break;
            }
        }
    return examples;
}

void CRefHazardPropDlg::NamePolygons(
    CGeoMapXYPolyArray& polys, const std::vector<bool>& chosen, const CString& separator)
{
    for (int i = 0; i < polys.GetSize(); ++i) {
        CGeoMapXYPoly* p = polys.GetAt(i);
        CString name;
        bool first = true;
        for (size_t f = 0; f < chosen.size(); ++f) {
            // A chosen field this polygon lacks is passed over without leaving a separator behind.
            if (!chosen[f] || int(f) >= p->m_PropValues.GetSize())
                continue;
            // The flag, not an empty name, decides on the separator, so empty values keep their
            // place: "A", "" and "B" joined by "/" give "A//B".
            if (!first)
                name += separator;
            name += p->m_PropValues.GetAt(int(f));
            first = false;
        }
        // The old label is replaced even when no field was chosen; the name is then empty.
        p->m_strLabel = name;
    }
}

void CRefHazardPropDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"シェープファイル読込"));
    t.SetSize(250, 230);
    t.Add(-1, ControlKind::Static,
        CString(u"属性ファイルに以下のフィールド情報があります。\n項目に使用するフィールドを選択してください。"), 0, 7,
        7, 236, 18);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 28, 236, 130);
    t.Add(-1, ControlKind::GroupBox, CString(u"区切り文字"), 0, 7, 162, 236, 42);
    t.Add(IDC_SLASH, ControlKind::RadioButton, CString(u"スラッシュ \"/\""), WS_GROUP | WS_TABSTOP, 14, 174, 80, 10);
    t.Add(IDC_OTHER, ControlKind::RadioButton, CString(u"その他"), 0, 14, 188, 40, 10);
    t.Add(IDC_SEPARATOR, ControlKind::Edit, CString(), WS_TABSTOP, 58, 186, 40, 12);
    t.Add(IDOK, ControlKind::PushButton, CString(u"完了"), BS_DEFPUSHBUTTON | WS_TABSTOP, 135, 210, 52, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 191, 210, 52, 14);
}

void CRefHazardPropDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_SEPARATOR, m_separator);
}

BOOL CRefHazardPropDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    const std::vector<CString> names = m_pPolys ? FieldNames(*m_pPolys) : std::vector<CString>();
    const std::vector<CString> examples = m_pPolys ? Examples(*m_pPolys, names.size()) : std::vector<CString>();
    CSpread7* g = &m_grid;
    BeginRefTable(m_grid, long(names.size()), {{u"選択", 5}, {u"フィールド名", 14}, {u"データ (一例)", 22}});
    for (size_t i = 0; i < names.size(); ++i) {
        const long r = long(i) + 1;
        g->SetCol(1);
        g->SetRow(r);
        g->SetCellType(SS_CELL_TYPE_CHECKBOX);
        // Every field starts ticked.
        SprSetCheck(g, 1, r, 1);
        SprSetText(g, 2, r, names[i]);
        SprSetText(g, 3, r, examples[i]);
    }
    // With no fields the block would run from row 1 to row 0, so it is skipped. Column 1 stays
    // unlocked for the ticks.
    if (!names.empty())
        SprSetBlockLock(g, 2, 1, 3, long(names.size()), true);
    g->SetReDraw(TRUE);

    m_separator.SetTextMode(30);
    m_separator.SetText(CString());
    CheckRadioButton(IDC_SLASH, IDC_OTHER, IDC_SLASH);
    // Brings the edit in line with the slash just selected, so it starts disabled.
    UpdateSeparator();
    return TRUE;
}

void CRefHazardPropDlg::UpdateSeparator() { m_separator.EnableWindow(IsDlgButtonChecked(IDC_OTHER) == BST_CHECKED); }

BOOL CRefHazardPropDlg::PreTranslateMessage(MSG* msg)
{
    if (RefEnterMovesFocus(*this, msg, &m_grid, kEnterStaysOnOk | kEnterStaysOnGrid))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}

void CRefHazardPropDlg::OnOK()
{
    std::vector<bool> chosen;
    // Pushing in row order puts row 1 at index 0, the index NamePolygons uses for the first field.
    for (long r = 1; r <= m_grid.GetMaxRows(); ++r)
        chosen.push_back(SprGetInt(&m_grid, 1, r) != 0);
    // The typed text is taken as it is; left empty, the values run together, "A" and "B" giving
    // "AB".
    const CString separator = IsDlgButtonChecked(IDC_OTHER) == BST_CHECKED ? m_separator.GetText() : CString(u"/");
    if (m_pPolys)
        NamePolygons(*m_pPolys, chosen, separator);
    EndDialog(IDOK);
}
