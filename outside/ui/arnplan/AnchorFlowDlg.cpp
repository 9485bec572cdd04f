/*
 * Runs one dialog for three kinds of calculation: the anchor check, the check by driving order and
 * the geotextile layers. The grid and edits are read as text into an Entry, and the static Apply
 * checks it, builds the placement areas aside and then replaces those of the data. Compute runs
 * the calculation and leaves a pending status and a pending warning, which the next ShowResults
 * reports once. The two anchor kinds share the plan's anchor data, while geotextiles have their
 * own. While mouse entry is on, the plan holds a handler that points to this dialog and has to be
 * taken back before the dialog goes.
 */
#include "outside/ui/arnplan/AnchorFlowDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/AnchorDesignDlg.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace arn {

namespace {

// Grid columns shared by both kinds; the kind's own follow.
enum AnchorFlowCol { kColX1 = 0, kColY1, kColX2, kColY2, kColCount, kColSpacing, kColHanare, kColOwn };
// The fewest rows the placement grid shows; ShowAreaRows goes beyond it when there are more areas.
constexpr int kAnchorFlowRows = 10;

// The column heads with the units the reports print the values in (the
// force unit is the site's).
struct AnchorFlowColumn
{
    const char16_t* title;
    const char16_t* unit; // "F" the force unit, empty none
};
// The order here is the order of the grid columns, and the column enums, Apply and ShowAreaRows
// index by it. Inserting a column means moving all of them together. From kColOwn on the two
// tables differ: column 7 is θ for anchors and L for layers.
const AnchorFlowColumn kAnchorFlowColumns[] = {{u"X1", u"m"}, {u"Y1", u"m"}, {u"X2", u"m"}, {u"Y2", u"m"},
    {u"本数", u""}, {u"間隔", u"m"}, {u"離れ", u"m"}, {u"傾角θ", u"°"}, {u"設計力Td", u"F"}, {u"水平間隔", u"m"},
    {u"自由長Lf", u"m"}, {u"定着長La", u"m"}, {u"反力長", u"m"}, {u"テンドン名", u""}, {u"低減係数λ", u""},
    {u"Tus", u"F"}, {u"Tys", u"F"}, {u"周長U", u"mm"}, {u"径da", u"mm"}, {u"付着τb", u"N/mm²"}, {u"摩擦τ", u"N/mm²"}};
// A geotextile row is a placement line, not a layer: its layers start on
// the line at elevation steps and run their length level into the slope.
const AnchorFlowColumn kGeotextFlowColumns[] = {{u"配置線X1", u"m"}, {u"配置線Y1", u"m"}, {u"配置線X2", u"m"},
    {u"配置線Y2", u"m"}, {u"層数", u""}, {u"縦間隔", u"m"}, {u"離れ", u"m"}, {u"敷設長L", u"m"}, {u"TA常時", u"F/m"},
    {u"TA地震時", u"F/m"}, {u"水平間隔", u"m"}, {u"名称", u""}};

// A column wide enough for its head (in average character widths: a
// character beyond ASCII takes two) and for the numbers below it, or for a
// name of the few words it takes.
double AnchorFlowColumnWidth(const CString& head, bool name)
{
    // For example 本数 gives 1.5 + 2 + 2 = 5.5 and is raised to 7, while テンドン名 gives 11.5 and, being
    // a name column, is raised to 14.
    double width = 1.5;
    for (const QChar ch : head.ToQString())
        width += ch.unicode() < 0x80 ? 1 : 2;
    return std::max(width, name ? 14.0 : 7.0);
}

// The layers' name, after the columns the layers had before it.
constexpr int kColGeotextName = 11;

// The anchors' columns after La: the reaction length, then the tendon.
enum AnchorFlowTendonCol {
    // Follows La at kColOwn + 4 = 11. The last column, kColTau = 20, must stay the last of the 21
    // entries of kAnchorFlowColumns.
    kColHanryoku = 12,
    kColName,
    kColLambda,
    kColTus,
    kColTys,
    kColU,
    kColDa,
    kColTaub,
    kColTau
};

bool AnchorFlowBlank(const CString& s) { return TrimString(s).IsEmpty(); }

// A number that may be left blank (-9e32 then); false for a text that is no
// number or breaks the bound.
bool AnchorFlowOptional(const CString& s, double& v, double above)
{
    // Set first so that a blank leaves the caller a defined value that isvalids refuses.
    v = -9e32;
    if (AnchorFlowBlank(s))
        return true;
    // The comparison is strict: a bound of 0 refuses a typed 0, and callers that allow 0 pass
    // -1e-12.
    return ReadPlanNumber(s, v) && v > above;
}

CString AnchorFlowRowText(int row, const CString& what)
{
    // Takes a row index from 0 and prints it from 1, so index 3 reads as row 4 of the grid.
    return CString(u"配置 ") + GetIntStr(row + 1) + CString(u" 行目: ") + what;
}
CString AnchorFlowRowText(int row, const char16_t* what) { return AnchorFlowRowText(row, CString(what)); }

} // namespace

// The kind is fixed for the life of the dialog and kept as two flags; with both false it is the
// plain anchor check. The command handlers capture this and run for whichever of these buttons
// LayoutDialog has created.
CAnchorFlowDlg::CAnchorFlowDlg(Kind kind, CWnd* view)
    : CPlanDlgOf(IDD, view, IDC_CALC)
    , m_bGeotext(kind == kGeotextile)
    , m_bOrder(kind == kDrivingOrder)
{
    SetCommandHandler(IDC_MOUSE, [this] { OnMouse(); });
    SetCommandHandler(IDC_ADD_ROW, [this] { OnAddRow(); });
    SetCommandHandler(IDC_DELETE_ROW, [this] { OnDeleteRow(); });
    SetCommandHandler(IDC_STRATUM, [this] { Ask(WM_TAISAKU_STRATUM); });
    SetCommandHandler(IDC_BUNKEN, [this] { Ask(WM_TAISAKU_BUNKEN); });
    // The anchor check is the first anchor record of the view's replies,
    // the driving order the second (with its own print form); the
    // geotextile record is the fifth of the print items.
    SetCommandHandler(IDC_DETAIL, [this] { Ask(WM_TAISAKU_ANCHOR_DETAIL, 0, m_bOrder ? 1 : 0); });
    SetCommandHandler(IDC_PRINT, [this] {
        Ask(WM_TAISAKU_ANCHOR_PRINT, m_bOrder ? 1 : 0, m_bGeotext ? 4 : m_bOrder ? 1 : 0);
    });
    // The design dialog writes into the plan's data itself on OK, so all that is left here is to
    // mark the plan as changed. Cancel leaves both alone.
    SetCommandHandler(IDC_DESIGN, [this] {
        if (m_plan && CAnchorDesignDlg(Data(), this).DoModal() == IDOK)
            m_changed = true;
    });
}

