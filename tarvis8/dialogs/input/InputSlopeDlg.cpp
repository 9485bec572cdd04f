/*
 * Builds terrain points from gradients instead of coordinates. ShowEditablePoint finds the start
 * point in the condition list, or opens the X and Y fields for typing when there is none. Each of
 * the two add buttons passes its formula and its two fields to AddPoint, which works out the end
 * point and sends it to the parent window as a message. The new segment is then compared with the
 * visible terrain lines, and the user may replace its end by a crossing. The shape is not changed
 * directly here; points are added and deleted by the parent's handlers.
 */
#include "dialogs/input/InputSlopeDlg.h"

#include "app/ARNwinApp.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"

#include <QWidget>

#include <vector>

CInputSlopeDlg::CInputSlopeDlg()
    : CDialog(IDD, nullptr)
{
}

CInputSlopeDlg::~CInputSlopeDlg() = default;

bool CInputSlopeDlg::SlopePoint(const arn::CDPoint& s, double n, double h, arn::CDPoint& p)
{
    if (!arn::isvalids(n) || !arn::isvalids(h))
        return false;
    // The sign of h gives up or down and the sign of h * n gives right or left. From (10, 5), n =
    // 1.5 and h = 4 lead to (16, 9); n = -1.5 and h = -4 descend to the right, to (16, 1).
    p = arn::CDPoint(s.x + h * n, s.y + h);
    return true;
}

bool CInputSlopeDlg::BermPoint(const arn::CDPoint& s, double w, double g, arn::CDPoint& p)
{
    if (!arn::isvalids(w) || !arn::isvalids(g))
        return false;
    // For a width to the left the gradient changes sign too, so the product keeps the sign of the
    // gradient as typed. A gradient of 5 with a width of 2 or of -2 raises y by 0.1 in both cases.
    if (!(w >= 0))
        g = -g;
    p = arn::CDPoint(s.x + w, s.y + w * g / 100);
    return true;
}

void CInputSlopeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"勾配入力"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(300, 70);
    t.Add(-1, ControlKind::GroupBox, CString(u"開始座標"), 0, 4, 2, 80, 46);
    const struct
    {
        int id;
        const char16_t* label;
        const char16_t* unit;
        int x, y;
    } fields[] = {{IDC_X, u"X", u"(m)", 8, 14}, {IDC_Y, u"Y", u"(m)", 8, 30}, {IDC_RATIO, u"のり勾配", u"", 90, 6},
        {IDC_HEIGHT, u"のり高", u"(m)", 90, 22}, {IDC_BERM_WIDTH, u"小段幅", u"(m)", 184, 6},
        {IDC_BERM_GRADIENT, u"小段勾配", u"(%)", 184, 22}};
    for (const auto& f : fields) {
        const bool start = f.id == IDC_X || f.id == IDC_Y;
        const int labelWidth = start ? 8 : 32;
        t.Add(-1, ControlKind::Static, CString(f.label), SS_RIGHT, f.x, f.y + 2, labelWidth, 10);
        // The edit follows its label; the ratio field is moved 11 further to make room for "1：".
        // Its edit starts at 90 + 32 + 2 + 11 = 135, that of the height below it at 124.
        int x = f.x + labelWidth + 2;
        if (f.id == IDC_RATIO) {
            t.Add(-1, ControlKind::Static, CString(u"1："), SS_RIGHT, x, f.y + 2, 10, 10);
            x += 11;
        }
        t.Add(f.id, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, x, f.y, 38, 13);
        if (*f.unit)
            t.Add(-1, ControlKind::Static, CString(f.unit), SS_LEFT, x + 40, f.y + 2, 14, 10);
    }
    t.Add(IDC_SLOPE_FACE, ControlKind::PushButton, CString(u"のり面"), WS_TABSTOP, 124, 40, 50, 14);
    t.Add(IDC_BERM, ControlKind::PushButton, CString(u"小段"), WS_TABSTOP, 218, 40, 50, 14);
    t.Add(IDC_DELETE, ControlKind::PushButton, CString(u"削除"), WS_TABSTOP, 4, 52, 40, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"終了"), WS_TABSTOP, 246, 54, 50, 14);
}

void CInputSlopeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_X, m_x);
    DDX_Control(dx, IDC_Y, m_y);
    DDX_Control(dx, IDC_RATIO, m_ratio);
    DDX_Control(dx, IDC_HEIGHT, m_height);
    DDX_Control(dx, IDC_BERM_WIDTH, m_width);
    DDX_Control(dx, IDC_BERM_GRADIENT, m_gradient);
}

BOOL CInputSlopeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_x.SetNumberMode(3, -999.999, 9999.999);
    m_y.SetNumberMode(3, -999.999, 9999.999);
    m_ratio.SetNumberMode(3, -10, 10);
    m_height.SetNumberMode(3, -9999.999, 9999.999);
    m_width.SetNumberMode(3, -9999.999, 9999.999);
    m_gradient.SetNumberMode(2, -99.99, 99.99);
    SetCommandHandler(IDC_SLOPE_FACE, [this] { OnSlopeFace(); });
    SetCommandHandler(IDC_BERM, [this] { OnBerm(); });
    SetCommandHandler(IDC_DELETE, [this] { OnDeletePoint(); });
    ShowEditablePoint();
    return TRUE;
}

