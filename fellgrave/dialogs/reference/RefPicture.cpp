/*
 * Supplies the help pictures of the dialogs by ID, from a bitmap resource if there is one and
 * otherwise drawn in code. ShowRefPicture puts a picture on a label and gets it from
 * LoadRefPicture, which takes the size from RefPictureSize and lets DrawRefPicture paint into a
 * memory bitmap. Draw sends the ID to one of the drawing functions here or to the common, arc,
 * project and stability helpers. All coordinates are fixed pixels within the listed size, so a
 * changed size or layout has to be matched by hand in the other.
 */
#include "dialogs/reference/RefPicture.h"

#include "dialogs/reference/RefArcPicture.h"
#include "dialogs/reference/RefCommonPicture.h"
#include "dialogs/reference/RefProjectPicture.h"
#include "dialogs/reference/RefSectionPicture.h"
#include "dialogs/reference/RefSketch.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "framework/Bitmap.h"
#include "framework/DC.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

using namespace refsketch;

namespace {

struct PictureSize
{
    UINT id;
    int cx;
    int cy;
};

// Each ID here has its case in Draw. A new picture needs both: without a size LoadRefPicture gives
// up before drawing, and without a case the ID falls through to the helpers.
constexpr PictureSize kSizes[] = {
    {kPictureConfirmMark, 510, 660},
    {kPictureBoringReal, 490, 330},
    {kPictureBaseGround, 460, 320},
    {kPictureCalcN, 350, 350},
    {kPictureAlphaArch, 460, 170},
    {kPictureAlphaArch2019, 460, 170},
    {kPictureGroundType, 460, 60},
    {kPictureGroundPeriod, 460, 60},
    {kPictureNonLiquefied, 550, 240},
    {kPictureDiluvialClay, 530, 560},
    {kPictureRightClick, 14, 14},
    {kPictureDistributedLoad, 280, 100},
    {kPictureSlopeGradient, 240, 140},
};

void DrawConfirmMark(CRefSketch& s)
{
    s.Text(16, 14, u"確認マークについて", 18, kTitle, true);
    s.Lines(16, 50,
        {u"解析地点の一覧の「表示」欄は、地点ごとの目印です。",
            u"入力内容を確かめた地点などにチェックを付けてください。",
            u"チェックを付けた地点は、一覧の行全体が色付きで表示されます。"});
    // The list as the dialog shows it.
    const int left = 40;
    // Right edges of the cells, not widths: from left = 40 the columns are 50, 50, 60 and 270
    // wide.
    const std::initializer_list<int> rights = {90, 140, 200, 470};
    s.Row(left, 140, 22, rights, {u"表示", u"無効", u"No.", u"地点名"}, kHeader);
    const struct
    {
        bool confirmed;
        const char16_t* number;
        const char16_t* name;
    } rows[] = {{true, u"1", u"No.1"}, {false, u"2", u"No.2"}, {true, u"3", u"No.3"}, {false, u"4", u"No.4"}};
    // The first row starts where the header ends, 140 + 22 = 162; the four rows then end at 250.
    int y = 162;
    for (const auto& row : rows) {
        const COLORREF fill = row.confirmed ? kConfirmedRow : kWhite;
        s.Row(left, y, 22, rights, {u"", u"", row.number, row.name}, fill);
        // Both boxes sit 19 pixels inside their column, the first starting at 40 and the second at
        // 90, hence the offsets 19 and 69.
        s.Check(left + 19, y + 5, row.confirmed);
        s.Check(left + 69, y + 5, false);
        y += 22;
    }
    s.Text(left, y + 8, u"↑ チェックを付けた行（No.1、No.3）", 13, kMark);

    // The plan: the points, the confirmed ones marked.
    s.Lines(
        16, 300, {u"平面図では、表示項目の「確認マーク」を表示にすると、", u"チェックを付けた地点に印が付きます。"});
    const CRect plan(40, 360, 470, 620);
    s.Box(plan, RGB(245, 250, 245), kGrey);
    const struct
    {
        int x;
        int y;
        bool confirmed;
        const char16_t* name;
    } points[] = {
        {110, 430, true, u"No.1"}, {230, 520, false, u"No.2"}, {330, 420, true, u"No.3"}, {400, 560, false, u"No.4"}};
    for (const auto& p : points) {
        // The large mark goes down first; drawn after the small black dot it would cover it.
        if (p.confirmed) {
            s.Dot(p.x, p.y, 12, kConfirmedRow, kMark);
        }
        s.Dot(p.x, p.y, 5, kBlack);
        s.Text(p.x + 16, p.y - 8, p.name, 13);
    }
    s.Text(plan.left + 8, plan.bottom + 8, u"○ 確認マークの付いた地点", 13, kMark);
}

void DrawBoringReal(CRefSketch& s)
{
    s.Text(16, 14, u"調査値と設計値", 18, kTitle, true);
    const int left = 20;
    const std::initializer_list<int> rights = {100, 180, 260};
    s.Row(left, 52, 34, rights, {u"深度(m)", u"調査N値", u"設計N値"}, kHeader);
    const struct
    {
        const char16_t* depth;
        const char16_t* real;
        const char16_t* design;
        // Set by hand, not worked out from the two texts: whoever changes a sample value must keep
        // the flag in step, as it alone picks the magenta of the design value.
        bool differs;
    } rows[] = {{u"1.15", u"3", u"3", false}, {u"2.15", u"8", u"8", false}, {u"3.15", u"12", u"12", false},
        {u"4.15", u"50", u"30", true}, {u"5.15", u"18", u"18", false}};
    // Header top 52 plus its height 34.
    int y = 86;
    for (const auto& r : rows) {
        s.Row(
            left, y, 22, rights, {r.depth, r.real, r.design}, kWhite, {kBlack, kBlack, r.differs ? kMagenta : kBlack});
        y += 22;
    }
    s.Lines(280, 56,
        {u"調査N値：", u"  ボーリング調査で得られたN値。", u"", u"設計N値：", u"  液状化の判定に用いるN値。",
            u"  調査N値と異なる値は", u"  赤紫色で表示されます。"},
        13);
    s.Lines(20, 220,
        {u"設計N値は自由に編集できます。調査N値は「調査値を編集する」に", u"チェックを付けたときだけ編集できます。",
            u"N値は0～999.99の範囲で、小数2桁まで入力できます。"},
        13);
}

void DrawBaseGround(CRefSketch& s)
{
    s.Text(16, 12, u"耐震設計上の基盤面", 18, kTitle, true);
    // The column runs from x 40 to 200 and starts at y 50; each entry gives the lower edge of its
    // layer, so the first reaches from 50 to 90 and the next from there to 150.
    s.Column(40, 200, 50,
        {{90, kClay, u"沖積 粘性土"}, {150, kSand, u"沖積 砂質土"}, {200, kClay, u"洪積 粘性土"},
            {230, kSand, u"洪積 砂質土"}, {290, kBase, u"基盤 (岩盤など)"}});
    s.Line(20, 50, 220, 50, kBlack, 2);
    s.Text(222, 42, u"地表面", 13);
    // Lies at 230, the lower edge of the fourth layer and so the top of the base layer. The label,
    // and the H line that ends at 228, depend on the same value and move with it.
    s.Line(20, 230, 220, 230, kMark, 2, PS_DASH);
    s.Text(222, 222, u"耐震設計上の基盤面", 13, kMark, true);
    s.Line(30, 52, 30, 228, kBlack);
    s.Text(8, 132, u"H", 13);
    s.Lines(222, 70,
        {u"地盤種別は、地表面から", u"耐震設計上の基盤面までの", u"地層で求めます。", u"",
            u"基盤とする地層の「基盤」欄に", u"チェックを付けると、その地層の", u"上面が基盤面になります。"},
        13);
}

void DrawCalcN(CRefSketch& s)
{
    s.Text(16, 12, u"平均N値の求め方", 18, kTitle, true);
    // A layer between two boundaries with its N values.
    s.Box(CRect(40, 60, 150, 240), kSand);
    s.Line(20, 60, 170, 60, kBlack, 2);
    s.Line(20, 240, 170, 240, kBlack, 2);
    s.Text(176, 52, u"地層の上端", 13);
    s.Text(176, 232, u"地層の下端", 13);
    const int ys[] = {85, 125, 165, 205};
    const char16_t* names[] = {u"N1", u"N2", u"N3", u"N4"};
    for (int i = 0; i < 4; ++i) {
        // The dots stand in the middle of the layer box, (40 + 150) / 2 = 95, and at depths
        // between its edges 60 and 240.
        s.Dot(95, ys[i], 4, kBlack);
        s.Text(106, ys[i] - 8, names[i], 13);
    }
    s.Text(20, 262, u"平均N値 = (N1 + N2 + … + Nn) / n", 14, kBlack, true);
    s.Lines(20, 292, {u"地層の上端から下端までの深度にある", u"N値の平均を、その地層の平均N値とします。"}, 13);
}

// Both variants show the same accelerations in different units, so the texts must be changed in
// pairs: 1.5 to 2.0 m/s2 is 150 to 200 cm/s2, and 3.5 is 350. Draw asks for metres only for
// kPictureAlphaArch2019.
void DrawAlpha(CRefSketch& s, bool metres)
{
    s.Text(16, 12, u"設計水平加速度 αmax", 18, kTitle, true);
    const std::initializer_list<int> rights = {150, 300, 440};
    s.Row(20, 50, 26, rights, {u"", u"レベル1", u"レベル2"}, kHeader);
    s.Row(20, 76, 26, rights, {u"地震の規模", u"中地震", u"大地震"}, kWhite);
    // The colour 0x8000FF is a COLORREF with red in the low byte: red 255, green 0, blue 128.
    s.Row(20, 102, 26, rights,
        {metres ? u"αmax(m/s2)" : u"αmax(cm/s2)", metres ? u"1.5 ～ 2.0" : u"150 ～ 200", metres ? u"3.5" : u"350"},
        kWhite, {kBlack, 0x8000FF, 0x8000FF});
    s.Text(20, 140, u"表の値を選んで「代入する」を押すと、入力欄に代入されます。", 13);
}

// The flag changes only the name given to TG in the heading; the formula and the legend are the
// same for both IDs.
void DrawGroundType(CRefSketch& s, bool period)
{
    s.Text(10, 6, period ? u"基本固有周期  TG = 4 Σ ( Hi / Vsi )" : u"地盤の特性値  TG = 4 Σ ( Hi / Vsi )", 15, kBlack,
        true);
    s.Text(10, 32, u"Hi：i番目の地層の厚さ(m)   Vsi：i番目の地層の平均せん断弾性波速度(m/s)", 12);
}

// The table is fixed text and asks no judging code, so a change of the default rule has to be
// copied here by hand. The mark colour goes to the two cells that are judged, grey to the rest.
void DrawNonLiquefied(CRefSketch& s)
{
    s.Text(16, 12, u"非液状化層について", 18, kTitle, true);
    s.Lines(16, 44,
        {u"非液状化層とした地層は、液状化の判定を行いません。",
            u"「非液状化層を指定する」にチェックがないときは、堆積時代と土質から次のように定まります。"},
        13);
    const std::initializer_list<int> rights = {150, 280, 410, 530};
    s.Row(20, 100, 24, rights, {u"", u"粘性土", u"砂質土", u"礫質土"}, kHeader);
    s.Row(20, 124, 24, rights, {u"沖積世", u"非液状化層", u"判定する", u"判定する"}, kWhite,
        {kBlack, kGrey, kMark, kMark});
    s.Row(20, 148, 24, rights, {u"洪積世", u"非液状化層", u"非液状化層", u"非液状化層"}, kWhite,
        {kBlack, kGrey, kGrey, kGrey});
    s.Row(20, 172, 24, rights, {u"岩盤", u"非液状化層", u"非液状化層", u"非液状化層"}, kWhite,
        {kBlack, kGrey, kGrey, kGrey});
    s.Text(20, 208, u"チェックを付けると、地層ごとの「非液状化層」欄で指定できます。", 13);
}

void DrawDiluvialClay(CRefSketch& s)
{
    s.Text(16, 12, u"洪積土層と粘性土の液状化について", 18, kTitle, true);
    s.Column(40, 220, 60,
        {{120, kSand, u"沖積 砂質土"}, {180, kClay, u"沖積 粘性土"}, {250, kGravel, u"沖積 礫質土"},
            {330, kSand, u"洪積 砂質土"}, {390, kClay, u"洪積 粘性土"}});
    const struct
    {
        int y;
        const char16_t* text;
        // Each y is the middle of its layer less 8, which centres the text: the first layer runs
        // from 60 to 120, middle 90, so 82. Moving a layer edge above means working out its mark
        // again.
        COLORREF color;
    } marks[] = {{82, u"判定する", kMark}, {142, u"非液状化層", kGrey}, {207, u"判定する", kMark},
        {282, u"非液状化層", kGrey}, {352, u"非液状化層", kGrey}};
    for (const auto& m : marks) {
        s.Line(222, m.y + 7, 246, m.y + 7, m.color);
        s.Text(250, m.y, m.text, 13, m.color, true);
    }
    s.Lines(16, 410,
        {u"洪積土層は沖積土層に比べて締まっていて、液状化の", u"おそれが小さいため、非液状化層として扱います。",
            u"粘性土層も、沖積世のものを含めて非液状化層として扱います。", u"",
            u"試験結果などから判定が必要な地層があるときは、", u"「非液状化層を指定する」にチェックを付けて、",
            u"地層ごとに指定してください。"},
        13);
}

// A mouse whose right button is marked: the header of a column that opens
// a menu with the right button.
void DrawRightClick(CRefSketch& s)
{
    s.Box(CRect(2, 1, 12, 13), kWhite);
    s.Line(7, 1, 7, 6);
    s.Line(2, 6, 12, 6);
    // Drawn last, so that the filled right button covers the lines that cross its edges.
    s.Box(CRect(7, 1, 12, 7), kMark, kMark);
}

void Draw(UINT id, CRefSketch& s)
{
    switch (id) {
    case kPictureConfirmMark:
        DrawConfirmMark(s);
        break;
    case kPictureBoringReal:
        DrawBoringReal(s);
        break;
    case kPictureBaseGround:
        DrawBaseGround(s);
        break;
    case kPictureCalcN:
        DrawCalcN(s);
        break;
    case kPictureAlphaArch:
    case kPictureAlphaArch2019:
        DrawAlpha(s, id == kPictureAlphaArch2019);
        break;
    case kPictureGroundType:
    case kPictureGroundPeriod:
        DrawGroundType(s, id == kPictureGroundPeriod);
        break;
    case kPictureNonLiquefied:
        DrawNonLiquefied(s);
        break;
    case kPictureDiluvialClay:
        DrawDiluvialClay(s);
        break;
    case kPictureRightClick:
        DrawRightClick(s);
        break;
    case kPictureDistributedLoad:
        DrawDistributedLoad(s);
        break;
    case kPictureSlopeGradient:
        DrawSlopeGradient(s);
        break;
    default:
        // The helpers are tried in the order in which RefPictureSize asks them for a size, so that
        // size and drawing come from the same one; each returns whether it took the ID. The result
        // of the last is not used: an ID that none of them takes draws nothing and reports
        // nothing.
        if (!DrawCommonPicture(id, s))
            if (!DrawArcPicture(id, s))
                if (!DrawProjectPicture(id, s))
                    DrawStabilityPicture(id, s);
        break;
    }
}

} // namespace