CAnchorFlowDlg::~CAnchorFlowDlg()
{
    // The handler set by OnMouse captures this. Left in the plan, the next click in the view would
    // call into a destroyed dialog.
    if (m_bMouse && m_plan)
        m_plan->SetMouseHandler(nullptr);
}

// Dereferences m_plan, so callers test it first. The anchor check and the driving order get the
// same object, and entries applied in one are what the other opens with.
CAnchorData& CAnchorFlowDlg::Data() const { return m_bGeotext ? m_plan->GetGeotext() : m_plan->GetAnchor(); }

int CAnchorFlowDlg::ColumnCount(bool geotext)
{
    return geotext ? int(std::size(kGeotextFlowColumns)) : int(std::size(kAnchorFlowColumns));
}

// col counts from 0 and is not checked; it must be below ColumnCount for the same kind.
CString CAnchorFlowDlg::ColumnTitle(bool geotext, int col)
{
    const AnchorFlowColumn& c = (geotext ? kGeotextFlowColumns : kAnchorFlowColumns)[col];
    return PlanUnitTitle(c.title, c.unit);
}

namespace {

// The reaction length and the tendon of an anchor row into the area; false
// with the message for a value that is no positive number.
bool AnchorFlowTendon(const CAnchorFlowDlg::Row& row, int n, CAnchorHaitiArea& a, CString& message)
{
    double hanryoku;
    if (!AnchorFlowOptional(row[kColHanryoku], hanryoku, -1e-12)) {
        message = AnchorFlowRowText(n, u"反力長は 0 以上の数値で入力してください。");
        return false;
    }
    // Indexed by grid column, so the elements before kColLambda stay unset and are not read.
    double v[kColTau + 1];
    for (int c = kColLambda; c <= kColTau; ++c)
        if (!AnchorFlowOptional(row[size_t(c)], v[c], 0)) {
            message = AnchorFlowRowText(n, u"テンドンと定着の値は 0 より大きい数値で入力してください。");
            return false;
        }
    CAnchorTendon t;
    // Tus decides whether the row's design force is checked at all. The other tendon values mean
    // nothing without it, so a row with, say, λ = 0.9 but no Tus is refused below instead of
    // losing the 0.9 silently.
    t.m_bTdCalc = isvalids(v[kColTus]) ? 1 : 0;
    if (!t.m_bTdCalc && std::any_of(v + kColLambda, v + kColTau + 1, [](double x) { return isvalids(x); })) {
        message = AnchorFlowRowText(n, u"設計アンカー力を照査するには Tus を入力してください。");
        return false;
    }
    // A blank reduction is 1, which leaves the strength unreduced.
    t.m_lambda = isvalids(v[kColLambda]) ? v[kColLambda] : 1.0;
    t.m_Tus = v[kColTus];
    t.m_Tys = v[kColTys];
    // The flags for missing values are raised just for a row that is checked. With Tus typed and
    // Tys blank m_bBy is 1; with neither typed it stays 0.
    t.m_bBy = t.m_bTdCalc && !isvalids(t.m_Tys) ? 1 : 0;
    t.m_U = v[kColU];
    t.m_da = v[kColDa];
    t.m_taub = v[kColTaub];
    // Perimeter and bond stress are needed together, so one blank of the two raises the flag.
    t.m_bBt = t.m_bTdCalc && !(isvalids(t.m_U) && isvalids(t.m_taub)) ? 1 : 0;
    t.m_tau = v[kColTau];
    // The area is written after the last check, so a refused tendon leaves it without part of one.
    a.m_hanryoku = hanryoku;
    a.m_name = TrimString(row[kColName]);
    a.m_tendon = t;
    return true;
}

// A coefficient of the design-force check: blank keeps `value`.
bool AnchorFlowRate(const CString& text, double& value)
{
    // A separate local keeps `value` from being overwritten with -9e32 when the text is blank.
    double v;
    if (!AnchorFlowOptional(text, v, 0))
        return false;
    if (isvalids(v))
        value = v;
    return true;
}

// Whether every layer of the area lies in the section of the terrain: each
// starts on or under the ground within the terrain's width and runs its
// length L into the slope (toward the higher end of the terrain, as the
// calculation lays it) without leaving that width. False with the message
// naming the first layer that does not.
bool GeotextLayersInSection(const CAnchorHaitiArea& area, int row, const CShape& terrain, CString& message)
{
    // A terrain with fewer than two points, an invalid end or no width gives nothing to compare
    // with, so the layers pass.
    const CDPoint left = terrain.Left(), right = terrain.Right();
    if (terrain.GetSize() < 2 || !left.IsValidPoint() || !right.IsValidPoint() || !(right.x > left.x))
        return true;
    // Within the millimetre the coordinates are typed to.
    constexpr double tol = 1e-3;
    // Ends of equal height count as rising to the right.
    const int dir = right.y >= left.y ? 1 : -1;
    CAnchorArray layers;
    // The layers come from the area itself, so its coordinates, count, spacing, offset and length
    // must be filled in before this check, as Apply does.
    area.GetAnchors(0, layers, true);
    for (int k = 0; k < layers.GetSize(); ++k) {
        const CAnchor& g = *layers.GetAt(k);
        CString layer;
        layer.Format(u"%d 層目 (Y = %.3f) ", k + 1, g.m_y);
        if (!area.m_name.IsEmpty())
            layer = CString(u"「") + area.m_name + CString(u"」の ") + layer;
        CString range;
        range.Format(u"地形の範囲 (X = %.3f ～ %.3f) ", left.x, right.x);
        CString text;
        if (g.m_x < left.x - tol || g.m_x > right.x + tol) {
            text.Format(u"の始点 X = %.3f が", g.m_x);
            text = layer + text + range + CString(u"の外にあります。配置線を地形の範囲内に入力してください。");
        } else if (const double ground = terrain.GetMaxY(g.m_x); isvalids(ground) && g.m_y > ground + tol) {
            text.Format(u"の始点 (X = %.3f, Y = %.3f) が地表 (Y = %.3f) より上にあります。", g.m_x, g.m_y, ground);
            text = layer + text + CString(u"配置線を法面上に入力してください。");
        } else if (const double end = g.m_x + dir * g.m_L; end < left.x - tol || end > right.x + tol) {
            text.Format(u"は敷設長 L = %.3f で X = %.3f まで達し、", g.m_L, end);
            text = layer + text + range + CString(u"の外に出ます。敷設長 L を短くするか、配置線を見直してください。");
        } else {
            // The layer has passed all three tests. For terrain from X = 0 to 30 rising to the
            // right, a layer starting at 12 with L = 18 ends at 30 and passes; with L = 20 it ends
            // at 32 and is refused.
            continue;
        }
        message = AnchorFlowRowText(row, text);
        return false;
    }
    return true;
}

} // namespace

