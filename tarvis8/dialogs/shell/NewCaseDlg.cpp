/*
 * Collects a case's name, terrain, slip surface, water level and load choices, and stores them in
 * members once they pass Check. Init must come first; it takes either no case, for a new one, or
 * an existing case, which m_bCopyMode turns into the source of a copy with fixed elements.
 * OnInitDialog fills the combos and the load table, whose cell texts hold the load choices while
 * the dialog is open. OnOK reads them back, and ApplyLoads writes the accepted flags to a case. A
 * height the user leaves at OK is remembered for the next opening.
 */
#include "dialogs/shell/NewCaseDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"

#include "app/SiteState.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpOverLoad.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These texts are also the state of a load row: RowConsidered compares the cell with kConsidered,
// so the cells must be written from these constants.
const QString kConsidered = QStringLiteral("考慮する");
const QString kNotConsidered = QStringLiteral("考慮せず");

// The colour is packed as 0x00BBGGRR, red lowest: 0x308000 gives red 0, green 0x80 and blue 0x30,
// a green.
QColor FromColorRef(unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

CNewCaseDlg::CNewCaseDlg()
    : CDialog(IDD, nullptr)
{
}

CNewCaseDlg::~CNewCaseDlg() = default;

// A new case is named by the size of the array, 3 entries giving ケース3 and a null array ケース0. The
// pointers are kept, so the objects must outlive their use by the dialog.
void CNewCaseDlg::Init(arn::CConditionList* cl, const CCasePtrArray* cases, arn::CCase* c)
{
    m_pConditionList = cl;
    m_pCases = cases;
    m_pCase = c;
    if (c)
        m_strName = c->GetCaseName();
    else
        m_strName.Format(u"ケース%d", cases ? int(cases->size()) : 0);
}

// False for an index outside the flags, which covers the time before OK when no flags are stored.
bool CNewCaseDlg::IsLoadConsidered(int i) const
{
    return i >= 0 && i < int(m_loadFlags.size()) && m_loadFlags[size_t(i)] != 0;
}

// An index beyond the stored flags counts as not considered, so with 2 flags and a count of 3 the
// third load is made inactive. Visibility follows the same flag.
void CNewCaseDlg::ApplyLoads(arn::CCase& c, int count) const
{
    for (int i = 0; i < count; ++i) {
        if (IsLoadConsidered(i))
            c.SetActive(4, i, false);
        else
            c.SetInActive(4, i);
        c.SetVisible(4, i, IsLoadConsidered(i));
    }
}

// Terrain shapes whose GetSize is below 2 are left out, so an entry's place can differ from its
// shape index: sizes 5, 1 and 4 give {0, 2}.
std::vector<int> CNewCaseDlg::TerrainChoices() const
{
    std::vector<int> choices;
    if (m_pConditionList)
        for (int i = 0; i < m_pConditionList->GetShapeSize(0); ++i)
            if (m_pConditionList->GetShape(0, i)->GetSize() > 1)
                choices.push_back(i);
    return choices;
}

CString CNewCaseDlg::Check(const CString& name, int terrain, int slip, bool arbitraryConsidered) const
{
    if (name.IsEmpty())
        return CString(u"ケース名は必ず入力してください。");
    const arn::CCase* owner = m_pCases ? casestate::CaseNameToPtr(*m_pCases, name) : nullptr;
    // A case may keep its own name when it is edited; a copy may not, since it will stand beside
    // the original.
    if (owner && (m_bCopyMode || owner != m_pCase)) {
        CString text;
        text.Format(u"”%s” はすでに使われています。\n違うケース名を入力してください", name);
        return text;
    }
    // A longer name is refused, not cut: the case keeps the name the user
    // sees. A case keeps its own name, however it came by it.
    if (name.GetLength() > kMaxName && !(owner && owner == m_pCase)) {
        CString text;
        text.Format(u"ケース名は%d文字以内で入力してください。", kMaxName);
        return text;
    }
    if (terrain < 0)
        return CString(u"地形を選択してください。");
    // slip is the combo selection less 1: -2 means nothing selected, -1 the repeated arc entry, 0
    // and up a slip surface index.
    if (slip < -1)
        return CString(u"すべり面を選択してください。");
    if (slip == -1 && arbitraryConsidered)
        return CString(u"繰り返し円弧計算では、任意抑止力要素を含めることはできません。");
    return CString();
}

void CNewCaseDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"ケースの新規作成"));
    t.SetSize(330, 250);
    t.Add(-1, ControlKind::Static, CString(u"ケース名"), SS_LEFT, 10, 10, 50, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 64, 8, 200, 13);
    t.Add(1529, ControlKind::GroupBox, CString(u"アクティブにする要素"), 0, 7, 26, 316, 62);
    t.Add(IDC_TERRAIN_TEXT, ControlKind::Static, CString(u"[地形]"), SS_LEFT, 14, 40, 296, 10);
    t.Add(IDC_TERRAIN, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 80, 38, 230, 80);
    t.Add(IDC_SLIP_TEXT, ControlKind::Static, CString(u"[すべり面]"), SS_LEFT, 14, 55, 296, 10);
    t.Add(IDC_SLIP, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 80, 53, 230, 80);
    t.Add(IDC_WATER_TEXT, ControlKind::Static, CString(u"[水位]"), SS_LEFT, 14, 70, 296, 10);
    t.Add(IDC_WATER, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 80, 68, 230, 80);
    t.Add(1621, ControlKind::GroupBox, CString(u"荷重(一覧)"), 0, 7, 92, 316, 116);
    t.Add(IDC_LOADS, ControlKind::Custom, CString(), WS_TABSTOP, 12, 104, 306, 88);
    t.Add(IDC_LOAD_LABEL, ControlKind::Static, CString(u"荷重有無の設定は選択欄の列をクリックしてください"), SS_LEFT,
        12, 195, 300, 10);
    t.Add(IDC_NOTE, ControlKind::Static, CString(u"※ 構成要素を変更した場合は再計算をしてください。"), SS_LEFT, 10, 214,
        220, 20);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 214, 230, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 270, 230, 50, 14);
}

void CNewCaseDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TERRAIN, m_terrain);
    DDX_Control(dx, IDC_SLIP, m_slip);
    DDX_Control(dx, IDC_WATER, m_water);
    DDX_Text(dx, IDC_NAME, m_strName);
}

// One height shared by the dialog's instances for the run of the program; 0 means none is
// remembered yet. It is returned by reference so that OnOK can store into it.
int& CNewCaseDlg::RememberedHeight()
{
    static int height = 0;
    return height;
}

BOOL CNewCaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    m_nInitHeight = window.Height();
    m_resize.RemoveAll();
    m_resize.SetBaseRect(
        window.left, window.top, window.right, window.bottom, window.Width(), window.Height(), window.Width(), 9999);
    // The terrain entries carry their shape index.
    for (int index : TerrainChoices()) {
        const int item = m_terrain.AddString(m_pConditionList->GetShape(0, index)->GetName());
        m_terrain.SetItemData(item, DWORD_PTR(index));
    }
    // The fixed entry comes first, so the combo index is the shape index + 1, and -1 (no shape)
    // maps to 0. The selection below and OnOK both rely on this; another entry ahead of the shapes
    // would shift them.
    m_slip.AddString(CString(u"（繰返し円弧）"));
    m_water.AddString(CString(u"（水位なし）"));
    if (m_pConditionList) {
        for (int i = 0; i < m_pConditionList->GetShapeSize(3); ++i)
            m_slip.AddString(m_pConditionList->GetShape(3, i)->GetName());
        for (int i = 0; i < m_pConditionList->GetShapeSize(2); ++i)
            m_water.AddString(m_pConditionList->GetShape(2, i)->GetName());
    }
    FillLoads();
    if (m_pCase) {
        // The terrain is looked up by its stored index. If the case's terrain is not among the
        // choices, nothing gets selected, and Check then asks for one.
        for (int item = 0; item < m_terrain.GetCount(); ++item)
            if (int(m_terrain.GetItemData(item)) == m_pCase->GetActive(0))
                m_terrain.SetCurSel(item);
        m_slip.SetCurSel(m_pCase->GetActive(3) + 1);
        m_water.SetCurSel(m_pCase->GetActive(2) + 1);
    }
    CWnd* note = GetDlgItem(IDC_NOTE);
    if (m_bCopyMode) {
        SetWindowText(CString(u"ケースの新規作成 (コピー)"));
        if (m_loads)
            m_loads->setEnabled(false);
        if (note)
            note->SetWindowText(CString(u"※ 上記の内容で、ケースの新規作成を行います。"));
        if (CWnd* label = GetDlgItem(IDC_LOAD_LABEL))
            label->ShowWindow(SW_HIDE);
        // A copy shows its choices as text. The combos are hidden but keep their selection, which
        // OnOK still reads.
        const int combos[3] = {IDC_TERRAIN, IDC_SLIP, IDC_WATER};
        const int texts[3] = {IDC_TERRAIN_TEXT, IDC_SLIP_TEXT, IDC_WATER_TEXT};
        for (int i = 0; i < 3; ++i) {
            CWnd* combo = GetDlgItem(combos[i]);
            CString text;
            CComboBox* box = i == 0 ? &m_terrain : i == 1 ? &m_slip : &m_water;
            if (box->GetCurSel() >= 0)
                box->GetLBText(box->GetCurSel(), text);
            if (combo) {
                combo->EnableWindow(FALSE);
                combo->ShowWindow(SW_HIDE);
            }
            if (CWnd* label = GetDlgItem(texts[i]))
                label->SetWindowText(GetDlgItem(texts[i])->GetWindowText() + CString(u"  ") + text);
        }
    } else if (m_pCase) {
        SetWindowText(CString(u"ケース登録変更"));
    } else if (note) {
        note->ShowWindow(SW_HIDE);
    }
    for (int id : {int(IDC_NOTE), int(IDC_LOAD_LABEL), int(IDOK), int(IDCANCEL)})
        if (CWnd* control = GetDlgItem(id))
            m_resize.AddCtrl(this, control, false, true, false, false, true);
    // The upper group keeps its height so that it never runs into the
    // loads group below it.
    for (int id : {1621, int(IDC_LOADS)})
        if (CWnd* control = GetDlgItem(id))
            m_resize.AddCtrl(this, control, false, false, false, true, true);
    // Until here OnSize leaves the layout alone, because m_resize does not yet have its base
    // rectangle and controls.
    m_bResizeReady = true;
    if (const int height = RememberedHeight(); height > m_nInitHeight) {
        window.bottom = window.top + height;
        MoveWindow(window);
        m_resize.Resize(window);
    }
    return TRUE;
}

