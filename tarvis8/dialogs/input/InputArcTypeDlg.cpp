/*
 * Offers a form for one slip-face segment, a whole slip face built from a circle, or the
 * replacement of an arc segment by three points. SetShapes and SetCurrentStyle must come before
 * the dialog opens, because the circle fields, the first focus and the replace button depend on
 * them. A form button only blanks the face's stored circle and reports its id, while the
 * replacement edits the face in place. BuildSingleArc leaves that face alone and returns a new one
 * from the values kept by SetCircle.
 */
#include "dialogs/input/InputArcTypeDlg.h"

#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Arc.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.1415926536;
constexpr double kTwoPi = 6.2831853072;

// The angle of p seen from o in [0, 2π).
double AngleOf(const arn::CDPoint& o, const arn::CDPoint& p)
{
    // atan2 gives -π to π, so the lower half of a circle would come out negative. Adding 2π makes
    // it run from π at the left end to 2π at the right: straight below the centre, -π/2 becomes
    // 3π/2.
    double a = std::atan2(p.y - o.y, p.x - o.x);
    if (a < 0)
        a += kTwoPi;
    return a;
}

// The picture of a form button: three points and the segment's form.
QPixmap FormPicture(int style, const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF a(w * 0.12, h * 0.25), b(w * 0.5, h * 0.62), c(w * 0.88, h * 0.3);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.setPen(QPen(Qt::blue, 2));
    if (style == 0) {
        p.drawLine(a, b);
        p.drawLine(b, c);
    } else {
        // Style 1 curves from a to c; styles 2 to 5 curve from a to b and go on straight. Only
        // style 3 moves the bend to the left, so styles 2, 4 and 5 differ by their caption alone.
        QPainterPath path(a);
        path.quadTo(QPointF(w * (style == 3 ? 0.2 : 0.35), h * 0.85), style == 1 ? c : b);
        if (style != 1)
            path.lineTo(c);
        p.drawPath(path);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (const QPointF& q : {a, b, c})
        p.drawEllipse(q, 2, 2);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(std::max(8, int(h / 5)));
    p.setFont(font);
    static const char16_t* const captions[6]
        = {u"直線", u"3点", u"点+接線", u"接線+点", u"接線+接線 ①", u"接線+接線 ②"};
    p.drawText(QRectF(0, h * 0.78, w, h * 0.22), Qt::AlignCenter, QString::fromUtf16(captions[style]));
    return picture;
}

} // namespace

CInputArcTypeDlg::CInputArcTypeDlg()
    : CDialog(IDD, nullptr)
{
}

CInputArcTypeDlg::~CInputArcTypeDlg() = default;

void CInputArcTypeDlg::SetShapes(arn::CSpSlideFace* face, const arn::CShape* terrain)
{
    m_pFace = face;
    m_pTerrain = terrain;
}

void CInputArcTypeDlg::SetCurrentStyle(int style, int point)
{
    // A style outside 0 to 5 becomes 5, which keeps the index into kStyleButtons valid.
    m_nStyle = style >= 0 && style <= 5 ? style : 5;
    m_nPoint = point;
}

void CInputArcTypeDlg::SetCircle(double x, double y, double r)
{
    m_dX = x;
    m_dY = y;
    m_dR = r;
}

void CInputArcTypeDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"円弧のタイプ"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(250, 190);
    t.Add(
        1057, ControlKind::Static, CString(u"円弧の形状を選択、または数値を入力してください"), SS_LEFT, 7, 7, 236, 10);
    const int order[6] = {IDC_STRAIGHT, IDC_THREE_POINTS, IDC_POINT_TANGENT, IDC_TANGENT_POINT, IDC_TANGENT_TANGENT1,
        IDC_TANGENT_TANGENT2};
    // Three buttons to a row: i = 4 falls in the second column of the second row, at x = 7 + 80 =
    // 87 and y = 20 + 50 = 70.
    for (int i = 0; i < 6; ++i)
        t.Add(order[i], ControlKind::PushButton, CString(), WS_TABSTOP, 7 + (i % 3) * 80, 20 + (i / 3) * 50, 76, 46);
    t.Add(-1, ControlKind::GroupBox, CString(u"単円弧"), 0, 7, 122, 236, 44);
    const struct
    {
        int label, id;
        const char16_t* text;
        int x;
    } fields[] = {{1054, IDC_X, u"X", 12}, {1055, IDC_Y, u"Y", 82}, {1056, IDC_R, u"半径", 152}};
    for (const auto& f : fields) {
        t.Add(f.label, ControlKind::Static, CString(f.text), SS_RIGHT, f.x, 136, 18, 10);
        t.Add(f.id, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, f.x + 20, 134, 36, 13);
        t.Add(-1, ControlKind::Static, CString(u"(m)"), SS_LEFT, f.x + 58, 136, 14, 10);
    }
    t.Add(IDC_SINGLE_ARC, ControlKind::PushButton, CString(u"単円弧"), WS_TABSTOP, 12, 150, 50, 13);
    t.Add(IDC_REPLACE, ControlKind::PushButton, CString(u"３点円弧に置換"), WS_TABSTOP, 7, 172, 80, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 193, 172, 50, 14);
}

void CInputArcTypeDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_X, m_x);
    DDX_Control(dx, IDC_Y, m_y);
    DDX_Control(dx, IDC_R, m_r);
}

BOOL CInputArcTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int style = 0; style < 6; ++style) {
        const int id = kStyleButtons[style];
        if (auto* b = qobject_cast<QAbstractButton*>(CWidgetPeer::WidgetOf(GetDlgItem(id)))) {
            b->setIcon(QIcon(FormPicture(style, b->size() - QSize(8, 8))));
            b->setIconSize(b->size() - QSize(8, 8));
        }
        // Once one segment takes a form of its own, the face is no longer the arc of a single
        // circle, so the stored circle is blanked. The id is captured by value because the handler
        // outlives this pass of the loop.
        SetCommandHandler(UINT(id), [this, id] {
            if (m_pFace)
                m_pFace->SetOR(arn::kBlank, arn::kBlank, arn::kBlank);
            EndDialog(id);
        });
    }
    m_x.SetNumberMode(3, -999.999, 9999.999);
    m_y.SetNumberMode(3, -999.999, 9999.999);
    m_r.SetNumberMode(3, 0.1, 99999.999);
    double x = arn::kBlank, y = arn::kBlank, r = arn::kBlank;
    if (m_pFace)
        m_pFace->GetOR(x, y, r);
    m_x.SetValue(x);
    m_y.SetValue(y);
    m_r.SetValue(r);
    GetDlgItem(IDC_REPLACE)->EnableWindow(CanReplaceByThreePoints() ? TRUE : FALSE);
    SetCommandHandler(IDC_SINGLE_ARC, [this] { OnSingleArc(); });
    // When the replacement fails or is declined, the dialog stays open.
    SetCommandHandler(IDC_REPLACE, [this] {
        if (ReplaceByThreePoints(true))
            EndDialog(IDC_REPLACE);
    });
    // The focus goes to the button of the current style, and FALSE tells the framework not to move
    // it to the first control.
    GotoDlgCtrl(GetDlgItem(kStyleButtons[m_nStyle]));
    return FALSE;
}

bool CInputArcTypeDlg::CanReplaceByThreePoints() const
{
    // Styles 0 and 1 are left out, being straight or already through three points. The segment
    // also needs an end point: in a face of 5 points, index 3 is the last that qualifies.
    return m_pFace && m_nStyle >= 2 && m_nPoint < m_pFace->GetSize() - 1;
}