// Works on the Entry alone, without a window. `terrain` may be null, and the layers are then not
// compared with the section. Each refusal comes before the first write to `data`, so on false the
// data still holds the former plan.
bool CAnchorFlowDlg::Apply(const Entry& e, bool geotext, CAnchorData& data, CString& message, const CShape* terrain)
{
    // alpha1 starts from the stored value; it is read from the entry for layers alone.
    double pfsN, pfsQ, alpha1 = data.m_alpha1;
    if (!ReadPlanNumber(e.pfsN, pfsN) || !(pfsN > 0) || !ReadPlanNumber(e.pfsQ, pfsQ) || !(pfsQ > 0)) {
        message = CString(u"計画安全率を 0 より大きい数値で入力してください。");
        return false;
    }
    if (geotext && (!ReadPlanNumber(e.alpha1, alpha1) || !(alpha1 > 0))) {
        message = CString(u"引抜き摩擦係数 α1 を 0 より大きい数値で入力してください。");
        return false;
    }
    // A copy, so that a blank keeps the stored factor and a bad second entry does not leave the
    // first one changed.
    std::array<double, 2> hfs = data.m_HFs;
    if (geotext && (!AnchorFlowRate(e.hfsN, hfs[0]) || !AnchorFlowRate(e.hfsQ, hfs[1]))) {
        message = CString(u"引抜き抵抗の安全率を 0 より大きい数値で入力してください。");
        return false;
    }
    CAnchorHaitiAreaArray areas;
    // The new list starts with the present rates because a blank rate keeps its value. Layers have
    // no rate edits and carry them over untouched.
    areas.m_rates = data.GetAreas().m_rates;
    if (!geotext
        && (!AnchorFlowRate(e.kTus, areas.m_rates.kTus) || !AnchorFlowRate(e.kTys, areas.m_rates.kTys)
            || !AnchorFlowRate(e.hiki, areas.m_rates.hiki))) {
        message = CString(u"設計アンカー力の照査の係数は 0 より大きい数値で入力してください。");
        return false;
    }
    const int cols = ColumnCount(geotext);
    for (size_t r = 0; r < e.rows.size(); ++r) {
        // The copy is brought to the full column count, so a short row reads as blank at its end
        // and the fixed column indexes below stay in range.
        Row row = e.rows[r];
        row.resize(size_t(cols));
        if (std::all_of(row.begin(), row.end(), AnchorFlowBlank))
            continue;
        // The index in the entry, not the number of areas so far: with rows 2 and 3 blank, an
        // error in the fourth row is still reported as row 4.
        const int n = int(r);
        double v[12];
        for (int c = kColX1; c <= kColY2; ++c)
            if (!ReadPlanNumber(row[size_t(c)], v[c])) {
                message = AnchorFlowRowText(n, u"配置線の両端 X1、Y1、X2、Y2 を数値で入力してください。");
                return false;
            }
        // The line needs a length, since its direction places the anchors; two equal ends give
        // none.
        if (std::hypot(v[kColX2] - v[kColX1], v[kColY2] - v[kColY1]) <= 0) {
            message = AnchorFlowRowText(n, u"配置線の両端が同じ点です。");
            return false;
        }
        double count, spacing, hanare;
        // Above 0 and whole together mean 1 or more: 0 fails the bound and 2.5 the comparison with
        // its floor. Blank is allowed and is stored as -1 below.
        if (!AnchorFlowOptional(row[kColCount], count, 0) || (isvalids(count) && count != std::floor(count))) {
            message = AnchorFlowRowText(n, u"本数は 1 以上の整数で入力してください。");
            return false;
        }
        if (!AnchorFlowOptional(row[kColSpacing], spacing, 0)) {
            message = AnchorFlowRowText(n, u"間隔は 0 より大きい数値で入力してください。");
            return false;
        }
        // A single anchor needs no spacing. A blank count does need it, as the number then has to
        // come from the line and the step.
        if (!isvalids(spacing) && (!isvalids(count) || count > 1)) {
            message = AnchorFlowRowText(n, u"2 本以上を配置するには間隔を入力してください。");
            return false;
        }
        if (!AnchorFlowOptional(row[kColHanare], hanare, -1e-12)) {
            message = AnchorFlowRowText(n, u"離れは 0 以上の数値で入力してください。");
            return false;
        }
        // Layers are laid at elevation steps over the line's height from its
        // reference end: a level line has no height to lay them over, and
        // would stack them all at that end, which none of them may reach
        // the slip from. It places one layer at its reference end.
        if (geotext && v[kColY1] == v[kColY2] && isvalids(count) && count > 1) {
            message = AnchorFlowRowText(n,
                u"配置線が水平なため、2 層以上を敷設できません。層数を 1 にするか、高さの異なる両端 Y1、Y2 "
                u"を入力してください。");
            return false;
        }
        // The new area belongs to the local list. A later refusal in this row or another drops it
        // with the list.
        CAnchorHaitiArea* a = areas.AddNew();
        a->m_x1 = v[kColX1];
        a->m_y1 = v[kColY1];
        a->m_x2 = v[kColX2];
        a->m_y2 = v[kColY2];
        // Cut to 1000 while still a double, so a typed 1e12 becomes 1000 instead of overflowing
        // the conversion to int.
        a->m_nCount = isvalids(count) ? int(std::min(count, 1000.0)) : -1;
        a->m_tate = spacing;
        a->m_hanare = isvalids(hanare) ? hanare : 0.0;
        double pitch;
        if (geotext) {
            double len, taN, taQ;
            if (!ReadPlanNumber(row[kColOwn], len) || !(len > 0)) {
                message = AnchorFlowRowText(n, u"敷設長 L を 0 より大きい数値で入力してください。");
                return false;
            }
            // The normal strength is required and the seismic one may be blank, so they are read
            // by different functions though one message covers both.
            if (!ReadPlanNumber(row[kColOwn + 1], taN) || !(taN > 0) || !AnchorFlowOptional(row[kColOwn + 2], taQ, 0)) {
                message = AnchorFlowRowText(n, u"設計引張り強さ TA を 0 より大きい数値で入力してください。");
                return false;
            }
            if (!AnchorFlowOptional(row[kColOwn + 3], pitch, 0)) {
                message = AnchorFlowRowText(n, u"水平間隔は 0 より大きい数値で入力してください。");
                return false;
            }
            a->m_theta = 0;
            a->m_L = len;
            a->m_name = TrimString(row[kColGeotextName]);
            // Without a seismic strength the layer keeps its normal one.
            a->m_TA = {taN, isvalids(taQ) ? taQ : taN};
            // Done once the geometry and name of the area are set: the first places the layers and
            // the second goes into the message.
            if (terrain && !GeotextLayersInSection(*a, n, *terrain, message))
                return false;
        } else {
            double theta, td, lf, la;
            // ±90 themselves are refused: an anchor has to have a horizontal part.
            if (!ReadPlanNumber(row[kColOwn], theta) || theta <= -90 || theta >= 90) {
                message = AnchorFlowRowText(n, u"傾角θは -90 度より大きく 90 度より小さい値で入力してください。");
                return false;
            }
            if (!ReadPlanNumber(row[kColOwn + 1], td) || !(td > 0)) {
                message = AnchorFlowRowText(n, u"設計アンカー力 Td を 0 より大きい数値で入力してください。");
                return false;
            }
            // The order of columns differs from that of the layers: the pitch is at kColOwn + 2
            // here and at kColOwn + 3 there.
            if (!AnchorFlowOptional(row[kColOwn + 2], pitch, 0)) {
                message = AnchorFlowRowText(n, u"水平間隔は 0 より大きい数値で入力してください。");
                return false;
            }
            if (!AnchorFlowOptional(row[kColOwn + 3], lf, -1e-12)
                || !AnchorFlowOptional(row[kColOwn + 4], la, -1e-12)) {
                message = AnchorFlowRowText(n, u"自由長、定着長は 0 以上の数値で入力してください。");
                return false;
            }
            a->m_theta = theta;
            a->m_Td = td;
            a->m_Lf = lf;
            a->m_La = la;
            if (!AnchorFlowTendon(row, n, *a, message))
                return false;
        }
        // A blank pitch becomes 1 m, and the grid shows it as a typed 1 the next time it is
        // filled.
        a->m_pitch = isvalids(pitch) ? pitch : 1.0;
    }
    if (areas.GetSize() == 0) {
        message
            = CString(geotext ? u"ジオテキスタイルの配置を入力してください。" : u"アンカーの配置を入力してください。");
        return false;
    }
    // From here on the entries are accepted and the data is changed; no return with false may
    // follow.
    data.m_pFs = {pfsN, pfsQ};
    if (geotext) {
        data.m_alpha1 = alpha1;
        data.m_HFs = hfs;
        data.m_bSurcharge = e.surcharge ? 1 : 0;
    } else {
        data.m_nEffect = std::clamp(e.effect, 0, 2);
        data.m_nOrder = e.order ? 1 : 0;
    }
    // The list in the data is refilled in place. Blank rows were skipped, so the areas close up:
    // entries in rows 1 and 4 come back in rows 1 and 2.
    CAnchorHaitiAreaArray& target = data.GetAreas();
    target.m_rates = areas.m_rates;
    target.m_bLayers = geotext;
    target.RemoveAll();
    for (int i = 0; i < areas.GetSize(); ++i)
        *target.AddNew() = *areas.GetAt(i);
    // The anchors to calculate derive from the areas, so they are made anew after the last area is
    // in.
    data.MakeCalcAnchors();
    return true;
}