void CNewCaseDlg::OnSizing(UINT edge, CRect* rect)
{
    m_bUserResized = 1;
    if (m_bResizeReady && rect)
        m_resize.Resize(*rect);
    CDialog::OnSizing(edge, rect);
}

// Uses the whole window's rectangle, as the base rectangle also came from GetWindowRect; cx and cy
// cover the client area alone.
void CNewCaseDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_bResizeReady)
        return;
    CRect window;
    GetWindowRect(&window);
    m_resize.Resize(window);
}

void CNewCaseDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!m_bResizeReady) {
        CDialog::OnGetMinMaxInfo(info);
        return;
    }
    info->ptMinTrackSize = m_resize.GetMinTrackSize();
    info->ptMaxTrackSize = m_resize.GetMaxTrackSize();
}

void CNewCaseDlg::FillLoads()
{
    CWnd* host = GetDlgItem(IDC_LOADS);
    QWidget* hostWidget = host ? CWidgetPeer::WidgetOf(host) : nullptr;
    const int n = m_pConditionList ? m_pConditionList->GetShapeSize(4) : 0;
    m_loads = new QTableWidget(n, 7, hostWidget ? hostWidget : Widget()); // owned by its host
    if (hostWidget) {
        auto* layout = new QVBoxLayout(hostWidget); // owned by the host
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_loads);
    }
    m_loads->setObjectName(QStringLiteral("loads"));
    m_loads->setHorizontalHeaderLabels(
        {QStringLiteral("荷重名称"), QStringLiteral("選択欄"), QStringLiteral("上載荷重"), QStringLiteral("集中\n荷重"),
            QStringLiteral("任意\n抑止力"), QStringLiteral("常時"), QStringLiteral("地震時")});
    m_loads->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_loads->verticalHeader()->setVisible(true);
    for (int r = 0; r < n; ++r) {
        const auto* load = static_cast<const arn::CSpOverLoad*>(m_pConditionList->GetShape(4, r));
        const bool considered = m_pCase && m_pCase->IsActive(4, r);
        m_loads->setItem(r, 0, new QTableWidgetItem(QString(load->GetName()))); // owned by the table
        m_loads->setItem(r, 1, new QTableWidgetItem(considered ? kConsidered : kNotConsidered)); // owned by the table
        int type = load->m_nKind;
        const bool normal = load->m_bNormal != 0;
        const bool seismic = load->m_bSeismic != 0;
        // A kind outside 0 to 2 is shown as 2. The mark goes into column 2 + type, so kind 1 marks
        // column 3; OnOK reads column 4 back.
        if (type < 0 || type > 2)
            type = 2;
        for (int col = 2; col < 5; ++col)
            m_loads->setItem(r, col, new QTableWidgetItem(col - 2 == type ? QStringLiteral("●") : QString()));
        m_loads->setItem(r, 5, new QTableWidgetItem(normal ? QStringLiteral("●") : QString()));
        m_loads->setItem(r, 6, new QTableWidgetItem(seismic ? QStringLiteral("●") : QString()));
        // Starts at column 1 so that the name keeps its normal colour. The items must exist by
        // now, as item() returns null for an unset cell.
        for (int col = 1; col < 7; ++col)
            m_loads->item(r, col)->setForeground(QBrush(FromColorRef(considered ? 0x308000 : 0xB0B0B0)));
        if (m_bCopyMode)
            for (int col = 0; col < 7; ++col)
                m_loads->item(r, col)->setBackground(QBrush(FromColorRef(0xC0FFFF)));
    }
    m_loads->resizeColumnsToContents();
    // A disabled table, as in copy mode, gets no clicks, so the copied choices stay as they are.
    QObject::connect(m_loads, &QTableWidget::cellClicked, m_loads, [this](int row, int col) {
        if (col == 1)
            ToggleLoad(row);
    });
}