void CInputArcTypeDlg::OnSingleArc()
{
    m_x.Commit();
    m_y.Commit();
    m_r.Commit();
    // The checks below read the members, so the values are stored first and stay set even if a
    // message keeps the dialog open.
    SetCircle(m_x.GetValue(), m_y.GetValue(), m_r.GetValue());
    if (!m_pTerrain) {
        AfxMessageBox(CString(u"地形がないため、すべり面を作成できません。"), MB_OK);
        return;
    }
    if (!arn::isvalids(m_dX) || !arn::isvalids(m_dY) || !arn::isvalids(m_dR)) {
        AfxMessageBox(CString(u"項目を入力してください。"), MB_OK);
        return;
    }
    // The face built here is dropped at once; it only shows that the circle can give one.
    if (!BuildSingleArc()) {
        AfxMessageBox(CString(u"すべり面が作成できません。\n入力値を確認してください。"), MB_OK);
        return;
    }
    EndDialog(IDC_SINGLE_ARC);
}

std::unique_ptr<arn::CSpSlideFace> CInputArcTypeDlg::BuildSingleArc() const
{
    if (!m_pTerrain || !arn::isvalids(m_dX) || !arn::isvalids(m_dY) || !(m_dR > 0))
        return nullptr;
    const arn::CDPoint o(m_dX, m_dY);
    const double r = m_dR;
    arn::CArc arc;
    arc.center = o;
    arc.r = r;
    arc.start = arn::CDPoint(m_dX - r, m_dY);
    arc.end = arn::CDPoint(m_dX + r, m_dY);
    const arn::CDPoint left = arc.start, right = arc.end;
    // a gathers the smallest crossing angle and b the largest; 9e32 and -9e32 mean none found yet.
    // For a radius of 10 and a centre 6 above level ground, the sine is -0.6 at both crossings, so
    // a = 3.785 and b = 5.640.
    double a = 9e32, b = -9e32;
    bool rightAtVertex = false;
    const arn::CShape& t = *m_pTerrain;
    for (int i = 0; i + 1 < t.GetSize(); ++i) {
        const arn::CDPoint& p = *t.GetAt(i);
        const arn::CDPoint& q = *t.GetAt(i + 1);
        // A terrain vertex exactly on the left end fixes the start at π, whether or not CrossAL
        // reports that point.
        if ((p.x == left.x && p.y == left.y) || (q.x == left.x && q.y == left.y))
            a = kPi;
        // The right end of the diameter on a vertex is the arc's end at 2π.
        if ((p.x == right.x && p.y == right.y) || (q.x == right.x && q.y == right.y))
            rightAtVertex = true;
        arn::CDPoint c1, c2;
        const int n = arc.CrossAL(p, q, 0, c1, c2);
        if (n >= 1) {
            double angle = AngleOf(o, c1);
            // The right end can come out as 0 instead of 2π. Left at 0 it would become the
            // smallest angle and put the start of the arc on the wrong side.
            if (angle < 1e-9)
                angle = kTwoPi;
            a = std::min(a, angle);
            b = std::max(b, angle);
        }
        if (n >= 2) {
            double angle = AngleOf(o, c2);
            if (angle < 1e-9)
                angle = kTwoPi;
            b = std::max(b, angle);
        }
    }
    if (rightAtVertex)
        b = std::max(b, kTwoPi);
    double single = -9e32;
    // A single crossing does not tell which end of the arc it is. It is set aside and both sides
    // count as open until the vertical searches below decide.
    if (a == b) {
        single = a;
        a = 9e32;
        b = -9e32;
    }
    auto at = [&](double angle) { return arn::CDPoint(o.x + r * std::cos(angle), o.y + r * std::sin(angle)); };
    arn::CDPoint leftExt, rightExt;
    bool hasLeft = false, hasRight = false;
    std::vector<arn::CDPoint> hits;
    // On a side without a crossing, a vertical line goes up 1000 from the end of the diameter. A
    // hit means that end lies below the terrain, and the hit becomes an extra end point of the
    // face.
    if (a > 1e32) {
        const arn::CDPoint s = at(kPi);
        if (t.GetCrossPoint(s, arn::CDPoint(s.x, s.y + 1000), hits) > 0) {
            leftExt = hits.front();
            hasLeft = true;
        }
    }
    if (b < -1e32) {
        hits.clear();
        const arn::CDPoint e = at(kTwoPi);
        if (t.GetCrossPoint(e, arn::CDPoint(e.x, e.y + 1000), hits) > 0) {
            rightExt = hits.front();
            hasRight = true;
        }
    }
    // The lone crossing takes the side opposite the extension. With single = 4.0 and an extension
    // on the right, a = 4.0 and b becomes 2π below; with no extension at all, the result is null.
    if (single > -1e32) {
        if (hasRight)
            a = single;
        else if (hasLeft)
            b = single;
    }
    if (b < -1e32) {
        if (!hasRight)
            return nullptr;
        b = kTwoPi;
    }
    if (a > 1e32) {
        if (!hasLeft)
            return nullptr;
        a = kPi;
    }
    auto face = std::make_unique<arn::CSpSlideFace>();
    if (hasLeft)
        face->Add(leftExt.x, leftExt.y);
    // The middle point halves the angle, so it lies on the circle: 3.785 and 5.640 give 4.712, its
    // lowest point.
    const arn::CDPoint start = at(a), mid = at((a + b) / 2), end = at(b);
    face->Add(start.x, start.y);
    face->Add(mid.x, mid.y);
    face->Add(end.x, end.y);
    if (hasRight)
        face->Add(rightExt.x, rightExt.y);
    face->SetStrengthSize(face->GetSize());
    // The arc style belongs to the point where the arc starts, which is index 1 when a left
    // extension holds index 0.
    face->SetStyle(hasLeft ? 1 : 0, 1);
    face->SetOR(m_dX, m_dY, m_dR);
    return face;
}