CString CAnchorFlowDlg::StatusMessage(int status) { return CPlanStep::StatusText(status); }

// Empty when no anchor is short, which clears the line in the dialog. With the third and sixth
// anchors short the text ends in "3, 6".
CString CAnchorFlowDlg::ShortAnchorageText(const CAnchorData& data)
{
    // The numbers are those of the full placement. The list being calculated may be ordered or
    // filled differently, so its own index would not always match.
    CAnchorArray placed;
    data.GetAreas().GetFullAreaAnchor(placed);
    const CAnchorArray& anchors = data.GetArrayAnchor();
    CString numbers;
    for (int i = 0; i < anchors.GetSize(); ++i) {
        const CAnchor& a = *anchors.GetAt(i);
        if (!a.IsCalc() || !a.IsAnchorageShort())
            continue;
        // Matched by area and head position. An anchor not found there falls back on its index in
        // the calculated list; either index is shown counted from 1.
        const int k = placed.SearchAnchorIndexID(a.m_nArea, a.m_x, a.m_y);
        if (!numbers.IsEmpty())
            numbers += CString(u", ");
        numbers += GetIntStr((k >= 0 ? k : i) + 1);
    }
    if (numbers.IsEmpty())
        return CString();
    return CString(u"定着長不足のため計算対象外: No. ") + numbers;
}

// The ids come from the caller in the order Tus, Tys, pull-out factor. LayoutRates, ShowRates and
// ReadRates must be given the same order, or the rates change places.
void CAnchorFlowDlg::LayoutRates(CDialogTemplate& t, const std::array<int, 3>& ids, int y)
{
    t.Add(0, ControlKind::Static, CString(u"係数 Tus"), SS_LEFT, 224, y + 2, 32, 10);
    t.Add(ids[0], ControlKind::Edit, CString(), WS_TABSTOP, 256, y, 28, 13);
    t.Add(0, ControlKind::Static, CString(u"Tys"), SS_LEFT, 288, y + 2, 16, 10);
    t.Add(ids[1], ControlKind::Edit, CString(), WS_TABSTOP, 304, y, 28, 13);
    t.Add(0, ControlKind::Static, CString(u"引抜き安全率"), SS_LEFT, 336, y + 2, 50, 10);
    t.Add(ids[2], ControlKind::Edit, CString(), WS_TABSTOP, 386, y, 28, 13);
}