// Rewrites the row's text and colour alone; m_loadFlags follows when OnOK accepts the input.
void CNewCaseDlg::ToggleLoad(int row)
{
    if (!m_loads || row < 0 || row >= m_loads->rowCount())
        return;
    const bool now = !RowConsidered(row);
    m_loads->item(row, 1)->setText(now ? kConsidered : kNotConsidered);
    for (int col = 1; col < 7; ++col)
        m_loads->item(row, col)->setForeground(QBrush(FromColorRef(now ? 0x308000 : 0xB0B0B0)));
}

bool CNewCaseDlg::RowConsidered(int row) const
{
    return m_loads && m_loads->item(row, 1) && m_loads->item(row, 1)->text() == kConsidered;
}

void CNewCaseDlg::OnOK()
{
    UpdateData(TRUE);
    const int terrainItem = m_terrain.GetCurSel();
    const int terrain = terrainItem < 0 ? -1 : int(m_terrain.GetItemData(terrainItem));
    const int slip = m_slip.GetCurSel() - 1;
    // With nothing selected GetCurSel gives -1 and the result would be -2; max turns that into -1,
    // no water level. slip keeps its -2 so that Check can refuse it.
    const int water = std::max(-1, m_water.GetCurSel() - 1);
    std::vector<unsigned> flags;
    bool arbitrary = false;
    const int rows = m_loads ? m_loads->rowCount() : 0;
    for (int r = 0; r < rows; ++r) {
        const bool on = RowConsidered(r);
        flags.push_back(on ? 1u : 0u);
        // A mark in column 4 means an arbitrary restraining force, which Check refuses together
        // with repeated arcs.
        if (on && m_loads->item(r, 4) && !m_loads->item(r, 4)->text().isEmpty())
            arbitrary = true;
    }
    const CString problem = Check(m_strName, terrain, slip, arbitrary);
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem, MB_OK);
        // The dialog stays open and the result members keep their earlier values, apart from the
        // name that UpdateData has already stored.
        return;
    }
    m_nTerrain = terrain;
    m_nSlip = slip;
    m_nWater = water;
    m_loadFlags = flags;
    CRect window;
    GetWindowRect(&window);
    if (window.Height() != m_nInitHeight)
        RememberedHeight() = window.Height();
    SetGenbaModified(TRUE);
    EndDialog(IDOK);
}

BOOL CNewCaseDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