bool CInputArcTypeDlg::ReplaceByThreePoints(bool ask)
{
    if (!CanReplaceByThreePoints())
        return false;
    const int i = m_nPoint;
    const arn::CDPoint p = *m_pFace->GetAt(i), q = *m_pFace->GetAt(i + 1);
    const std::unique_ptr<arn::CSlideDrawObj> obj = m_pFace->CreateDrawObj();
    // The arc is looked up at the middle x of the segment: points at x = 2 and x = 8 ask for the
    // arc at 5.
    const arn::CArc* arc = obj ? obj->GetArc((p.x + q.x) / 2) : nullptr;
    if (!arc) {
        AfxMessageBox(CString(u"この区間を３点に置換できませんでした。"), MB_OK);
        return false;
    }
    const arn::CDPoint s = arc->GetStart(), e = arc->GetEnd(), m = arc->GetMid();
    if (ask) {
        CString text;
        text.Format(
            u"現在の円弧区間を３点に置換します。\n\n %d. x=%.3lf y=%.3lf \n %d. x=%.3lf y=%.3lf\n %d. x=%.3lf y=%.3lf",
            i + 1, s.x, s.y, i + 2, m.x, m.y, i + 3, e.x, e.y);
        if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            return false;
    }
    // Both ends of the segment move onto the ends of the arc, so the neighbouring segments shift
    // too where the arc did not reach the old points.
    arn::CDPoint* first = m_pFace->GetAt(i);
    first->x = s.x;
    first->y = s.y;
    arn::CDPoint* last = m_pFace->GetAt(i + 1);
    last->x = e.x;
    last->y = e.y;
    const arn::CDPoint rounded(
        arn::CUnitFilter::RoundUnit(m.x, arn::CUnitFilter::X), arn::CUnitFilter::RoundUnit(m.y, arn::CUnitFilter::Y));
    // With i = 2 the middle point becomes index 3 and the old point 3 becomes 4. The insertion has
    // to come before SetStyle, since it passes on the segment's old style; both halves keep the
    // strength type of the original segment.
    m_pFace->InsertPoint(i + 1, rounded, m_pFace->GetStyle(i), m_pFace->GetStrengthType(i), 0);
    m_pFace->SetStrengthType(i + 1, m_pFace->GetStrengthType(i));
    m_pFace->SetStyle(i, 1);
    m_pFace->SetOR(arn::kBlank, arn::kBlank, arn::kBlank);
    return true;
}