void CAnchorFlowDlg::ShowRates(CDialog& d, const std::array<int, 3>& ids, const CAnchorData& data)
{
    const CAnchorRates& r = data.GetAreas().m_rates;
    d.SetDlgItemText(ids[0], PlanNumberText(r.kTus, 2));
    d.SetDlgItemText(ids[1], PlanNumberText(r.kTys, 2));
    d.SetDlgItemText(ids[2], PlanNumberText(r.hiki, 2));
}

void CAnchorFlowDlg::ReadRates(CDialog& d, const std::array<int, 3>& ids, Entry& e)
{
    d.GetDlgItemText(ids[0], e.kTus);
    d.GetDlgItemText(ids[1], e.kTys);
    d.GetDlgItemText(ids[2], e.hiki);
}

// Controls are created by kind, so other members ask for the kind before they touch an edit or
// button that not every kind has.
void CAnchorFlowDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(m_bGeotext ? u"ジオテキスタイルの計算"
            : m_bOrder              ? u"打設順序による照査"
                                    : u"アンカー照査 (オプション)"));
    t.SetSize(500, 266);
    t.Add(0, ControlKind::GroupBox, CString(u"計画安全率"), 0, 7, 7, 150, 30);
    t.Add(0, ControlKind::Static, CString(u"常時"), SS_LEFT, 14, 21, 20, 10);
    t.Add(IDC_PFS_N, ControlKind::Edit, CString(), WS_TABSTOP, 36, 19, 40, 13);
    t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, 82, 21, 28, 10);
    t.Add(IDC_PFS_Q, ControlKind::Edit, CString(), WS_TABSTOP, 110, 19, 40, 13);
    if (m_bGeotext) {
        t.Add(0, ControlKind::GroupBox, CString(u"引抜き抵抗"), 0, 163, 7, 330, 30);
        t.Add(0, ControlKind::Static, CString(u"摩擦係数 α1"), SS_LEFT, 170, 21, 50, 10);
        t.Add(IDC_ALPHA1, ControlKind::Edit, CString(), WS_TABSTOP, 224, 19, 40, 13);
        t.Add(0, ControlKind::Static, CString(u"安全率 常時"), SS_LEFT, 272, 21, 44, 10);
        t.Add(IDC_HFS_N, ControlKind::Edit, CString(), WS_TABSTOP, 318, 19, 30, 13);
        t.Add(0, ControlKind::Static, CString(u"地震時"), SS_LEFT, 352, 21, 26, 10);
        t.Add(IDC_HFS_Q, ControlKind::Edit, CString(), WS_TABSTOP, 380, 19, 30, 13);
        t.Add(IDC_SURCHARGE, ControlKind::CheckBox, CString(u"上載荷重を考慮"), WS_TABSTOP, 418, 20, 70, 10);
    } else {
        t.Add(0, ControlKind::GroupBox, CString(u"抑止効果"), 0, 163, 7, 220, 30);
        // The three effect buttons must have consecutive ids in this order, because OnInitDialog
        // picks one by adding the stored effect, 0 to 2, to IDC_PULL.
        t.Add(IDC_PULL, ControlKind::RadioButton, CString(u"引止め効果"), WS_TABSTOP | WS_GROUP, 170, 20, 60, 10);
        t.Add(IDC_TIGHTEN, ControlKind::RadioButton, CString(u"締付け効果"), 0, 234, 20, 60, 10);
        t.Add(IDC_BOTH, ControlKind::RadioButton, CString(u"両方"), 0, 298, 20, 40, 10);
    }
    if (m_bOrder) {
        t.Add(0, ControlKind::GroupBox, CString(u"打設順序"), 0, 389, 7, 104, 30);
        // WS_GROUP starts a second radio group; without it, choosing an order would clear the
        // effect chosen above.
        t.Add(IDC_UPPER_FIRST, ControlKind::RadioButton, CString(u"上段から"), WS_TABSTOP | WS_GROUP, 395, 20, 46, 10);
        t.Add(IDC_LOWER_FIRST, ControlKind::RadioButton, CString(u"下段から"), 0, 443, 20, 46, 10);
    }
    t.Add(0, ControlKind::Static,
        CString(m_bGeotext ? u"配置範囲 (各層は配置線上の基準端から縦間隔ごとの点に始まり、敷設長 L だけ水平に"
                             u"のり面の奥へ敷設)"
                           : u"アンカー配置"),
        SS_LEFT, 7, 43, 486, 10);
    t.Add(IDC_AREAS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 54, 486, 96);
    t.Add(IDC_ADD_ROW, ControlKind::PushButton, CString(u"行追加"), WS_TABSTOP, 7, 153, 50, 14);
    t.Add(IDC_DELETE_ROW, ControlKind::PushButton, CString(u"行削除"), WS_TABSTOP, 61, 153, 50, 14);
    t.Add(IDC_MOUSE, ControlKind::CheckBox, CString(u"マウスで配置線を入力"), WS_TABSTOP, 120, 155, 100, 10);
    if (!m_bGeotext)
        LayoutRates(t, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, 154);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, 439, 153, 54, 14);
    t.Add(0, ControlKind::Static, CString(u"計算結果"), SS_LEFT, 7, 172, 100, 10);
    if (!m_bGeotext)
        t.Add(IDC_SHORT_ANCHORAGE, ControlKind::Static, CString(), SS_LEFT, 110, 172, 383, 10);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), 0, 7, 183, 486, 44);
    if (!m_bGeotext)
        t.Add(IDC_OVER_ALLOWABLE, ControlKind::Static, CString(), SS_LEFT, 7, 231, 486, 10);
    const int y = 246;
    t.Add(IDC_STRATUM, ControlKind::PushButton, CString(u"地層の設定"), WS_TABSTOP, 7, y, 60, 14);
    t.Add(IDC_BUNKEN, ControlKind::PushButton, CString(u"設計基準"), WS_TABSTOP, 71, y, 60, 14);
    if (m_bOrder)
        t.Add(IDC_DESIGN, ControlKind::PushButton, CString(u"設計条件"), WS_TABSTOP, 250, y, 54, 14);
    if (!m_bGeotext)
        t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"詳細"), WS_TABSTOP, 313, y, 54, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷項目"), WS_TABSTOP, 376, y, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 439, y, 54, 14);
}

void CAnchorFlowDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_AREAS, m_areas);
    DDX_Control(dx, IDC_RESULT, m_result);
}

// Fills the window once, the entries from the data and then the grids. It also works without a
// plan, with a default data object standing in for it.
BOOL CAnchorFlowDlg::OnInitDialog()
{
    // The grid members are used from the next line on, so they must be bound to their controls by
    // the time the base call returns.
    CDialog::OnInitDialog();
    InitAreaGrid(m_areas, m_bGeotext);
    const CString titles[]
        = {CString(u"状態"), CString(u"Fs"), CString(u"対策後Fs"), CString(m_bGeotext ? u"ΣT·y/R" : u"引止めΣP"),
            CString(m_bGeotext ? u"-" : u"締付けΣP"), CString(u"必要抑止力")};
    const CString orderTitles[] = {CString(u"施工段階"), CString(u"設置本数"), CString(u"Fs 常時"),
        CString(u"Fs 地震時"), CString(u"不足抑止力"), CString()};
    m_result.SetMaxCols(6);
    m_result.SetMaxRows(2);
    for (long col = 1; col <= 6; ++col) {
        SetText(&m_result, col, SS_HEADER, (m_bOrder ? orderTitles : titles)[col - 1]);
        m_result.SetColWidth(col, 11);
        SetLock(&m_result, col, -1, true);
    }
    // Layers give no tightening part; the steps have five columns.
    SetColHidden(&m_result, 5, m_bGeotext);
    SetColHidden(&m_result, 6, m_bOrder);
    if (!m_bOrder) {
        SetText(&m_result, 1, 1, CString(u"常時"));
        SetText(&m_result, 1, 2, CString(u"地震時"));
    }
    // Only the states the case computes are shown: a state it does not
    // compute has neither a result row nor a planned safety factor.
    const std::array<bool, 2> computed = ComputedStates();
    for (long q = 0; q < 2; ++q) {
        if (!m_bOrder)
            SetRowHidden(&m_result, q + 1, !computed[size_t(q)]);
        GetDlgItem(q == 0 ? IDC_PFS_N : IDC_PFS_Q)->EnableWindow(computed[size_t(q)]);
    }
    // Serves both as the data when there is no plan and as the measure of untouched data: equality
    // with it tells OpeningPlanFs that nothing has been entered yet.
    const CAnchorData none;
    const CAnchorData& data = m_plan ? Data() : none;
    const std::array<double, 2> pfs = m_plan ? OpeningPlanFs(data.m_pFs, data == none) : data.m_pFs;
    SetDlgItemText(IDC_PFS_N, PlanNumberText(pfs[0], 2));
    SetDlgItemText(IDC_PFS_Q, PlanNumberText(pfs[1], 2));
    if (m_bGeotext) {
        SetDlgItemText(IDC_ALPHA1, PlanNumberText(data.m_alpha1, 3));
        SetDlgItemText(IDC_HFS_N, PlanNumberText(data.m_HFs[0], 2));
        SetDlgItemText(IDC_HFS_Q, PlanNumberText(data.m_HFs[1], 2));
        CheckDlgButton(IDC_SURCHARGE, data.m_bSurcharge ? BST_CHECKED : BST_UNCHECKED);
    } else
        CheckRadioButton(IDC_PULL, IDC_BOTH, IDC_PULL + std::clamp(data.m_nEffect, 0, 2));
    if (!m_bGeotext)
        ShowRates(*this, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, data);
    if (m_bOrder)
        CheckRadioButton(IDC_UPPER_FIRST, IDC_LOWER_FIRST, data.m_nOrder ? IDC_LOWER_FIRST : IDC_UPPER_FIRST);
    ShowResults();
    return TRUE;
}

// Spread columns count from 1 and the column tables from 0, hence the shifts by one here and in
// ShowAreaRows.
void CAnchorFlowDlg::InitAreaGrid(CSpread7& grid, bool geotext)
{
    const int cols = ColumnCount(geotext);
    grid.SetMaxCols(cols);
    for (long col = 1; col <= cols; ++col) {
        const CString head = ColumnTitle(geotext, int(col) - 1);
        SetText(&grid, col, SS_HEADER, head);
        const bool name = geotext ? col == kColGeotextName + 1 : col == kColName + 1;
        grid.SetColWidth(col, AnchorFlowColumnWidth(head, name));
    }
}

// The counterpart of ReadAreaRows and Apply: a value that was filled in for a blank, such as an
// offset of 0, appears as a number.
void CAnchorFlowDlg::ShowAreaRows(CSpread7& grid, const CAnchorHaitiAreaArray& areas, bool geotext)
{
    const int cols = ColumnCount(geotext);
    // One row more than there are areas, so an empty one is left for the next entry: 3 areas give
    // 10 rows, 12 areas give 13.
    grid.SetMaxRows(std::max<long>(kAnchorFlowRows, areas.GetSize() + 1));
    // The whole grid is cleared first, since the new list may be shorter and some cells below are
    // written conditionally.
    for (long row = 1; row <= grid.GetMaxRows(); ++row)
        for (long col = 1; col <= cols; ++col)
            SetText(&grid, col, row, CString());
    for (int i = 0; i < areas.GetSize(); ++i) {
        const CAnchorHaitiArea& a = *areas.GetAt(i);
        const long row = i + 1;
        SetText(&grid, 1, row, a.m_x1, 3);
        SetText(&grid, 2, row, a.m_y1, 3);
        SetText(&grid, 3, row, a.m_x2, 3);
        SetText(&grid, 4, row, a.m_y2, 3);
        // -1 stands for a blank count and leaves the cell empty.
        if (a.m_nCount >= 0)
            SetText(&grid, 5, row, a.m_nCount);
        SetText(&grid, 6, row, a.m_tate, 3);
        SetText(&grid, 7, row, a.m_hanare, 3);
        if (geotext) {
            SetText(&grid, 8, row, a.m_L, 3);
            SetText(&grid, 9, row, a.m_TA[0], 2);
            SetText(&grid, 10, row, a.m_TA[1], 2);
            SetText(&grid, 11, row, a.m_pitch, 3);
            SetText(&grid, kColGeotextName + 1, row, a.m_name);
        } else {
            SetText(&grid, 8, row, a.m_theta, 2);
            SetText(&grid, 9, row, a.m_Td, 2);
            SetText(&grid, 10, row, a.m_pitch, 3);
            SetText(&grid, 11, row, a.m_Lf, 3);
            SetText(&grid, 12, row, a.m_La, 3);
            SetText(&grid, kColHanryoku + 1, row, a.m_hanryoku, 3);
            SetText(&grid, kColName + 1, row, a.m_name);
            const CAnchorTendon& t = a.m_tendon;
            // Without the check the tendon holds nothing that was typed except the default λ = 1,
            // which is not shown as if it had been entered.
            if (t.m_bTdCalc) {
                SetText(&grid, kColLambda + 1, row, t.m_lambda, 3);
                SetText(&grid, kColTus + 1, row, t.m_Tus, 1);
                // A value whose flag says it is missing goes out as the unset number, whatever the
                // field holds.
                SetText(&grid, kColTys + 1, row, t.m_bBy ? -9e32 : t.m_Tys, 1);
                SetText(&grid, kColU + 1, row, t.m_bBt ? -9e32 : t.m_U, 2);
                SetText(&grid, kColDa + 1, row, t.m_da, 1);
                SetText(&grid, kColTaub + 1, row, t.m_bBt ? -9e32 : t.m_taub, 3);
                SetText(&grid, kColTau + 1, row, t.m_tau, 3);
            }
        }
    }
}