// The local table comes first, then the helpers. A width of 0 from a helper means that it does not
// know the ID; the stability helper's answer is returned as it is, so callers must test the width
// themselves.
CSize RefPictureSize(UINT id)
{
    for (const PictureSize& p : kSizes)
        if (p.id == id)
            return CSize(p.cx, p.cy);
    const CSize common = CommonPictureSize(id);
    if (common.cx > 0)
        return common;
    const CSize arc = ArcPictureSize(id);
    if (arc.cx > 0)
        return arc;
    const CSize project = ProjectPictureSize(id);
    return project.cx > 0 ? project : StabilityPictureSize(id);
}

void DrawRefPicture(CDC& dc, UINT id)
{
    CRefSketch sketch(dc);
    Draw(id, sketch);
}

BOOL LoadRefPicture(CBitmap& bitmap, UINT id)
{
    // A bitmap resource with this ID wins over the drawing, and its size then need not agree with
    // RefPictureSize.
    if (bitmap.LoadBitmap(id))
        return TRUE;
    const CSize size = RefPictureSize(id);
    if (size.cx <= 0)
        return FALSE;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    if (!bitmap.CreateCompatibleBitmap(&memory, size.cx, size.cy))
        return FALSE;
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawRefPicture(memory, id);
    // The bitmap is taken out of the memory DC before that DC goes out of scope, so the caller
    // receives it free of a DC.
    memory.SelectObject(old);
    return TRUE;
}

// Leaves the dialog unchanged, without a message, when the dialog is null, the control is missing
// or no QLabel, or the picture cannot be made.
void ShowRefPicture(CWnd* dialog, int id, UINT picture)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    // qobject_cast of a null pointer gives null, so the single test of label below also covers a
    // missing dialog or control.
    auto* label = qobject_cast<QLabel*>(item ? CWidgetPeer::WidgetOf(item) : nullptr);
    CBitmap bitmap;
    // The label is tested first, so no picture is drawn without a place for it. The pixmap is made
    // from the image and does not need the local bitmap afterwards.
    if (label && LoadRefPicture(bitmap, picture) && bitmap.Image())
        label->setPixmap(QPixmap::fromImage(*bitmap.Image()));
}
