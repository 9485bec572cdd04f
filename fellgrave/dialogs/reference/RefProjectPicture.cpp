/*
 * Draws the explanation pictures of the map, hazard and mouse dialogs with the primitives of
 * CRefSketch, in fixed pixel positions. kProjectPictures is the list of known numbers and sizes:
 * ProjectPictureSize reads it for the layout, and DrawProjectPicture checks it before it hands
 * over to one drawing function per picture or group of related pictures. Later strokes cover
 * earlier ones, so the order of calls inside a drawing function matters. Positions are chosen for
 * the sizes in the table, so the two have to change together.
 */
#include "dialogs/reference/RefProjectPicture.h"

#include "dialogs/reference/RefSketch.h"
#include "framework/String.h"
#include "map/GeoMapConv.h"

using namespace refsketch;

namespace {

constexpr COLORREF kMap = RGB(242, 248, 240);
constexpr COLORREF kMesh = RGB(170, 170, 170);
constexpr COLORREF kValid = RGB(255, 230, 200);
// The three area colours are also the first fills of the class list in DrawPaint, where the
// painted polygon must match its row.
constexpr COLORREF kAreaA = RGB(255, 210, 210);
constexpr COLORREF kAreaB = RGB(210, 230, 255);
constexpr COLORREF kAreaC = RGB(215, 245, 200);
constexpr COLORREF kImage = RGB(225, 235, 250);

// An arrow from one point to another with its head at the second.
void Arrow(CRefSketch& s, int x1, int y1, int x2, int y2, COLORREF color = kMark)
{
    // dx and dy point back from the head against the direction of travel, 7 pixels each, or 0 on
    // an axis without movement. They decide which form of head is drawn.
    s.Line(x1, y1, x2, y2, color, 2);
    const int dx = x2 > x1 ? -7 : (x2 < x1 ? 7 : 0);
    const int dy = y2 > y1 ? -7 : (y2 < y1 ? 7 : 0);
    if (dx != 0 && dy == 0) {
        s.Line(x2, y2, x2 + dx, y2 - 5, color, 2);
        s.Line(x2, y2, x2 + dx, y2 + 5, color, 2);
    } else if (dy != 0 && dx == 0) {
        // A vertical arrow gets two slanted barbs. From (6,140) up to (6,62), dy is 7 and the
        // barbs end at (1,69) and (11,69).
        s.Line(x2, y2, x2 - 5, y2 + dy, color, 2);
        s.Line(x2, y2, x2 + 5, y2 + dy, color, 2);
    } else {
        // A diagonal arrow gets one level and one upright stroke, which together form a corner at
        // the tip. The same head serves every slope, so it looks best near 45 degrees.
        s.Line(x2, y2, x2 + dx, y2, color, 2);
        s.Line(x2, y2, x2, y2 + dy, color, 2);
    }
}

// A numbered mark: a circled number at a point.
void Mark(CRefSketch& s, int x, int y, const char16_t* number)
{
    s.Dot(x, y, 9, kWhite, kMark);
    // The right and bottom edges of a CRect are exclusive, so +10 against -9 gives 19 pixels with
    // the point in the middle.
    s.Centre(CRect(x - 9, y - 9, x + 10, y + 10), number, 12, kMark, true);
}

// A mesh of square cells over a rectangle, the cells whose centre the test
// accepts filled.
template <class Inside> void Meshes(CRefSketch& s, const CRect& area, int cell, COLORREF fill, Inside inside)
{
    // Only whole cells are drawn; a remainder narrower than a cell stays bare at the right and
    // bottom. Each box is one pixel larger than the cell, so that neighbours share one border line
    // instead of showing a double one.
    for (int y = area.top; y + cell <= area.bottom; y += cell)
        for (int x = area.left; x + cell <= area.right; x += cell)
            s.Box(CRect(x, y, x + cell + 1, y + cell + 1), inside(x + cell / 2, y + cell / 2) ? fill : kWhite, kMesh);
}

// A handle of a selected image: a small black square.
void Handle(CRefSketch& s, int x, int y) { s.Box(CRect(x - 3, y - 3, x + 4, y + 4), kBlack); }

// The image as it lies on the map: a frame with a few roads in it.
void ImageBox(CRefSketch& s, const CRect& r)
{
    s.Box(r, kImage, kTitle);
    // The roads are placed by thirds and halves of the frame, so they follow its size. In a frame
    // from y 100 to 230 the first one runs from y 143 at the left to 165 at the right.
    s.Line(r.left, r.top + r.Height() / 3, r.right, r.top + r.Height() / 2, kGrey, 2);
    s.Line(r.left + r.Width() / 3, r.top, r.left + r.Width() / 2, r.bottom, kGrey, 2);
    s.Centre(CRect(r.left, r.bottom - 24, r.right, r.bottom - 4), u"背景画像", 13, kTitle);
}

// ---- background

void DrawBackgroundLayer(CRefSketch& s)
{
    s.Title(u"背景の表示レイヤ", 8);
    // These are x positions of the right column edges in the picture, not widths: the check box at
    // x 59 lies in the column from 46 to 86.
    const std::initializer_list<int> rights = {46, 86, 160, 286};
    s.Row(14, 36, 22, rights, {u"No", u"表示", u"ハザード前面", u"背景"}, kHeader);
    const struct
    {
        const char16_t* number;
        bool shown;
        bool front;
        const char16_t* name;
    } rows[] = {{u"1", true, true, u"シェープ（道路）"}, {u"2", true, false, u"画像（地形図）"},
        {u"3", false, false, u"グリッド"}};
    // The header's top 36 plus its height 22. Three rows of 24 then end at 130, above the notes
    // that start at 140.
    int y = 58;
    for (const auto& r : rows) {
        s.Row(14, y, 24, rights, {r.number, u"", u"", r.name}, kWhite);
        // The check boxes come after the row, whose own fill would cover them; their two cells are
        // passed as empty texts.
        s.Check(59, y + 6, r.shown);
        s.Check(116, y + 6, r.front);
        y += 24;
    }
    // Runs upwards in the left margin beside the rows, since a layer higher in the list is drawn
    // further to the front.
    Arrow(s, 6, 140, 6, 62, kTitle);
    s.Lines(14, 140, {u"No.1 のレイヤが最も上に描かれます。", u"ハザード前面：ハザードマップの上に描く"}, 12);
    s.Text(14, 178, u"（チェックなし：ハザードマップの下）", 12, kGrey);
}

void DrawImagePos(CRefSketch& s, UINT id)
{
    const CRect map(20, 50, 330, 290);
    s.Box(map, kMap, kGrey);
    s.Text(map.left + 6, map.top + 4, u"平面図", 12, kGrey);
    const CRect image(80, 100, 260, 230);
    switch (id) {
    case kPictureImageClick:
        s.Title(u"クリック指定");
        ImageBox(s, image);
        // The marks sit on opposite corners, which is all that is needed to fix the rectangle:
        // lower left first, then upper right.
        Mark(s, image.left, image.bottom, u"1");
        Mark(s, image.right, image.top, u"2");
        s.Lines(350, 60,
            {u"背景画像を置く範囲の", u"① 左下の点", u"② 右上の点", u"を平面図上で順にクリックします。", u"",
                u"画像は2点を対角とする", u"範囲に合わせて描かれます。"},
            13);
        break;
    case kPictureImageDrag:
        s.Title(u"マウスドラッグ指定");
        ImageBox(s, image);
        s.Box(image, kImage, kMark, PS_DASH);
        ImageBox(s, image);
        Mark(s, image.left, image.top, u"1");
        // Starts 10 pixels in from the corner, just clear of mark 1 with its radius of 9.
        Arrow(s, image.left + 10, image.top + 8, image.right - 4, image.bottom - 4);
        Mark(s, image.right, image.bottom, u"2");
        s.Lines(350, 60,
            {u"背景画像を置く範囲を、", u"平面図上で", u"① 左ボタンを押した点から", u"② 離した点まで",
                u"ドラッグして指定します。", u"", u"ドラッグした範囲に合わせて", u"画像が描かれます。"},
            13);
        break;
    // Taken by kPictureImageMove, the remaining number that DrawProjectPicture sends here.
    default:
        s.Title(u"画像のサイズ変更、移動");
        ImageBox(s, image);
        // Three x and three y positions without the centre give eight handles, at the corners and
        // the middles of the sides: x 80, 170, 260 and y 100, 165, 230, leaving out (170,165).
        for (int x : {image.left, image.CenterPoint().x, image.right})
            for (int y : {image.top, image.CenterPoint().y, image.bottom})
                if (x != image.CenterPoint().x || y != image.CenterPoint().y)
                    Handle(s, x, y);
        // The arrow leading out of the corner stands for resizing, the one starting at the centre
        // for moving the whole image.
        Arrow(s, image.right + 4, image.bottom + 4, image.right + 44, image.bottom + 34);
        Arrow(s, image.CenterPoint().x, image.CenterPoint().y, image.CenterPoint().x - 40, image.CenterPoint().y);
        s.Lines(350, 60,
            {u"「マウス入力」にチェックを付けると、", u"選択した画像の周りに", u"ハンドル（■）が表示されます。", u"",
                u"ハンドルをドラッグ：", u"　その角・辺を動かしてサイズ変更", u"画像の内側をドラッグ：",
                u"　画像全体を移動"},
            13);
        break;
    }
}

// ---- coordinate zones

CString Shortened(const CString& text, int length)
{
    // The ellipsis counts towards the length: with a limit of 37, a text of 40 characters becomes
    // its first 36 and the ellipsis, while one of exactly 37 stays whole.
    return text.GetLength() <= length ? text : text.Left(length - 1) + CString(u"…");
}

void DrawCoordZones(CRefSketch& s)
{
    s.Title(u"平面直角座標系について");
    s.Text(260, 16, u"系ごとの原点と適用区域", 13, kGrey);
    const std::initializer_list<int> rights = {66, 200, 680};
    s.Row(10, 42, 22, rights, {u"系", u"原点（緯度・経度）", u"適用区域"}, kHeader);
    CGeoMapConv conv;
    // The default origins have to be set before the loop reads them with GetBaseBL.
    conv.DefaultBaseBL();
    int y = 64;
    // The table grows with ZONE_COUNT. With 19 zones the last row ends at 64 + 19 * 23 = 501 and
    // the note below starts at 507, inside the height of 530 given in kProjectPictures.
    for (int zone = 0; zone < CGeoMapConv::ZONE_COUNT; ++zone) {
        int latD = 0, latM = 0, lonD = 0, lonM = 0;
        double latS = 0, lonS = 0;
        const CGeoMapBL origin = conv.GetBaseBL(zone);
        origin.GetBreit(latD, latM, latS);
        origin.GetLange(lonD, lonM, lonS);
        const CString sign = CGeoMapConv::GetBaseBLSign(zone);
        // Minutes are padded to two digits, so 36 degrees 0 minutes shows as 36°00′. The seconds
        // are fetched along with them but not printed.
        const CString place = FormatString(CString(u"%d°%02d′  %d°%02d′"), latD, latM, lonD, lonM);
        const CString area = Shortened(CGeoMapConv::GetBaseBLStr(zone), 37);
        // Row gets bare pointers into sign and place, so both have to be named variables that
        // outlive the call. The area text is left empty here and written afterwards in the smaller
        // size 12, starting 6 pixels inside its column.
        s.Row(10, y, 23, rights, {sign.GetString(), place.GetString(), u""}, zone % 2 ? kWhite : RGB(248, 248, 248));
        s.Text(206, y + 5, area.GetString(), 12);
        y += 23;
    }
    s.Text(10, y + 6, u"平面図の座標は、選んだ系の X（北向き）、Y（東向き）です。", 12, kGrey);
}

// ---- hazard maps

void DrawTerritory(CRefSketch& s)
{
    s.Title(u"代表地盤モデルの領域");
    const CRect map(20, 44, 330, 260);
    s.Box(map, kMap, kGrey);
    s.Shape({CPoint(40, 60), CPoint(170, 56), CPoint(190, 150), CPoint(60, 170)}, kAreaA, kMark);
    s.Shape({CPoint(180, 70), CPoint(310, 64), CPoint(316, 200), CPoint(200, 160)}, kAreaB, kTitle);
    s.Shape({CPoint(60, 180), CPoint(190, 160), CPoint(210, 250), CPoint(50, 250)}, kAreaC, RGB(0, 120, 0));
    // Each point lies inside one of the three shapes above, in the same order: No.1 in the first,
    // No.2 in the second, No.3 in the third. Moving a shape means moving its point too.
    const struct
    {
        int x, y;
        const char16_t* name;
    } points[] = {{110, 110, u"No.1"}, {250, 130, u"No.2"}, {130, 215, u"No.3"}};
    for (const auto& p : points) {
        s.Dot(p.x, p.y, 5, kBlack);
        s.Text(p.x + 8, p.y - 8, p.name, 12, kBlack, true);
    }
    s.Lines(344, 50,
        {u"地図上に領域を作り、", u"領域ごとに代表とする", u"解析地点を設定します。", u"", u"領域の中のメッシュには、",
            u"その地点の地盤モデルが", u"用いられます。"},
        13);
}

void DrawMeshUse(CRefSketch& s)
{
    s.Title(u"有効メッシュの作成");
    const CRect area(20, 44, 320, 284);
    s.Box(area, kMap, kGrey);
    // The range: a polygon; meshes whose centre lies in it become valid.
    const auto inside = [](int x, int y) {
        const double cx = 170, cy = 164;
        return ((x - cx) * (x - cx)) / (120.0 * 120.0) + ((y - cy) * (y - cy)) / (95.0 * 95.0) <= 1.0;
    };
    // The area of 300 by 240 pixels takes exactly 15 by 12 cells of 20, so no bare strip is left
    // along its edges.
    Meshes(s, area, 20, kValid, inside);
    s.Arc(170, 164, 120, 0, 360, kMark, 2);
    s.Lines(336, 50,
        {u"「メッシュの範囲」で範囲を", u"指定すると、範囲の中に", u"中心があるメッシュが", u"有効メッシュになります。",
            u"", u"有効メッシュだけが、", u"ハザードマップの計算と", u"描画の対象になります。"},
        13);
    // The key has to use the same fill and border as the valid meshes it explains.
    s.Box(CRect(336, 240, 352, 256), kValid, kMesh);
    s.Text(358, 241, u"有効メッシュ", 13);
}

void DrawLegendPos(CRefSketch& s, bool north)
{
    s.Title(north ? u"方位・縮尺の表示位置" : u"凡例の表示位置");
    const CRect map(60, 60, 410, 380);
    s.Box(map, kMap, kBlack);
    s.Centre(CRect(map.left, map.top + 140, map.right, map.top + 170), u"図面の範囲", 14, kGrey);
    // The four placings and the adjusting along each side.
    const struct
    {
        CRect box;
        const char16_t* name;
    } places[] = {{CRect(66, 150, 126, 200), u"左"}, {CRect(344, 150, 404, 200), u"右"},
        {CRect(205, 66, 265, 106), u"上"}, {CRect(205, 334, 265, 374), u"下"}};
    for (const auto& p : places) {
        s.Box(p.box, kWhite, kTitle);
        const CPoint c = p.box.CenterPoint();
        // The boxes are told apart by their top edge alone: 66 for the upper, 334 for the lower
        // and 150 for the two at the sides. With north set, the upper box shows the arrow, the
        // lower one the scale bar, and the side boxes only a word.
        if (north && p.box.top < 110) {
            s.Text(c.x - 4, p.box.top + 3, u"N", 11, kBlack, true);
            s.Line(c.x, p.box.top + 18, c.x, p.box.bottom - 4, kBlack, 2);
        } else if (north && p.box.top > 300) {
            s.Line(p.box.left + 6, c.y - 4, p.box.right - 6, c.y - 4, kBlack, 3);
            s.Text(p.box.left + 8, c.y + 2, u"0  100m", 10);
        } else {
            s.Centre(p.box, north ? u"方位" : u"凡例", 12, kTitle);
        }
        // The side's name outside the box, towards the middle of the sheet.
        const bool across = p.box.top < 110 || p.box.top > 300;
        // For the upper and lower boxes the name goes to the right of the box, for the side boxes
        // below it, so it stays on the sheet in each case.
        s.Text(across ? p.box.right + 6 : p.box.left, across ? c.y - 8 : p.box.bottom + 4, p.name, 13, kMark, true);
    }
    // x 96 is the middle of the left box, so the arrow points along the side on which that box can
    // be shifted.
    Arrow(s, 96, 300, 96, 210);
    s.Text(104, 260, u"位置調整", 12, kMark);
    s.Lines(30, 400,
        {north ? u"方位と縮尺は、「配置」で選んだ辺（左・右・上・下）に沿って"
               : u"凡例は、「配置」で選んだ辺（左・右・上・下）に沿って",
            u"表示されます。", u"「位置調整」は、その辺に沿った位置を 0～100(%) で指定します。"},
        13);
}

void DrawMeshGround(CRefSketch& s)
{
    s.Title(u"地盤モデルの設定方法");
    s.Lines(16, 44,
        {u"① 「解析地点」のボタンで、設定する解析地点を選びます。",
            u"② 平面図上を左ボタンでドラッグすると、範囲内のメッシュに", u"　 その解析地点の地盤モデルが設定されます。",
            u"③ 右ボタンでドラッグすると、範囲内のメッシュの設定が", u"　 解除されます。"},
        13);
    const CRect area(40, 160, 500, 480);
    s.Box(area, kMap, kGrey);
    // The edges lie on mesh lines (120 = 40 + 4 * 20, 220 = 160 + 3 * 20), so the dragged range
    // covers 9 by 6 whole cells and cuts none.
    const CRect drag(120, 220, 300, 340);
    const CRect clear(320, 360, 460, 460);
    Meshes(s, area, 20, kAreaA, [&](int x, int y) { return drag.PtInRect(CPoint(x, y)); });
    s.Box(drag, kAreaA, kMark, PS_DASH);
    Meshes(s, drag, 20, kAreaA, [](int, int) { return true; });
    Arrow(s, drag.left + 6, drag.top + 6, drag.right - 6, drag.bottom - 6);
    s.Text(drag.left, drag.top - 18, u"左ドラッグ：設定", 13, kMark, true);
    // The white fill hides the meshes drawn earlier, which makes the range look emptied; it must
    // therefore follow them.
    s.Box(clear, kWhite, kTitle, PS_DASH);
    Arrow(s, clear.left + 6, clear.top + 6, clear.right - 6, clear.bottom - 6, kTitle);
    s.Text(clear.left, clear.top - 18, u"右ドラッグ：解除", 13, kTitle, true);
    // Drawn after the meshes, which would otherwise cover the point.
    s.Dot(200, 190, 5, kBlack);
    s.Text(208, 182, u"No.1", 12, kBlack, true);
    s.Text(16, 500, u"設定したメッシュは、解析地点の色で塗られます。", 13);
}

void DrawMeshNear(CRefSketch& s)
{
    s.Title(u"メッシュの自動設定");
    const CRect area(16, 40, 216, 200);
    s.Box(area, kMap, kGrey);
    const CPoint a(70, 90), b(170, 150);
    // Squared distances are enough for comparing and spare the square root. A tie goes to the
    // first point: the cell centred on (126,110) has 56² + 20² = 3536 to No.1 and 44² + 40² = 3536
    // to No.2, and is coloured for No.1. Cells nearer to No.2 stay white.
    Meshes(s, area, 20, kAreaA, [&](int x, int y) {
        const long da = (x - a.x) * (x - a.x) + (y - a.y) * (y - a.y);
        const long db = (x - b.x) * (x - b.x) + (y - b.y) * (y - b.y);
        return da <= db;
    });
    for (const CPoint& p : {a, b})
        s.Dot(p.x, p.y, 5, kBlack);
    s.Text(a.x + 8, a.y - 8, u"No.1", 12, kBlack, true);
    s.Text(b.x + 8, b.y - 8, u"No.2", 12, kBlack, true);
    s.Lines(228, 46,
        {u"地盤が設定されていない", u"有効メッシュには、", u"最も近い解析地点の", u"地盤モデルが自動で",
            u"設定されます。"},
        13);
}

// The class list of a zoning dialog and a polygon painted from it.
void DrawPaint(CRefSketch& s, const char16_t* title, std::initializer_list<const char16_t*> heads,
    std::initializer_list<int> rights, const char16_t* const (*rows)[3], int rowCount, int bottom)
{
    // The caller passes four headings and four column edges, but three texts per row, because the
    // first column holds the colour sample. rowCount must not exceed the number of rows in the
    // array.
    s.Title(title);
    s.Lines(16, 44, {u"① 一覧から分類を選びます。", u"② 平面図上の領域をクリックすると、その分類が設定されます。"}, 13);
    int y = 96;
    s.Row(16, y, 22, rights, heads, kHeader);
    const COLORREF fills[] = {kAreaA, kAreaB, kAreaC, kValid, kImage};
    for (int i = 0; i < rowCount; ++i) {
        // y moves on before each row, so after the loop it is the top of the last row, not the end
        // of the table. Four rows leave it at 96 + 4 * 22 = 184, and the map then starts at 224.
        y += 22;
        // The second row is shown as the selected one. A COLORREF keeps blue in its high byte, so
        // 0xFFFFDB is red 0xDB with full green and blue, a pale cyan.
        s.Row(16, y, 22, rights, {u"", rows[i][0], rows[i][1], rows[i][2]}, i == 1 ? 0xFFFFDB : kWhite);
        s.Box(CRect(22, y + 5, 40, y + 18), fills[i % 5], kGrey);
    }
    const int top = y + 40;
    const CRect map(16, top, 440, bottom);
    s.Box(map, kMap, kGrey);
    // Filled with kAreaB, the colour sample of the selected second row, because this polygon shows
    // the result of the click. The other one stays white as not yet set.
    s.Shape({CPoint(40, top + 20), CPoint(200, top + 14), CPoint(230, bottom - 30), CPoint(60, bottom - 20)}, kAreaB,
        kTitle);
    s.Shape({CPoint(240, top + 24), CPoint(420, top + 30), CPoint(400, bottom - 16), CPoint(250, bottom - 40)}, kWhite,
        kGrey);
    Arrow(s, 180, top - 30, 130, top + 60, kTitle);
    s.Text(136, top + 64, u"クリック", 13, kTitle, true);
    s.Lines(456, top,
        {u"選んだ分類の色で", u"領域が塗られます。", u"", u"凡例の設定で", u"分類の色や名前を", u"変えられます。"}, 13);
}

void DrawPossible(CRefSketch& s)
{
    static const char16_t* const rows[][3]
        = {{u"大", u"極大", u"埋立地、盛土地、旧河道、旧池沼、…"}, {u"小", u"大", u"自然堤防、湿地、砂州、後背低地、…"},
            {u"極小", u"小", u"扇状地、砂礫質の河原、砂丘、…"}, {u"無", u"無", u"台地、丘陵地、山地"}};
    DrawPaint(s, u"液状化の可能性の設定方法", {u"色", u"レベル1地震動", u"レベル2地震動", u"微地形"},
        {50, 160, 270, 580}, rows, 4, 470);
}

void DrawZoning(CRefSketch& s)
{
    static const char16_t* const rows[][3] = {{u"埋立地", u"4", u""}, {u"旧河道", u"4", u""}, {u"自然堤防", u"3", u""},
        {u"扇状地", u"2", u""}, {u"台地", u"1", u""}};
    // This list has one column less than DrawPaint draws, so the fourth gets no text and a width
    // of one pixel, from 420 to 421.
    DrawPaint(s, u"微地形分類の設定方法", {u"色", u"微地形分類", u"ランク", u""}, {50, 320, 420, 421}, rows, 5, 500);
}

// ---- area coordinates

void DrawPolyUse(CRefSketch& s, UINT id)
{
    const CRect table(16, 50, 250, 380);
    const std::initializer_list<int> rights = {60, 150, 240};
    s.Row(table.left, table.top, 22, rights, {u"No", u"X(m)", u"Y(m)"}, kHeader);
    // The blank fifth row separates the outer ring (1 to 4) from the inner one (5 to 7), as the
    // text of the rings picture explains.
    const char16_t* const coords[][3] = {{u"1", u"100.0", u"100.0"}, {u"2", u"100.0", u"300.0"},
        {u"3", u"250.0", u"300.0"}, {u"4", u"250.0", u"100.0"}, {u"", u"", u""}, {u"5", u"150.0", u"160.0"},
        {u"6", u"150.0", u"240.0"}, {u"7", u"200.0", u"200.0"}};
    int y = table.top + 22;
    for (int i = 0; i < 8; ++i) {
        COLORREF fill = kWhite;
        // Index 2 is the row of point 3, the same point that is enlarged on the map further down;
        // the two have to agree.
        if (id == kPicturePolyPoints && i == 2)
            fill = 0xFFFFDB;
        if (id == kPicturePolyCopy && i >= 1 && i <= 3)
            fill = RGB(200, 220, 255);
        s.Row(table.left, y, 22, rights, {coords[i][0], coords[i][1], coords[i][2]}, fill);
        y += 22;
    }
    const CRect map(280, 50, 630, 300);
    s.Box(map, kMap, kGrey);
    // The corners follow the table, with X pointing up and Y to the right as on a map: point 2 has
    // the small X 100 and the large Y 300, so it is the lower right corner.
    const CPoint outer[] = {CPoint(320, 260), CPoint(590, 260), CPoint(590, 80), CPoint(320, 80)};
    const CPoint inner[] = {CPoint(400, 200), CPoint(520, 200), CPoint(460, 130)};
    s.Shape({outer[0], outer[1], outer[2], outer[3]}, kAreaB, kTitle);
    // The inner ring is filled with the map colour over the outer area, which makes it look like a
    // hole. It has to be drawn second.
    s.Shape({inner[0], inner[1], inner[2]}, kMap, kMark);
    switch (id) {
    case kPicturePolyRings:
        s.Title(u"外周と内周");
        s.Text(326, 84, u"外周", 13, kTitle, true);
        s.Text(440, 168, u"内周", 13, kMark, true);
        s.Lines(280, 310,
            {u"空行より前の座標が外周、空行より後の座標が", u"内周（穴）になります。",
                u"内周の中は領域に含まれません。"},
            13);
        break;
    case kPicturePolyPoints:
        s.Title(u"座標点の状態");
        for (const CPoint& p : outer)
            s.Dot(p.x, p.y, 4, kWhite, kTitle);
        for (const CPoint& p : inner)
            s.Dot(p.x, p.y, 4, kWhite, kMark);
        // Drawn over the small white dot of the same point, so it must come after the loop.
        s.Dot(outer[2].x, outer[2].y, 7, kMark, kMark);
        s.Lines(280, 310,
            {u"表で選んだ行の座標点は、平面図に赤い点で", u"示されます。平面図をクリックすると、",
                u"選んだ行の座標がその点になります。"},
            13);
        break;
    default:
        s.Title(u"コピーと貼り付け");
        s.Lines(280, 310,
            {u"表の行を選んで Ctrl+C でコピー、Ctrl+V で", u"貼り付けできます。表計算ソフトの",
                u"X、Y の2列もそのまま貼り付けられます。"},
            13);
        break;
    }
}

// ---- PL integration

void DrawPLIntegral(CRefSketch& s)
{
    s.Title(u"PL値の積分方法");
    // The weight w(z) falls from 10 at the surface to 0 at 20 m, which is also where the integral
    // ends.
    s.Text(30, 44, u"PL = ∫ F・w(z) dz　（z = 0 ～ 20m）", 15, kBlack, true);
    s.Lines(30, 70, {u"F = 1 − FL（FL < 1）、0（FL ≧ 1）", u"w(z) = 10 − 0.5z　（z：深度 m）"}, 13);
    // Two graphs of F by depth: trapezoids and steps.
    const struct
    {
        int left;
        const char16_t* name;
        bool steps;
    } graphs[] = {{40, u"台形積分", false}, {320, u"階段状積分", true}};
    const int top = 140, bottom = 400, width = 220;
    // Depths and values belong together by index, and the loop below runs over exactly six of
    // them.
    const double depths[] = {2, 4, 6, 8, 10, 12};
    const double f[] = {0.0, 0.4, 0.7, 0.5, 0.2, 0.0};
    for (const auto& g : graphs) {
        s.Text(g.left, top - 24, g.name, 14, kTitle, true);
        s.Line(g.left, top, g.left + width, top);
        s.Line(g.left, top, g.left, bottom);
        s.Text(g.left + width - 20, top - 16, u"F", 12);
        s.Text(g.left - 16, bottom - 14, u"z", 12);
        // An F of 1 would fill the width of 220 pixels, and the height of 260 stands for 14 m, a
        // little more than the deepest point. For F 0.4 at 4 m the left graph gives x = 40 + 88 =
        // 128 and y = 140 + 74 = 214.
        auto px = [&](double v) { return g.left + int(v * width); };
        auto py = [&](double z) { return top + int(z / 14.0 * (bottom - top)); };
        for (int i = 0; i < 6; ++i) {
            s.Dot(px(f[i]), py(depths[i]), 3, kBlack);
            // The first point has no predecessor to be joined to.
            if (i == 0)
                continue;
            if (g.steps) {
                // The value changes halfway between two depths, so each one holds for its own
                // layer: the 0.4 at 4 m applies from 3 m to 5 m.
                const double mid = (depths[i - 1] + depths[i]) / 2;
                s.Line(px(f[i - 1]), py(depths[i - 1]), px(f[i - 1]), py(mid), kMark, 2);
                s.Line(px(f[i - 1]), py(mid), px(f[i]), py(mid), kMark, 2);
                s.Line(px(f[i]), py(mid), px(f[i]), py(depths[i]), kMark, 2);
            } else {
                s.Line(px(f[i - 1]), py(depths[i - 1]), px(f[i]), py(depths[i]), kMark, 2);
            }
        }
    }
    s.Lines(30, 416,
        {u"台形積分：判定した深度の間を直線で結んで積分します。",
            u"階段状積分：各深度の値が、その深度の受け持つ厚さの間で一定として積分します。"},
        13);
}

// ---- mouse

// A mouse seen from above with its buttons and wheel, one part marked.
void Mouse(CRefSketch& s, int x, int y, int marked)
{
    s.Box(CRect(x, y, x + 34, y + 48), kWhite);
    s.Line(x + 17, y, x + 17, y + 20);
    s.Line(x, y + 20, x + 34, y + 20);
    if (marked == 0)
        s.Box(CRect(x + 1, y + 1, x + 17, y + 20), kMark, kMark);
    if (marked == 2)
        s.Box(CRect(x + 17, y + 1, x + 34, y + 20), kMark, kMark);
    // The wheel overlaps both buttons and is drawn last, so that a marked button does not cover
    // it. In marked, 0 is the left button, 1 the wheel and 2 the right button.
    s.Box(CRect(x + 13, y + 4, x + 22, y + 16), marked == 1 ? kMark : kGrey, kBlack);
}

void DrawMouseUse(CRefSketch& s, bool map)
{
    s.Title(map ? u"マウスの操作方法（平面図）" : u"マウスの操作方法");
    const struct
    {
        int part;
        const char16_t* what;
        const char16_t* does;
    } drawing[] = {{1, u"ホイールを回す", u"拡大・縮小"}, {1, u"ホイールを押してドラッグ", u"図の移動"},
        {2, u"右クリック", u"表示位置を元に戻す"}, {0, u"左クリック", u"座標の入力（入力中の画面）"},
        {0, u"左ダブルクリック", u"土質条件を開く"}},
      plan[] = {{1, u"ホイールを回す", u"縮尺の切り替え"}, {1, u"ホイールを押してドラッグ", u"地図の移動"},
          {0, u"左クリック", u"解析地点の選択・領域の指定"}, {0, u"左ドラッグ", u"範囲の指定（入力中の画面）"},
          {2, u"右ドラッグ", u"範囲の解除（入力中の画面）"}};
    int y = 44;
    // Both tables come from one declaration and have five rows, so they share one array type and
    // the loop can run over either. A row added to only one of them would no longer compile.
    for (const auto& row : map ? plan : drawing) {
        Mouse(s, 16, y, row.part);
        s.Text(64, y + 4, row.what, 13, kBlack, true);
        s.Text(84, y + 24, row.does, 13, kTitle);
        y += 56;
    }
    // After five rows of 56 pixels y is 324, which leaves room for this line within the height of
    // 360.
    if (!map)
        s.Text(16, y + 4, u"Shift を押しながらクリック：近くの点に合わせる", 12, kGrey);
}

struct ProjectPicture
{
    UINT id;
    int cx;
    int cy;
};

// A number added here also needs a case in DrawProjectPicture; without one it would end up in the
// default branch and show a mouse picture.
constexpr ProjectPicture kProjectPictures[] = {
    {kPictureBackgroundLayer, 300, 200},
    {kPictureImageClick, 560, 310},
    {kPictureImageDrag, 560, 310},
    {kPictureImageMove, 560, 310},
    {kPictureCoordZones, 690, 530},
    {kPictureTerritory, 580, 270},
    {kPictureMeshUse, 570, 300},
    {kPictureLegendPos, 470, 500},
    {kPictureLegendNorth, 470, 500},
    {kPictureMeshGround, 540, 570},
    {kPictureMeshNear, 390, 220},
    {kPicturePLIntegral, 600, 470},
    {kPicturePolyRings, 650, 410},
    {kPicturePolyPoints, 650, 410},
    {kPicturePolyCopy, 650, 410},
    {kPicturePossible, 600, 490},
    {kPictureZoning, 620, 520},
    {kPictureMouseUse, 400, 360},
    {kPictureMouseMap, 400, 360},
};

// The pointer leads into the constant table, so it stays valid; an unknown number gives null,
// which callers must check.
const ProjectPicture* FindProjectPicture(UINT id)
{
    for (const ProjectPicture& p : kProjectPictures)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

CSize ProjectPictureSize(UINT id)
{
    const ProjectPicture* p = FindProjectPicture(id);
    // An empty size tells the caller that the number is not one of these pictures.
    return p ? CSize(p->cx, p->cy) : CSize(0, 0);
}

bool DrawProjectPicture(UINT id, CRefSketch& s)
{
    // Unknown numbers are turned away before anything is drawn. The default branch below relies on
    // this, as it would take any number for a mouse picture.
    if (!FindProjectPicture(id))
        return false;
    switch (id) {
    case kPictureBackgroundLayer:
        DrawBackgroundLayer(s);
        break;
    case kPictureImageClick:
    case kPictureImageDrag:
    case kPictureImageMove:
        DrawImagePos(s, id);
        break;
    case kPictureCoordZones:
        DrawCoordZones(s);
        break;
    case kPictureTerritory:
        DrawTerritory(s);
        break;
    case kPictureMeshUse:
        DrawMeshUse(s);
        break;
    case kPictureLegendPos:
    case kPictureLegendNorth:
        DrawLegendPos(s, id == kPictureLegendNorth);
        break;
    case kPictureMeshGround:
        DrawMeshGround(s);
        break;
    case kPictureMeshNear:
        DrawMeshNear(s);
        break;
    case kPicturePLIntegral:
        DrawPLIntegral(s);
        break;
    case kPicturePolyRings:
    case kPicturePolyPoints:
    case kPicturePolyCopy:
        DrawPolyUse(s, id);
        break;
    case kPicturePossible:
        DrawPossible(s);
        break;
    case kPictureZoning:
        DrawZoning(s);
        break;
    default:
        // Reached by the two mouse pictures; the flag selects the plan view's table instead of the
        // drawing's.
        DrawMouseUse(s, id == kPictureMouseMap);
        break;
    }
    return true;
}