// Returns every row, blank ones too, so that the index of a row is its place in the grid and the
// messages of Apply can name it.
std::vector<CAnchorFlowDlg::Row> CAnchorFlowDlg::ReadAreaRows(CSpread7& grid, bool geotext)
{
    std::vector<Row> rows;
    const int cols = ColumnCount(geotext);
    for (long row = 1; row <= grid.GetMaxRows(); ++row) {
        Row r;
        for (long col = 1; col <= cols; ++col)
            r.push_back(GetTextStr(&grid, col, row));
        rows.push_back(std::move(r));
    }
    return rows;
}

void CAnchorFlowDlg::ShowAreas()
{
    static const CAnchorHaitiAreaArray empty;
    ShowAreaRows(m_areas, m_plan ? Data().GetAreas() : empty, m_bGeotext);
}

// Used for the driving order in place of ShowValues: one row for each step, so the row count
// follows the result.
void CAnchorFlowDlg::ShowSteps()
{
    static const std::vector<CAnchorStep> none;
    const std::vector<CAnchorStep>& steps = m_plan ? Data().GetSteps() : none;
    // Two rows remain even without steps, and all six columns are cleared so that no row of an
    // earlier, longer result stays.
    m_result.SetMaxRows(std::max<long>(2, long(steps.size())));
    for (long row = 1; row <= m_result.GetMaxRows(); ++row)
        for (long col = 1; col <= 6; ++col)
            SetText(&m_result, col, row, CString());
    for (size_t i = 0; i < steps.size(); ++i) {
        const CAnchorStep& s = steps[i];
        const long row = long(i) + 1;
        SetText(&m_result, 1, row, s.m_remark);
        SetText(&m_result, 2, row, s.m_nInstalled);
        SetText(&m_result, 3, row, InstalledFs(s.m_result, 0), 3);
        SetText(&m_result, 4, row, InstalledFs(s.m_result, 1), 3);
        // What the anchors of the step leave missing.
        const double pr = s.m_result.m_PrRest[0];
        // A surplus counts as nothing missing: -35 is shown as 0. A value that was not computed
        // stays unset and does not turn into 0. Index 0 is the normal state.
        SetText(&m_result, 5, row, isvalids(pr) ? std::max(pr, 0.0) : -9e32, 2);
    }
}

// Index 0 is the normal state and 1 the seismic one, as in the result arrays. Without a case both
// are taken as computed, so no entry is disabled.
std::array<bool, 2> CAnchorFlowDlg::ComputedStates() const
{
    if (!m_case)
        return {true, true};
    return {m_case->HasNormal(), m_case->HasSeismic()};
}

// Also refills the placement grid from the data, so rows typed but not yet applied are replaced.
// It is therefore to be called after the entries have been applied or when they may go.
void CAnchorFlowDlg::ShowResults()
{
    ShowAreas();
    if (m_bOrder)
        ShowSteps();
    else
        ShowValues();
    // Anchors that cannot carry their design force are named under the
    // results, and a calculation that finds them warns once.
    const CString over = m_plan && !m_bGeotext ? Data().GetOverAllowableText() : CString();
    if (!m_bGeotext) {
        SetDlgItemText(IDC_SHORT_ANCHORAGE, m_plan ? ShortAnchorageText(Data()) : CString());
        SetDlgItemText(IDC_OVER_ALLOWABLE, over);
    }
    // Taken and cleared at once, also when the calculation failed, so the warning cannot turn up
    // at a later refresh that had no calculation.
    const bool checkAllowable = std::exchange(m_bPendingAllowable, false);
    // A calculation that could not be done says why (its entries stay).
    if (m_nPendingStatus != kCalcOk) {
        const int status = m_nPendingStatus;
        // Cleared before the message box, which runs its own message loop: a refresh arriving
        // meanwhile would otherwise show the same message again.
        m_nPendingStatus = kCalcOk;
        AfxMessageBox(StatusMessage(status), MB_OK | MB_ICONEXCLAMATION);
    } else if (checkAllowable && !over.IsEmpty()) {
        // The anchors' own verdict: the factor is judged in the results.
        AfxMessageBox(over + CString(u"\n") + CAnchorData::OverAllowableVerdict(), MB_OK | MB_ICONEXCLAMATION);
    }
}

// Rows are the states and columns the results. The first column keeps the state names that
// OnInitDialog wrote, so writing starts at column 2.
void CAnchorFlowDlg::ShowValues()
{
    const CArcAnchorResult none;
    const CArcAnchorResult& r = m_plan ? Data().GetResult() : none;
    for (long q = 0; q < 2; ++q) {
        const size_t i = size_t(q);
        SetText(&m_result, 2, q + 1, r.m_Fs[i], 3);
        SetText(&m_result, 3, q + 1, r.m_AFs[i], 3);
        SetText(&m_result, 4, q + 1, r.m_Pcos[i], 2);
        SetText(&m_result, 5, q + 1, m_bGeotext ? -9e32 : r.m_Psin[i], 2);
        // The force the slope needs without the works, as the reports and
        // the list of circles give it.
        SetText(&m_result, 6, q + 1, r.m_Pr[i], 2);
    }
}