int CInputSlopeDlg::ShowEditablePoint()
{
    const arn::CConditionList* cl = GetConditionList();
    const int type = cl ? cl->GetEditableType() : -1;
    // For another type, or before the window exists, the fields and m_bNoStart are left as they
    // are and just the type is returned.
    if (type != arn::kTerrain || !Widget())
        return type;
    const arn::CShape* shape = cl->GetEditableShape(arn::kTerrain);
    const int id = cl->GetEditablePointId();
    // The start is the point just before the editable one: id 2 takes index 1, provided the shape
    // has at least two points. Id 0, a missing shape or one that is too short means there is no
    // start yet.
    const arn::CDPoint* start = shape && id > 0 && shape->GetSize() >= id ? shape->GetAt(id - 1) : nullptr;
    if (start && start->IsValidPoint()) {
        // The start is the shape's last point: shown, not typed.
        m_x.SetValue(start->x);
        m_y.SetValue(start->y);
        m_bNoStart = 0;
    } else {
        m_x.SetValue(arn::kBlank);
        m_y.SetValue(arn::kBlank);
        m_bNoStart = 1;
    }
    // A start taken from the shape is locked, so the new segment always joins the existing line;
    // typing is possible just for the first point.
    m_x.EnableWindow(m_bNoStart ? TRUE : FALSE);
    m_y.EnableWindow(m_bNoStart ? TRUE : FALSE);
    return type;
}

void CInputSlopeDlg::OnSlopeFace() { AddPoint(&SlopePoint, m_ratio, m_height); }

void CInputSlopeDlg::OnBerm() { AddPoint(&BermPoint, m_width, m_gradient); }

// The fields a and b go to make in this order, so each caller must pass them as its formula
// expects: ratio then height, or width then gradient.
void CInputSlopeDlg::AddPoint(bool (*make)(const arn::CDPoint&, double, double, arn::CDPoint&), CV_Edit& a, CV_Edit& b)
{
    // Commits what is still being typed before any value is read.
    for (CV_Edit* e : {&m_x, &m_y, &a, &b})
        e->Commit();
    if (m_x.IsBlank() || m_y.IsBlank())
        return;
    const arn::CDPoint s(m_x.GetValue(), m_y.GetValue());
    arn::CDPoint p;
    // A blank ratio, height, width or gradient adds no point.
    if (!make(s, a.GetValue(), b.GetValue(), p))
        return;
    // The typed start has to go first so that it precedes p in the line. Its null origin means
    // there is no segment yet, and the crossing check is skipped.
    if (m_bNoStart)
        AddGradientPoint(nullptr, s);
    AddGradientPoint(&s, p);
}

void CInputSlopeDlg::SendPoint(const arn::CDPoint& p)
{
    CWnd* frame = m_pParentWnd;
    if (!frame)
        return;
    // The message carries the address of this local copy, which is valid because SendMessage
    // returns after the handler has run. A handler must copy the point and not keep the pointer.
    arn::CDPoint copy = p;
    frame->SendMessage(CMainFrame::WM_INPUT_POINT, WPARAM(&copy), 0);
    frame->SendMessage(WM_COMMAND, CMainFrame::ID_REDRAW_ALL, 0);
}

void CInputSlopeDlg::AddGradientPoint(const arn::CDPoint* from, arn::CDPoint p)
{
    // The point is sent before the crossings are looked for, so accepting one means taking this
    // point back first.
    SendPoint(p);
    const arn::CConditionList* cl = GetConditionList();
    if (!from || !cl || !m_pCase)
        return;
    const arn::CDPoint start = *from;
    for (int i = 0; i < cl->GetShapeSize(arn::kTerrain); ++i) {
        const arn::CShape* terrain = cl->GetShape(arn::kTerrain, i);
        // Terrain lines hidden in the case are not offered.
        if (!terrain || !m_pCase->IsVisible(arn::kTerrain, i))
            continue;
        std::vector<arn::CDPoint> crossings;
        terrain->GetCrossPoint(start, p, crossings);
        for (const arn::CDPoint& c : crossings) {
            // A line that passes through the start point meets the segment there as well; taking
            // that crossing would give a segment of no length.
            if (c.x == start.x && c.y == start.y)
                continue;
            CString text;
            text.Format(u"”%s”に到達しました。交点座標を採用しますか？", terrain->GetName().GetString());
            // Declining moves on to the next crossing of the same line.
            if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
            // The crossing becomes the new end, so the remaining terrain lines are tested against
            // the shortened segment. The break leaves just this line's crossings, and a later line
            // can shorten the segment again.
            p = c;
            OnDeletePoint();
            SendPoint(p);
            break;
        }
    }
}

void CInputSlopeDlg::OnDeletePoint()
{
    if (m_pParentWnd)
        m_pParentWnd->SendMessage(CMainFrame::WM_DELETE_POINT, 0, 0);
    // The id steps back after the parent has handled the deletion, and the fields are refreshed
    // last because they are looked up by that id: going from 3 to 2 moves the start from index 2
    // to index 1.
    if (arn::CConditionList* cl = GetConditionList())
        cl->SetEditablePointId(cl->GetEditablePointId() - 1);
    ShowEditablePoint();
}

void CInputSlopeDlg::OnCancel()
{
    // "終了" hides the bar; the frame keeps it.
    ShowWindow(SW_HIDE);
}

BOOL CInputSlopeDlg::PreTranslateMessage(MSG* msg)
{
    // EnterMovesFocus sees the message first; the base class gets it just when it was not used
    // there.
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
