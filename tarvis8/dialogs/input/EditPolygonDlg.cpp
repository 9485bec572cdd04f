#include "dialogs/input/EditPolygonDlg.h"

#include "framework/MessageBox.h"
#include "framework/Wnd.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/StratumProp.h"
#include "outside/ui/arninput/GridCell.h"

CEditPolygonDlg::CEditPolygonDlg()
    : CDialog(IDD, nullptr)
{
}

CEditPolygonDlg::~CEditPolygonDlg() = default;

void CEditPolygonDlg::Init(arn::CConditionList* cl, arn::CCase* c, CWnd* view, arn::ViewInf*)
{
    m_pCl = cl;
    m_pView = view;
    arn::CShape* shape = cl && c ? c->GetActiveShape(arn::kTerrain, *cl) : nullptr;
    if (!shape && cl)
        shape = cl->GetEditableShape(arn::kTerrain);
    m_pTerrain = static_cast<arn::CSpTopograph*>(shape);
}

int CEditPolygonDlg::MoveVertices(arn::CSpTopograph& terrain, int index, const std::vector<arn::CDPoint>& points)
{
    COwnArray<arn::CSpStratum>* polys = terrain.GetPolyArray();
    arn::CSpStratum* edited = polys && index >= 0 && index < polys->GetSize() ? polys->GetAt(index) : nullptr;
    if (!edited || int(points.size()) != edited->GetSize())
        return -1;
    // The old places first: moving one vertex may land on another's.
    std::vector<arn::CDPoint> old;
    for (int i = 0; i < edited->GetSize(); ++i)
        old.push_back(*edited->GetAt(i));
    int moved = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (old[i].x == points[i].x && old[i].y == points[i].y)
            continue;
        for (int p = 0; p < polys->GetSize(); ++p)
            if (p != index)
                polys->GetAt(p)->MoveAtSamePoint(old[i], points[i]);
        edited->GetAt(int(i))->x = points[i].x;
        edited->GetAt(int(i))->y = points[i].y;
        ++moved;
    }
    return moved;
}

void CEditPolygonDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"地層の座標編集"));
    t.SetSize(200, 220);
    t.Add(0xFFFF, ControlKind::Static, CString(u"地層"), SS_LEFT, 7, 9, 30, 10);
    t.Add(IDC_STRATUM, ControlKind::ComboBox, CString(), WS_TABSTOP | CBS_DROPDOWNLIST, 40, 7, 153, 120);
    t.Add(IDC_GRID, ControlKind::Grid, CString(), WS_TABSTOP, 7, 25, 186, 170);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 89, 200, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 143, 200, 50, 14);
}

void CEditPolygonDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, m_grid); }

BOOL CEditPolygonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_STRATUM))) {
        for (int i = 0; polys && i < polys->GetSize(); ++i) {
            const arn::CStratumProp* prop = m_pCl ? m_pCl->GetStratumProp(polys->GetAt(i)->GetPropIndex()) : nullptr;
            CString name;
            name.Format(u"%d: %s", i + 1, prop ? prop->m_name : CString());
            combo->AddString(name);
        }
        combo->SetCurSel(0);
    }
    SetCommandHandler(
        IDC_STRATUM,
        [this] {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_STRATUM));
            const int next = combo ? combo->GetCurSel() : 0;
            if (next == m_nShown)
                return;
            if (!TakeGrid()) {
                combo->SetCurSel(m_nShown);
                return;
            }
            m_nShown = next;
            FillGrid();
        },
        CBN_SELCHANGE);
    FillGrid();
    return TRUE;
}

void CEditPolygonDlg::FillGrid()
{
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    const arn::CSpStratum* s = polys && m_nShown < polys->GetSize() ? polys->GetAt(m_nShown) : nullptr;
    m_grid.SetMaxCols(2);
    m_grid.SetMaxRows(s ? s->GetSize() : 0);
    arn::SetText(&m_grid, 1, SS_HEADER, CString(u"X (m)"));
    arn::SetText(&m_grid, 2, SS_HEADER, CString(u"Y (m)"));
    const auto pending = m_pending.find(m_nShown);
    for (int i = 0; s && i < s->GetSize(); ++i) {
        const arn::CDPoint p = pending != m_pending.end() ? pending->second[size_t(i)] : *s->GetAt(i);
        arn::SetText(&m_grid, 1, i + 1, p.x, 3);
        arn::SetText(&m_grid, 2, i + 1, p.y, 3);
    }
}

bool CEditPolygonDlg::TakeGrid()
{
    const COwnArray<arn::CSpStratum>* polys = m_pTerrain ? m_pTerrain->GetPolyArray() : nullptr;
    if (!polys || m_nShown >= polys->GetSize())
        return true;
    std::vector<arn::CDPoint> points;
    for (long row = 1; row <= m_grid.GetMaxRows(); ++row) {
        const double x = arn::GetText(&m_grid, 1, row), y = arn::GetText(&m_grid, 2, row);
        if (!arn::isvalids(x) || !arn::isvalids(y)) {
            CString text;
            text.Format(u"%d 行目の座標を数値で入力してください。", int(row));
            AfxMessageBox(text, MB_OK | MB_ICONWARNING);
            return false;
        }
        points.emplace_back(x, y);
    }
    m_pending[m_nShown] = points;
    return true;
}

void CEditPolygonDlg::OnOK()
{
    if (!TakeGrid())
        return;
    for (const auto& [index, points] : m_pending)
        if (MoveVertices(*m_pTerrain, index, points) > 0)
            m_bChanged = true;
    CDialog::OnOK();
}