// Reads text as it stands and judges nothing; Apply does the checks. Fields without a control in
// this kind keep the defaults of Entry.
CAnchorFlowDlg::Entry CAnchorFlowDlg::ReadEntry()
{
    Entry e;
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    if (m_bOrder)
        e.order = GetCheckedRadioButton(IDC_UPPER_FIRST, IDC_LOWER_FIRST) == IDC_LOWER_FIRST;
    if (m_bGeotext) {
        GetDlgItemText(IDC_ALPHA1, e.alpha1);
        GetDlgItemText(IDC_HFS_N, e.hfsN);
        GetDlgItemText(IDC_HFS_Q, e.hfsQ);
        e.surcharge = IsDlgButtonChecked(IDC_SURCHARGE) != 0;
    } else {
        const int id = GetCheckedRadioButton(IDC_PULL, IDC_BOTH);
        // With no button checked the effect becomes 2, the same as for both.
        e.effect = id == IDC_PULL ? 0 : id == IDC_TIGHTEN ? 1 : 2;
        ReadRates(*this, {IDC_KTUS, IDC_KTYS, IDC_HIKI}, e);
    }
    e.rows = ReadAreaRows(m_areas, m_bGeotext);
    return e;
}

// Needs m_plan, which Data dereferences; the case and the calculation may be missing, and the
// layers are then applied without the comparison with the terrain.
bool CAnchorFlowDlg::ApplyEntries(CString& message)
{
    // Layers are checked against the section of the case they are laid in.
    const CShape* terrain = m_bGeotext && m_case && m_cl ? m_case->GetActiveShape(kTerrain, *m_cl) : nullptr;
    return Apply(ReadEntry(), m_bGeotext, Data(), message, terrain);
}

// Needs m_plan, m_case and m_cl, and works on the data as last applied, not on the text in the
// window. The results are not shown here: the status is kept for the next ShowResults.
void CAnchorFlowDlg::Compute()
{
    // hardware_concurrency may return 0 when the number is not known, and it is passed on as it
    // is. The arcs are a local lent to Keisan for the one call.
    const CAnchorArcs arcs = CAnchorArcs::Of(*m_case, m_arcCase, m_repeat, int(std::thread::hardware_concurrency()));
    m_plan->Keisan(*m_cl, *m_case, &arcs);
    m_nPendingStatus = Data().GetResult().m_nStatus;
    m_bPendingAllowable = true;
    // The view draws the plan, so it is repainted with the new results.
    if (CWnd* view = GetParent())
        view->Invalidate();
}

// Switching either way forgets a first point already clicked, so a line is not joined from clicks
// of two separate sessions.
void CAnchorFlowDlg::OnMouse()
{
    if (!m_plan)
        return;
    m_bMouse = IsDlgButtonChecked(IDC_MOUSE) != 0;
    m_bFirstPoint = false;
    Data().m_bSnapAnchor = 0;
    if (m_bMouse)
        m_plan->SetMouseHandler([this](const CDPoint& p) { TakePoint(p.x, p.y); });
    else
        m_plan->SetMouseHandler(nullptr);
}

// Two clicks make a line: the first is held in m_px and m_py, the second writes both ends into the
// grid. Clicks at (1, 2) and (5, 8) fill X1 to Y2 with 1, 2, 5, 8. The data is not touched until
// the entries are applied.
void CAnchorFlowDlg::TakePoint(double x, double y)
{
    if (!m_bFirstPoint) {
        m_px = x;
        m_py = y;
        m_bFirstPoint = true;
        return;
    }
    m_bFirstPoint = false;
    // The line goes into the first empty row of the grid.
    long row = 1;
    // A row counts as empty when its X1 is; whatever stands in its Y1, X2 and Y2 is then
    // overwritten.
    while (row <= m_areas.GetMaxRows() && !GetTextStr(&m_areas, 1, row).IsEmpty())
        ++row;
    // With no empty row the loop ends one past the last, and the grid grows by exactly that row.
    if (row > m_areas.GetMaxRows())
        m_areas.SetMaxRows(row);
    SetText(&m_areas, 1, row, m_px, 3);
    SetText(&m_areas, 2, row, m_py, 3);
    SetText(&m_areas, 3, row, x, 3);
    SetText(&m_areas, 4, row, y, 3);
}

void CAnchorFlowDlg::OnAddRow() { m_areas.SetMaxRows(m_areas.GetMaxRows() + 1); }

// Moves the rows below up by one and blanks the last, so the number of rows stays the same. As
// texts are copied, entries not yet applied move along unchanged.
void CAnchorFlowDlg::OnDeleteRow()
{
    const long row = m_areas.GetActiveRow();
    const long last = m_areas.GetMaxRows();
    if (row < 1 || row > last)
        return;
    const int cols = ColumnCount(m_bGeotext);
    // Runs from the top down, so each row is read before it is overwritten. When the last row is
    // the active one, nothing moves and it is just cleared.
    for (long r = row; r < last; ++r)
        for (long col = 1; col <= cols; ++col)
            SetText(&m_areas, col, r, GetTextStr(&m_areas, col, r + 1));
    for (long col = 1; col <= cols; ++col)
        SetText(&m_areas, col, last, CString());
}

// Sent, not posted: the view has finished the request when this returns. Without a parent nothing
// happens.
void CAnchorFlowDlg::Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd* view = GetParent())
        view->SendMessage(message, wParam, lParam);
}

void CAnchorFlowDlg::OnCancel()
{
    // A modal dialog is ended by the base class and tells the view nothing; the view ends a
    // modeless one after the message below.
    if (IsModal()) {
        if (m_bMouse && m_plan)
            m_plan->SetMouseHandler(nullptr);
        m_bMouse = false;
        CDialog::OnCancel();
        return;
    }
    if (m_bMouse && m_plan)
        m_plan->SetMouseHandler(nullptr);
    // Cleared with the handler, so the destructor does not take away a handler that someone else
    // has set in the plan by then.
    m_bMouse = false;
    // Posted: the view ends the flow, which destroys this dialog, and that
    // must not happen inside the dialog's own handler.
    if (CWnd* view = GetParent())
        view->PostMessage(m_bGeotext ? WM_TAISAKU_GEOTEXT_CLOSED : WM_TAISAKU_ANCHOR_CLOSED, 0, 0);
    else
        ShowWindow(SW_HIDE);
}

} // namespace arn
