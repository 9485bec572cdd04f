/*
 * A device context on top of Qt. Drawing calls turn logical coordinates into device pixels and
 * freeze the attributes in force into a DCRecord, which Impl::Emit adds to an open path or hands
 * to the recording target, the spy recorder and the painter. Mapping, colours, clip and selected
 * pen, brush and font live in one DCState, which SaveDC and RestoreDC copy whole. Painting needs
 * an attached image or painter, or a memory context with a bitmap selected; records also reach a
 * recorder without one.
 */
#include "framework/DC.h"

#include "framework/Bitmap.h"
#include "framework/DCRecorder.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "framework/Rgn.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// What SaveDC keeps. Pen, brush and font attributes are copied in when the object is selected, and
// drawing reads the copies; the pointers are there to be handed back as the previous object. A
// change made to a selected object therefore shows only after it is selected again.
struct DCState
{
    int mapMode = MM_TEXT;
    CPoint winOrg;
    CPoint vpOrg;
    CSize winExt {1, 1};
    CSize vpExt {1, 1};
    CGdiObject* penObj = nullptr;
    int penStyle = PS_SOLID;
    int penWidth = 0;
    COLORREF penColor = RGB(0, 0, 0);
    CGdiObject* brushObj = nullptr;
    DCBrush brush {BS_SOLID, 0, RGB(255, 255, 255)};
    CFont* fontObj = nullptr;
    LOGFONT font;
    UINT textAlign = TA_LEFT | TA_TOP;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    bool clipped = false;
    // In device pixels, so a later change of mapping does not move it. The current position below
    // is in logical units and does follow the mapping.
    QRegion clip;
    CPoint pos;
};

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return int(std::lround(v)); }

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

CRect Normalised(CRect r)
{
    r.NormalizeRect();
    return r;
}

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

Qt::BrushStyle HatchStyle(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL: // top-left to bottom-right
        return Qt::FDiagPattern;
    case HS_BDIAGONAL: // bottom-left to top-right
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

QPen ToQPen(const DCPen& p)
{
    if (p.style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ToColor(p.color));
    pen.setWidth(p.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Wider pens are drawn solid whatever their style. Qt counts dash lengths in pen widths, and
    // Base makes the width at least 1, so here the numbers are pixels. Flat caps end a dash at its
    // stated length, where round ones would reach into the gap.
    if (p.width <= 1 && p.style != PS_SOLID) {
        // The platform's cosmetic dash lengths, in pixels.
        QList<qreal> dashes;
        switch (p.style) {
        case PS_DASH:
            dashes = {18, 6};
            break;
        case PS_DOT:
            dashes = {3, 3};
            break;
        case PS_DASHDOT:
            dashes = {9, 6, 3, 6};
            break;
        default:
            dashes = {9, 3, 3, 3, 3, 3};
            break;
        }
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    return pen;
}

QBrush ToQBrush(const DCBrush& b)
{
    if (b.style == BS_NULL)
        return QBrush(Qt::NoBrush);
    if (b.style == BS_HATCHED)
        return QBrush(ToColor(b.color), HatchStyle(b.hatch));
    return QBrush(ToColor(b.color));
}

// Counter-clockwise angle on the device (y down) of the ray from c to p, in
// degrees.
double DeviceAngle(QPointF c, QPointF p)
{
    // The y difference is negated because device y grows downwards: a point straight above c gives
    // 90, one straight below gives -90.
    return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / std::numbers::pi;
}

// The parametric angle of an ellipse with half axes a, b at a geometric angle.
double ParamAngle(double a, double b, double degrees)
{
    const double t = degrees * std::numbers::pi / 180.0;
    // The ellipse point for parameter t is (a cos t, b sin t), which lies at the angle t only on a
    // circle. With a = 20, b = 10 and 45 degrees this gives about 63.4, whose point is about (8.9,
    // 8.9), on the 45-degree ray as wanted.
    return std::atan2(a * std::sin(t), b * std::cos(t)) * 180.0 / std::numbers::pi;
}

// The rectangle a shape is drawn in: the right and bottom edges lie outside.
QRectF ShapeRect(const CRect& r) { return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1); }

// Builds the outline of an arc, chord or pie, running counter-clockwise on the device from the
// start ray to the end ray. The two points give directions only; they need not lie on the ellipse.
QPainterPath ArcPath(const DCRecord& r)
{
    const QRectF box = ShapeRect(r.rect);
    const QPointF c = box.center();
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    double s = DeviceAngle(c, QPointF(r.start.x, r.start.y));
    double e = DeviceAngle(c, QPointF(r.end.x, r.end.y));
    s = ParamAngle(a, b, s);
    e = ParamAngle(a, b, e);
    // fmod keeps the sign of e - s, so a result that is not positive gets a full turn added. From
    // 90 to 0 the difference is -90 and the sweep becomes 270. Equal rays give the whole ellipse,
    // and the small tolerance keeps rounding noise from turning that into an invisible sliver.
    double sweep = std::fmod(e - s, 360.0);
    if (sweep <= 1e-9)
        sweep += 360.0;
    QPainterPath path;
    // Starting at the centre makes arcTo add the first radius as a line, and closing the path adds
    // the second. A chord starts on the ellipse, so closing it joins the two ends directly.
    if (r.kind == DCRecord::Pie)
        path.moveTo(c);
    else
        path.arcMoveTo(box, s);
    path.arcTo(box, s, sweep);
    if (r.kind != DCRecord::Arc)
        path.closeSubpath();
    return path;
}

// The box of a text cell, relative to the anchor, before turning.
QRectF TextCell(const QFont& font, const QString& text, UINT align)
{
    QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    double x = 0;
    // In the Windows values TA_CENTER (6) contains the bit of TA_RIGHT (2), so it must be compared
    // under its full mask and tested first. TA_BASELINE and TA_BOTTOM below are related in the
    // same way.
    if ((align & TA_CENTER) == TA_CENTER)
        x = -w / 2.0;
    else if (align & TA_RIGHT)
        x = -w;
    double top = 0; // TA_TOP
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = -fm.ascent();
    else if (align & TA_BOTTOM)
        top = -(fm.ascent() + fm.descent());
    return QRectF(x, top, w, fm.ascent() + fm.descent());
}

void Render(QPainter& p, const DCRecord& r)
{
    // The save and the restore at the end keep the clip, composition mode, opacity and text
    // rotation of one record from reaching the next, or the owner of a borrowed painter.
    p.save();
    if (r.clipped)
        p.setClipRegion(r.clip);
    else
        p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The bitwise modes are set for the raster engine alone; other engines, such as those for
    // printing, draw these records with normal composition.
    if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster) {
        switch (r.rop2) {
        case R2_NOT:
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            break;
        case R2_XORPEN:
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        case R2_NOTXORPEN:
            p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            break;
        default:
            break;
        }
    }
    p.setBackgroundMode(r.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setBackground(QBrush(ToColor(r.bkColor)));
    QPen pen = ToQPen(r.pen);
    // Only the colour is replaced, so a null pen still draws nothing.
    if (r.rop2 == R2_BLACK || r.rop2 == R2_WHITE)
        pen.setColor(r.rop2 == R2_BLACK ? Qt::black : Qt::white);
    p.setPen(pen);
    p.setBrush(ToQBrush(r.brush));
    const Qt::FillRule fill = r.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    switch (r.kind) {
    case DCRecord::Polyline: {
        QPolygon poly;
        for (const auto& pt : r.points)
            poly << QPoint(pt.x, pt.y);
        p.drawPolyline(poly);
        break;
    }
    case DCRecord::Polygon: {
        QPolygon poly;
        for (const auto& pt : r.points)
            poly << QPoint(pt.x, pt.y);
        p.drawPolygon(poly, fill);
        break;
    }
    case DCRecord::Rectangle:
        p.drawRect(ShapeRect(r.rect));
        break;
    case DCRecord::Ellipse:
        p.drawEllipse(ShapeRect(r.rect));
        break;
    case DCRecord::Arc:
        // An arc is an open outline. With a brush set, drawPath would also fill the area between
        // the curve and the line joining its ends.
        p.setBrush(Qt::NoBrush);
        p.drawPath(ArcPath(r));
        break;
    case DCRecord::Chord:
    case DCRecord::Pie:
        p.drawPath(ArcPath(r));
        break;
    case DCRecord::FillRegion: {
        QPainterPath path;
        path.addRegion(r.region);
        p.fillPath(path, ToQBrush(r.brush));
        break;
    }
    case DCRecord::Text: {
        p.setFont(r.font);
        // With the origin moved to the anchor and then turned, the cell can be given relative to
        // the anchor. Escapement counts tenths of a degree counter-clockwise while rotate turns
        // clockwise on a device with y down, hence the minus: 900 makes the text run upwards.
        p.translate(r.start.x, r.start.y);
        p.rotate(-r.escapement / 10.0);
        const QRectF cell = TextCell(r.font, r.text, r.textAlign);
        // The background goes down before the glyphs and inside the rotation, so it turns with the
        // text and does not cover it.
        if (r.bkMode == OPAQUE)
            p.fillRect(cell, ToColor(r.bkColor));
        p.setPen(ToColor(r.textColor));
        // drawText wants the baseline, which lies one ascent below the top of the cell. For
        // TA_BASELINE the top is minus the ascent, so the two cancel and the baseline runs through
        // the anchor.
        p.drawText(QPointF(cell.left(), cell.top() + QFontMetricsF(r.font).ascent()), r.text);
        break;
    }
    case DCRecord::Blit:
        p.setOpacity(r.alpha / 255.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform, r.stretchMode == HALFTONE);
        p.drawImage(ToQRect(r.rect), r.image);
        break;
    case DCRecord::StrokePath:
        p.setBrush(Qt::NoBrush);
        p.drawPath(r.path);
        break;
    }
    p.restore();
}

// Cell height (ascent + descent) per em of a font, measured once per face.
double CellPerEm(const QFont& font)
{
    static QHash<QString, double> cache;
    // The size is left out of the key because the ratio is taken to hold for all sizes of a face.
    const QString key
        = font.family() + QLatin1Char('/') + QString::number(font.weight()) + (font.italic() ? u"i" : u"");
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont probe(font);
    // A large probe keeps the rounding of the metrics small in the ratio: a cell of 1250 pixels
    // gives 1.25.
    probe.setPixelSize(1000);
    QFontMetricsF fm(probe);
    const double cell = (fm.ascent() + fm.descent()) / 1000.0;
    cache.insert(key, cell);
    return cell;
}

} // namespace

// Replays a stored record with the same code that live drawing uses. Its coordinates are device
// pixels of the context that made it, so the painter should have a matching scale.
void DrawRecord(QPainter& painter, const DCRecord& record) { Render(painter, record); }

// The drawing state plus the current output. Output goes to an attached image, a borrowed painter,
// a recorder or a selected bitmap, and ReleaseTarget lets go of the old one before the next is
// set. It leaves the drawing state and the saved states alone, so pens, mapping and clip survive a
// change of target.
struct CDC::Impl
{
    DCState s;
    std::vector<DCState> saved;
    int dpiX = 96;
    int dpiY = 96;
    QSize size {1000, 1000};
    bool created = false;
    bool memory = false;
    bool printing = false;
    QImage* image = nullptr;
    // Holds painters opened here on an image or bitmap. The plain pointer below points to this one
    // or to a painter borrowed through AttachPainter, which is not ended here.
    std::unique_ptr<QPainter> ownPainter;
    QPainter* painter = nullptr;
    CBitmap* bitmap = nullptr;
    CBitmap defaultBitmap;
    CDCRecorder* target = nullptr; // recording target
    // Receives a copy of each emitted record beside the normal output. ReleaseTarget does not
    // clear it, so the recorder must stay alive until SetRecorder replaces it or the context goes.
    CDCRecorder* spy = nullptr;
    bool inPath = false; // between BeginPath and EndPath
    bool pathReady = false; // ended, not stroked yet
    QPainterPath path; // device units

    Impl()
    {
        // Starting with stock objects gives the first SelectObject of each kind a real previous
        // object to return, which the caller can select back later.
        s.penObj = GetStockGdiObject(BLACK_PEN);
        s.brushObj = GetStockGdiObject(WHITE_BRUSH);
        s.fontObj = static_cast<CFont*>(GetStockGdiObject(SYSTEM_FONT));
        s.font = s.fontObj->LogFont();
    }

    // Device pixels per logical unit, negative where the axis is flipped. The division relies on
    // extents that are not zero: the setters refuse zero, and the resolutions are at least 1.
    double ScaleX() const { return double(s.vpExt.cx) / s.winExt.cx; }
    double ScaleY() const { return double(s.vpExt.cy) / s.winExt.cy; }
    double ToDX(double x) const { return (x - s.winOrg.x) * ScaleX() + s.vpOrg.x; }
    double ToDY(double y) const { return (y - s.winOrg.y) * ScaleY() + s.vpOrg.y; }
    CPoint ToDevice(int x, int y) const { return CPoint(Round(ToDX(x)), Round(ToDY(y))); }
    CPoint ToLogical(int x, int y) const
    {
        return CPoint(Round((x - s.vpOrg.x) / ScaleX() + s.winOrg.x), Round((y - s.vpOrg.y) / ScaleY() + s.winOrg.y));
    }
    // Needed because a flipped axis swaps top and bottom, and the shapes and regions built from
    // the result expect positive sizes.
    CRect ToDeviceRect(int l, int t, int r, int b) const { return Normalised(CRect(ToDevice(l, t), ToDevice(r, b))); }

    void SetFixedExtents()
    {
        // In the metric and twips modes the window extent is one inch in logical units and the
        // viewport extent is one inch in pixels. The negative height makes logical y grow upwards:
        // in MM_LOMETRIC at 96 dpi, with both origins at zero, y = 254 lands on device y -96.
        // MM_ANISOTROPIC falls to the default and keeps what is there.
        switch (s.mapMode) {
        case MM_LOMETRIC:
            s.winExt = CSize(254, 254);
            s.vpExt = CSize(dpiX, -dpiY);
            break;
        case MM_HIMETRIC:
            s.winExt = CSize(2540, 2540);
            s.vpExt = CSize(dpiX, -dpiY);
            break;
        case MM_TWIPS:
            s.winExt = CSize(1440, 1440);
            s.vpExt = CSize(dpiX, -dpiY);
            break;
        case MM_TEXT:
            s.winExt = CSize(1, 1);
            s.vpExt = CSize(1, 1);
            break;
        default:
            break;
        }
    }

    // Copies the attributes in force now, so a record already made is not touched by later changes
    // to the context. The caller adds the geometry, and a few callers replace the pen or brush.
    DCRecord Base(DCRecord::Kind kind) const
    {
        DCRecord r;
        r.kind = kind;
        r.pen.style = s.penStyle;
        // The pen width follows the horizontal scale and does not fall below one pixel: width 10
        // in MM_LOMETRIC at 96 dpi is 3.78, so 4, and width 0 becomes 1.
        r.pen.width = std::max(1, Round(std::abs(s.penWidth * ScaleX())));
        r.pen.color = s.penColor;
        r.brush = s.brush;
        r.rop2 = s.rop2;
        r.bkMode = s.bkMode;
        r.bkColor = s.bkColor;
        r.textColor = s.textColor;
        r.polyFillMode = s.polyFillMode;
        r.clipped = s.clipped;
        if (s.clipped)
            r.clip = s.clip;
        return r;
    }

    void EmitArc(DCRecord::Kind kind, const CRect& box, const CPoint& start, const CPoint& end)
    {
        DCRecord r = Base(kind);
        r.rect = ToDeviceRect(box.left, box.top, box.right, box.bottom);
        r.start = ToDevice(start.x, start.y);
        r.end = ToDevice(end.x, end.y);
        Emit(r);
    }

    void Emit(const DCRecord& r)
    {
        // While a path is open the record is only gathered. Neither recorder nor painter sees it;
        // they get a single record when StrokePath runs.
        if (inPath) {
            AddToPath(r);
            return;
        }
        if (target)
            target->records.push_back(r);
        if (spy)
            spy->records.push_back(r);
        if (painter)
            Render(*painter, r);
    }

    void AddToPath(const DCRecord& r)
    {
        switch (r.kind) {
        case DCRecord::Polyline:
        case DCRecord::Polygon: {
            QPolygonF poly;
            for (const auto& pt : r.points)
                poly << QPointF(pt.x, pt.y);
            // addPolygon leaves a figure open, so the first point is repeated to draw the closing
            // side. Each record starts a subpath of its own, so lines from successive LineTo calls
            // meet without being joined into one figure.
            if (r.kind == DCRecord::Polygon && !poly.isEmpty())
                poly << poly.first();
            path.addPolygon(poly);
            break;
        }
        case DCRecord::Rectangle:
            path.addRect(ShapeRect(r.rect));
            break;
        case DCRecord::Ellipse:
            path.addEllipse(ShapeRect(r.rect));
            break;
        case DCRecord::Text: {
            // The same turn, cell and baseline as in Render, so stroked outlines land where the
            // text itself would have been drawn.
            QTransform turn;
            turn.translate(r.start.x, r.start.y);
            turn.rotate(-r.escapement / 10.0);
            const QRectF cell = TextCell(r.font, r.text, r.textAlign);
            QPainterPath glyphs;
            glyphs.addText(QPointF(cell.left(), cell.top() + QFontMetricsF(r.font).ascent()), r.font, r.text);
            path.addPath(turn.map(glyphs));
            break;
        }
        default: // fills and pictures have no outline to gather
            break;
        }
    }

    // Turns the logical font into a Qt font for the mapping in force. It runs for each text call
    // because the same LOGFONT gives another pixel size once the scale changes.
    QFont RealiseFont() const
    {
        const LOGFONT& lf = s.font;
        QFont f(FontFamilyFor(lf.lfFaceName));
        f.setStyleStrategy(QFont::PreferAntialias);
        // Zero or less means no particular weight and becomes normal; the clamp keeps the rest
        // within the 1 to 1000 that Qt accepts.
        f.setWeight(QFont::Weight(lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(int(lf.lfWeight), 1, 1000)));
        f.setItalic(lf.lfItalic != 0);
        f.setUnderline(lf.lfUnderline != 0);
        f.setStrikeOut(lf.lfStrikeOut != 0);
        const double h = std::abs(lf.lfHeight * ScaleY());
        int px = 0;
        // The sign of lfHeight chooses what is measured. In MM_TEXT, -16 gives an em of 16 pixels,
        // while 16 is the height of the whole cell: with a cell of 1.25 em that is 12.8, so 13
        // pixels.
        if (lf.lfHeight < 0) {
            px = Round(h); // character (em) height
        } else if (lf.lfHeight > 0) {
            // Cell height: ascent plus descent.
            const double cell = CellPerEm(f);
            px = Round(cell > 0 ? h / cell : h);
        } else {
            // Height zero asks for a default, here 12 points: 16 pixels at 96 dpi, whatever the
            // mapping.
            px = Round(12.0 * dpiY / 72.0);
        }
        f.setPixelSize(std::max(1, px));
        if (lf.lfWidth != 0) {
            const double w = std::abs(lf.lfWidth * ScaleX());
            // Measured before a stretch is set, so the percentage compares the wanted width with
            // the natural one: 8 wanted against an x of 10 pixels gives 80. The clamp matches the
            // range setStretch takes.
            const double natural = QFontMetricsF(f).horizontalAdvance(QLatin1Char('x'));
            if (natural > 0)
                f.setStretch(std::clamp(Round(100.0 * w / natural), 1, 4000));
        }
        return f;
    }

    // Makes a fill with the brush passed in, not the selected one, and without a pen. The brush
    // must not be null, and the region must already be in device pixels.
    DCRecord FillRecord(const QRegion& region, const CBrush* brush) const
    {
        DCRecord r = Base(DCRecord::FillRegion);
        r.pen = DCPen {PS_NULL, 1, 0};
        r.brush = DCBrush {brush->Style(), brush->Hatch(), brush->Color()};
        r.region = region;
        const QRect b = region.boundingRect();
        // Left plus width, because QRect::right() is the last pixel inside while a CRect's right
        // edge lies just outside. Using right() and bottom() would lose a column and a row.
        r.rect = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
        return r;
    }

    // The region's logical rectangles in device units.
    QRegion ToDeviceRegion(const QRegion& logical) const
    {
        QRegion out;
        // Each rectangle is converted by its outer corners. Neighbours that share an edge round it
        // to the same pixel, so scaling opens no gap between them.
        for (const QRect& q : logical)
            out += ToQRect(ToDeviceRect(q.left(), q.top(), q.left() + q.width(), q.top() + q.height()));
        return out;
    }

    void EndPainter()
    {
        // An owned painter is ended here, since Qt allows one active painter on an image at a
        // time. A borrowed one is merely forgotten and stays active for its owner.
        if (ownPainter) {
            ownPainter->end();
            ownPainter.reset();
        }
        painter = nullptr;
    }

    void BeginOn(QImage* img)
    {
        EndPainter();
        // Without a usable image the context is left with no painter and keeps its former size;
        // drawing then reaches the recorders alone.
        if (img && !img->isNull()) {
            ownPainter = std::make_unique<QPainter>(img);
            painter = ownPainter.get();
            size = img->size();
        }
    }

    void ReleaseTarget()
    {
        // The painter must end before the bitmap is let go, because it still writes to that
        // bitmap's image. Clearing m_selectedIn afterwards allows another context to select the
        // bitmap.
        EndPainter();
        if (bitmap) {
            bitmap->m_selectedIn = nullptr;
            bitmap = nullptr;
        }
        image = nullptr;
        target = nullptr;
        memory = false;
        printing = false;
        created = false;
    }
};

CDC::CDC()
    : m_impl(std::make_unique<Impl>())
{
}

// Frees a selected bitmap from its pointer to this context, which would otherwise outlive the
// object it points to.
CDC::~CDC() { m_impl->ReleaseTarget(); }

// The image stays the caller's and must live until the context is detached, since the painter and
// Blend go on using it.
BOOL CDC::AttachImage(QImage* image, int dpiX, int dpiY)
{
    if (!image || image->isNull())
        return FALSE;
    // Comes after the check, so a refused image leaves the current target in place. The other two
    // Attach methods do the same.
    Detach();
    auto& d = *m_impl;
    d.dpiX = dpiX > 0 ? dpiX : std::max(1, image->logicalDpiX());
    d.dpiY = dpiY > 0 ? dpiY : std::max(1, image->logicalDpiY());
    d.image = image;
    d.BeginOn(image);
    d.created = true;
    // Must follow the resolutions, from which the metric modes take their extents.
    d.SetFixedExtents();
    return TRUE;
}

// The painter must already be active and stay so until Detach; it is neither begun nor ended here.
BOOL CDC::AttachPainter(QPainter* painter, int dpiX, int dpiY, bool printing)
{
    if (!painter || !painter->isActive())
        return FALSE;
    Detach();
    auto& d = *m_impl;
    d.painter = painter;
    d.dpiX = std::max(1, dpiX);
    d.dpiY = std::max(1, dpiY);
    if (painter->device())
        d.size = QSize(painter->device()->width(), painter->device()->height());
    d.printing = printing;
    d.created = true;
    d.SetFixedExtents();
    return TRUE;
}

// With a recorder as target there is no painter: records are collected, and size and resolution
// come from the arguments, as no device can supply them.
BOOL CDC::AttachRecorder(CDCRecorder* recorder, int dpiX, int dpiY, CSize size, bool printing)
{
    if (!recorder)
        return FALSE;
    Detach();
    auto& d = *m_impl;
    d.target = recorder;
    d.dpiX = std::max(1, dpiX);
    d.dpiY = std::max(1, dpiY);
    d.size = QSize(size.cx, size.cy);
    d.printing = printing;
    d.created = true;
    d.SetFixedExtents();
    return TRUE;
}

void CDC::SetRecorder(CDCRecorder* recorder) { m_impl->spy = recorder; }

void CDC::Detach() { m_impl->ReleaseTarget(); }

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    Detach();
    auto& d = *m_impl;
    d.dpiX = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    d.dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // A new memory context has a surface of one pixel and no painter. Selecting a bitmap gives it
    // both its size and something to draw on.
    d.size = QSize(1, 1);
    d.memory = true;
    d.created = true;
    d.SetFixedExtents();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_impl->created)
        return FALSE;
    Detach();
    return TRUE;
}

// The address serves only as a non-null mark of a context in use; it is not a system handle.
const void* CDC::GetSafeHdc() const { return m_impl->created ? this : nullptr; }

BOOL CDC::IsPrinting() const { return m_impl->printing ? TRUE : FALSE; }

int CDC::GetDeviceCaps(int index) const
{
    const auto& d = *m_impl;
    switch (index) {
    case LOGPIXELSX:
        return d.dpiX;
    case LOGPIXELSY:
        return d.dpiY;
    case HORZRES:
        return d.size.width();
    case VERTRES:
        return d.size.height();
    case HORZSIZE:
        // Pixels to millimetres: 960 pixels at 96 dpi are 10 inches, so 254.
        return Round(d.size.width() * 25.4 / d.dpiX);
    case VERTSIZE:
        return Round(d.size.height() * 25.4 / d.dpiY);
    default:
        return 0;
    }
}

// --- Mapping -------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    auto& s = m_impl->s;
    const int old = s.mapMode;
    // An unsupported mode returns 0 and changes nothing.
    if (mode != MM_TEXT && mode != MM_LOMETRIC && mode != MM_HIMETRIC && mode != MM_TWIPS && mode != MM_ANISOTROPIC)
        return 0;
    // Set before SetFixedExtents runs, which picks the extents from the mode.
    s.mapMode = mode;
    // Anisotropic keeps the extents of the mode before it.
    m_impl->SetFixedExtents();
    return old;
}

int CDC::GetMapMode() const { return m_impl->s.mapMode; }

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_impl->s.winOrg;
    m_impl->s.winOrg = CPoint(x, y);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_impl->s.vpOrg;
    m_impl->s.vpOrg = CPoint(x, y);
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    auto& s = m_impl->s;
    const CSize old = s.winExt;
    // The other modes have fixed extents, so there the call changes nothing and still returns the
    // current value. Zero is refused because ScaleX and ScaleY divide by the extents.
    if (s.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        s.winExt = CSize(cx, cy);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    auto& s = m_impl->s;
    const CSize old = s.vpExt;
    if (s.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        s.vpExt = CSize(cx, cy);
    return old;
}

CPoint CDC::GetWindowOrg() const { return m_impl->s.winOrg; }
CPoint CDC::GetViewportOrg() const { return m_impl->s.vpOrg; }
CSize CDC::GetWindowExt() const { return m_impl->s.winExt; }
CSize CDC::GetViewportExt() const { return m_impl->s.vpExt; }

void CDC::LPtoDP(CPoint* points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = m_impl->ToDevice(points[i].x, points[i].y);
}

// The corners are converted one by one and not sorted, so in a mode with y upwards the top may
// come out greater than the bottom, or the other way round. The rectangle form of DPtoLP behaves
// alike.
void CDC::LPtoDP(CRect* rect) const
{
    if (!rect)
        return;
    *rect = CRect(m_impl->ToDevice(rect->left, rect->top), m_impl->ToDevice(rect->right, rect->bottom));
}

void CDC::LPtoDP(CSize* size) const
{
    // A size has no position, so the origins play no part, and the absolute scale keeps its sign
    // under a flipped axis.
    if (size)
        *size = CSize(Round(size->cx * std::abs(m_impl->ScaleX())), Round(size->cy * std::abs(m_impl->ScaleY())));
}

void CDC::DPtoLP(CPoint* points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = m_impl->ToLogical(points[i].x, points[i].y);
}

void CDC::DPtoLP(CRect* rect) const
{
    if (!rect)
        return;
    *rect = CRect(m_impl->ToLogical(rect->left, rect->top), m_impl->ToLogical(rect->right, rect->bottom));
}

void CDC::DPtoLP(CSize* size) const
{
    if (size)
        *size = CSize(Round(size->cx / std::abs(m_impl->ScaleX())), Round(size->cy / std::abs(m_impl->ScaleY())));
}

// --- Objects -------------------------------------------------------------

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->GetSafeHandle())
        return nullptr;
    auto& s = m_impl->s;
    // The previous pen is returned for the caller to select back. The context does not own the
    // pens, brushes, fonts and bitmaps it holds.
    auto* old = static_cast<CPen*>(s.penObj);
    s.penObj = pen;
    s.penStyle = pen->Style();
    s.penWidth = pen->Width();
    s.penColor = pen->Color();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->GetSafeHandle())
        return nullptr;
    auto& s = m_impl->s;
    auto* old = static_cast<CBrush*>(s.brushObj);
    s.brushObj = brush;
    s.brush = DCBrush {brush->Style(), brush->Hatch(), brush->Color()};
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->IsCreated())
        return nullptr;
    auto& s = m_impl->s;
    CFont* old = s.fontObj;
    s.fontObj = font;
    s.font = font->LogFont();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    auto& d = *m_impl;
    // Bitmaps can be selected only into a context made by CreateCompatibleDC; one attached to an
    // image, painter or recorder refuses them.
    if (!bitmap || !d.memory)
        return nullptr;
    // A bitmap belongs to one context at a time, which keeps two painters from being opened on the
    // same image. Selecting it again into the same context is allowed.
    if (bitmap->m_selectedIn && bitmap->m_selectedIn != this)
        return nullptr;
    CBitmap* old = d.bitmap ? d.bitmap : &d.defaultBitmap;
    if (d.bitmap)
        d.bitmap->m_selectedIn = nullptr;
    // The old painter ends before a new one begins, which also matters when the same bitmap is
    // selected twice.
    d.EndPainter();
    // Selecting back the default bitmap from the first call deselects the real one. The context
    // returns to one pixel without a painter, and the caller may use the bitmap elsewhere.
    if (bitmap == &d.defaultBitmap) {
        d.bitmap = nullptr;
        d.size = QSize(1, 1);
        return old;
    }
    d.bitmap = bitmap;
    bitmap->m_selectedIn = this;
    d.BeginOn(bitmap->Image());
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (!object)
        return nullptr;
    switch (object->GetObjectType()) {
    case OBJ_PEN:
        return SelectObject(static_cast<CPen*>(object));
    case OBJ_BRUSH:
        return SelectObject(static_cast<CBrush*>(object));
    case OBJ_FONT:
        return SelectObject(static_cast<CFont*>(object));
    case OBJ_BITMAP:
        return SelectObject(static_cast<CBitmap*>(object));
    case OBJ_REGION:
        // A region becomes the clip and is not kept as an object, so null here does not mean
        // failure.
        SelectClipRgn(static_cast<CRgn*>(object));
        return nullptr;
    default:
        return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int id) { return SelectObject(GetStockGdiObject(id)); }

CPen* CDC::GetCurrentPen() const { return static_cast<CPen*>(m_impl->s.penObj); }

void CDC::ForgetBitmap(CBitmap* bitmap)
{
    auto& d = *m_impl;
    if (d.bitmap != bitmap)
        return;
    // The painter has to end while the bitmap's image still exists. m_selectedIn is not touched,
    // unlike in ReleaseTarget.
    d.EndPainter();
    d.bitmap = nullptr;
    d.size = QSize(1, 1);
}

int CDC::SelectClipRgn(CRgn* region)
{
    auto& s = m_impl->s;
    if (!region) {
        s.clipped = false;
        s.clip = QRegion();
        return SIMPLEREGION;
    }
    if (!region->GetSafeHandle())
        return RGN_ERROR;
    s.clipped = true;
    // The region is copied and taken as device pixels, without the mapping. An empty but valid
    // region clips away everything, whereas a null pointer removes the clip.
    s.clip = region->Region();
    return CRgn::KindOf(s.clip);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    auto& d = *m_impl;
    const QRegion r(ToQRect(d.ToDeviceRect(left, top, right, bottom)));
    // Without a clip the stored region is empty, and intersecting with it would hide all output,
    // so the first rectangle becomes the clip itself.
    d.s.clip = d.s.clipped ? d.s.clip.intersected(r) : r;
    d.s.clipped = true;
    return CRgn::KindOf(d.s.clip);
}

int CDC::GetClipBox(CRect* rect) const
{
    const auto& d = *m_impl;
    // Without a clip the box is the whole surface. The answer is turned into logical units below,
    // so a flipped mapping can give a top greater than the bottom.
    QRect box = d.s.clipped ? d.s.clip.boundingRect() : QRect(QPoint(0, 0), d.size);
    if (rect) {
        CRect r = box.isEmpty() ? CRect()
                                : CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        DPtoLP(&r);
        *rect = r;
    }
    return d.s.clipped ? CRgn::KindOf(d.s.clip) : SIMPLEREGION;
}

int CDC::SaveDC()
{
    m_impl->saved.push_back(m_impl->s);
    // The number returned counts from 1 and can be passed to RestoreDC.
    return int(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    auto& d = *m_impl;
    const int n = int(d.saved.size());
    // Negative values count back from the newest state, positive ones are the numbers SaveDC
    // returned. With three saved, -1 gives index 2 and 1 gives index 0.
    const int index = saved < 0 ? n + saved : saved - 1;
    if (saved == 0 || index < 0 || index >= n)
        return FALSE;
    d.s = d.saved[index];
    // Drops the restored state and those saved after it, so their numbers are no longer valid. The
    // selected bitmap, the target and an open path are not in DCState and stay as they are.
    d.saved.resize(index);
    return TRUE;
}

// --- Attributes ----------------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_impl->s.textColor, color); }
COLORREF CDC::GetTextColor() const { return m_impl->s.textColor; }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_impl->s.bkColor, color); }
COLORREF CDC::GetBkColor() const { return m_impl->s.bkColor; }

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return std::exchange(m_impl->s.bkMode, mode);
}

int CDC::GetBkMode() const { return m_impl->s.bkMode; }
UINT CDC::SetTextAlign(UINT flags) { return std::exchange(m_impl->s.textAlign, flags); }
UINT CDC::GetTextAlign() const { return m_impl->s.textAlign; }

int CDC::SetROP2(int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(m_impl->s.rop2, mode);
}

int CDC::GetROP2() const { return m_impl->s.rop2; }

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return std::exchange(m_impl->s.polyFillMode, mode);
}

// --- Drawing -------------------------------------------------------------

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_impl->s.pos, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y)
{
    auto& d = *m_impl;
    DCRecord r = d.Base(DCRecord::Polyline);
    // The position is read before the next line overwrites it. It is stored in logical units, so a
    // mapping changed since MoveTo applies to both ends.
    r.points = {d.ToDevice(d.s.pos.x, d.s.pos.y), d.ToDevice(x, y)};
    d.s.pos = CPoint(x, y);
    d.Emit(r);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_impl->s.pos; }

BOOL CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    auto& d = *m_impl;
    DCRecord r = d.Base(DCRecord::Polyline);
    for (int i = 0; i < count; ++i)
        r.points.push_back(d.ToDevice(points[i].x, points[i].y));
    d.Emit(r);
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    auto& d = *m_impl;
    DCRecord r = d.Base(DCRecord::Polygon);
    for (int i = 0; i < count; ++i)
        r.points.push_back(d.ToDevice(points[i].x, points[i].y));
    d.Emit(r);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    auto& d = *m_impl;
    DCRecord r = d.Base(DCRecord::Rectangle);
    r.rect = d.ToDeviceRect(x1, y1, x2, y2);
    d.Emit(r);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    auto& d = *m_impl;
    DCRecord r = d.Base(DCRecord::Ellipse);
    r.rect = d.ToDeviceRect(x1, y1, x2, y2);
    d.Emit(r);
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    m_impl->EmitArc(DCRecord::Arc, CRect(x1, y1, x2, y2), CPoint(x3, y3), CPoint(x4, y4));
    return TRUE;
}

BOOL CDC::Arc(const CRect* rc, CPoint start, CPoint end)
{
    return Arc(rc->left, rc->top, rc->right, rc->bottom, start.x, start.y, end.x, end.y);
}

// Draws a line from the current position to the start of the arc, then the arc, and leaves the
// position at the arc's end. The same device box and angle helpers as in ArcPath make the line
// meet the curve.
BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    auto& d = *m_impl;
    const CRect box = d.ToDeviceRect(x1, y1, x2, y2);
    const QRectF shape = ShapeRect(box);
    const QPointF c = shape.center();
    const double a = shape.width() / 2.0;
    const double b = shape.height() / 2.0;
    // The points where the two radials meet the ellipse, in logical units.
    auto onEllipse = [&](int lx, int ly) {
        // Projects the given point along its ray from the centre onto the ellipse. The sine is
        // subtracted because device y grows downwards, and rounding to a whole pixel comes before
        // the way back to logical units.
        const CPoint p = d.ToDevice(lx, ly);
        const double t = ParamAngle(a, b, DeviceAngle(c, QPointF(p.x, p.y))) * std::numbers::pi / 180.0;
        const CPoint dev(Round(c.x() + a * std::cos(t)), Round(c.y() - b * std::sin(t)));
        return d.ToLogical(dev.x, dev.y);
    };
    const CPoint first = onEllipse(x3, y3);
    const CPoint last = onEllipse(x4, y4);
    LineTo(first.x, first.y);
    Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    // Arc does not move the current position, which LineTo left at the arc's start.
    d.s.pos = last;
    return TRUE;
}

BOOL CDC::ArcTo(const CRect* rc, CPoint start, CPoint end)
{
    return ArcTo(rc->left, rc->top, rc->right, rc->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    m_impl->EmitArc(DCRecord::Chord, CRect(x1, y1, x2, y2), CPoint(x3, y3), CPoint(x4, y4));
    return TRUE;
}

BOOL CDC::Chord(const CRect* rc, CPoint start, CPoint end)
{
    return Chord(rc->left, rc->top, rc->right, rc->bottom, start.x, start.y, end.x, end.y);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    m_impl->EmitArc(DCRecord::Pie, CRect(x1, y1, x2, y2), CPoint(x3, y3), CPoint(x4, y4));
    return TRUE;
}

BOOL CDC::Pie(const CRect* rc, CPoint start, CPoint end)
{
    return Pie(rc->left, rc->top, rc->right, rc->bottom, start.x, start.y, end.x, end.y);
}

namespace {

// Keeps as inner part the pixels whose neighbours w to the left and right and h above and below
// are also in the region; the rest is the frame. A rectangle of 10 by 6 with 1 and 1 has an inner
// part of 8 by 4, so a frame of 28 pixels. One too thin for an inner part is frame throughout.
QRegion Frame(const QRegion& region, int w, int h)
{
    const QRegion inner = region.intersected(region.translated(w, 0))
                              .intersected(region.translated(-w, 0))
                              .intersected(region.translated(0, h))
                              .intersected(region.translated(0, -h));
    return region.subtracted(inner);
}

} // namespace

void CDC::FillRect(const CRect* rect, CBrush* brush)
{
    if (!rect || !brush || !brush->GetSafeHandle())
        return;
    auto& d = *m_impl;
    const CRect dev = d.ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    // A rectangle that rounds to no pixels on the device is dropped, so no record reaches the
    // recorders.
    if (dev.IsRectEmpty())
        return;
    d.Emit(d.FillRecord(QRegion(ToQRect(dev)), brush));
}

void CDC::FrameRect(const CRect* rect, CBrush* brush)
{
    if (!rect || !brush || !brush->GetSafeHandle())
        return;
    auto& d = *m_impl;
    const CRect dev = d.ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    if (dev.IsRectEmpty())
        return;
    // The frame is cut after conversion, so it is one device pixel thick at any scale.
    d.Emit(d.FillRecord(Frame(QRegion(ToQRect(dev)), 1, 1), brush));
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    if (!region || !region->GetSafeHandle() || !brush || !brush->GetSafeHandle())
        return FALSE;
    auto& d = *m_impl;
    d.Emit(d.FillRecord(d.ToDeviceRegion(region->Region()), brush));
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    if (!region || !region->GetSafeHandle() || !brush || !brush->GetSafeHandle() || width <= 0 || height <= 0)
        return FALSE;
    auto& d = *m_impl;
    d.Emit(d.FillRecord(Frame(d.ToDeviceRegion(region->Region()), width, height), brush));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    auto& d = *m_impl;
    const bool updateCp = (d.s.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the arguments x and y are ignored and the text starts at the current
    // position.
    const CPoint at = updateCp ? d.s.pos : CPoint(x, y);
    DCRecord r = d.Base(DCRecord::Text);
    r.text = text.ToQString();
    r.textAlign = d.s.textAlign;
    r.escapement = d.s.font.lfEscapement;
    r.font = d.RealiseFont();
    r.start = d.ToDevice(at.x, at.y);
    QTransform turn;
    turn.translate(r.start.x, r.start.y);
    turn.rotate(-r.escapement / 10.0);
    const QRectF cell = TextCell(r.font, r.text, r.textAlign);
    // The upright box around the turned cell. It tells readers of the record what area the text
    // covers; Render places the text from start and escapement instead.
    const QRect box = turn.mapRect(cell).toAlignedRect();
    r.rect = CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    if (updateCp) {
        // The current position moves along the text's advance.
        const double t = r.escapement / 10.0 * std::numbers::pi / 180.0;
        const double w = cell.width();
        // The step is taken in device pixels and then turned back into logical units. With a start
        // of (100, 100), an advance of 40 and an escapement of 900, the position moves to (100,
        // 60).
        const CPoint dev(Round(r.start.x + w * std::cos(t)), Round(r.start.y - w * std::sin(t)));
        d.s.pos = d.ToLogical(dev.x, dev.y);
    }
    d.Emit(r);
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const auto& d = *m_impl;
    QFontMetricsF fm(d.RealiseFont());
    const double w = fm.horizontalAdvance(text.ToQString());
    const double h = fm.ascent() + fm.descent();
    // Measured in pixels with the font as it would be drawn, then divided by the scale. The sizes
    // are positive under a flipped axis too, and escapement is not counted in.
    return CSize(Round(std::abs(w / d.ScaleX())), Round(std::abs(h / d.ScaleY())));
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(
    int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop)
{
    // Plain copying is the one raster operation taken; others return FALSE and draw nothing.
    if (rop != SRCCOPY)
        return FALSE;
    return Blend(x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, 255);
}

BOOL CDC::AlphaBlend(
    int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight, BLENDFUNCTION blend)
{
    // Takes one opacity for the whole picture; a request for per-pixel alpha is refused.
    if (blend.BlendOp != AC_SRC_OVER || blend.AlphaFormat != 0)
        return FALSE;
    return Blend(x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, blend.SourceConstantAlpha);
}

BOOL CDC::Blend(
    int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth, int srcHeight, int alpha)
{
    if (!src)
        return FALSE;
    auto& d = *m_impl;
    const auto& sd = *src->m_impl;
    // Pixels can be read from a selected bitmap or an attached image. A source that draws to a
    // borrowed painter or a recorder has none to give, so the call fails.
    const QImage* source = sd.bitmap ? sd.bitmap->Image() : sd.image;
    if (!source || source->isNull())
        return FALSE;
    // Both rectangles are left unsorted at first, because the sign of their width and height shows
    // the direction needed for mirroring. Each goes through the mapping of its own context.
    const CRect dst(d.ToDevice(x, y), d.ToDevice(x + width, y + height));
    const CRect from(sd.ToDevice(xSrc, ySrc), sd.ToDevice(xSrc + srcWidth, ySrc + srcHeight));
    if (dst.Width() == 0 || dst.Height() == 0 || from.Width() == 0 || from.Height() == 0)
        return FALSE;
    const CRect fromN = Normalised(from);
    // The part is a copy, so source and destination may be the same image, and the record keeps
    // its picture when the source is drawn on later.
    QImage part = source->copy(ToQRect(fromN));
    // Opposite directions of source and destination mirror the picture.
    const bool flipX = (dst.Width() < 0) != (from.Width() < 0);
    // For an MM_TEXT source and an MM_LOMETRIC destination with a positive height, only the
    // destination height is negative on the device, so the picture is turned upside down. Two
    // flipped axes cancel out.
    const bool flipY = (dst.Height() < 0) != (from.Height() < 0);
    if (flipX || flipY)
        part = part.mirrored(flipX, flipY);
    DCRecord r = d.Base(DCRecord::Blit);
    r.pen = DCPen {PS_NULL, 1, 0};
    r.rect = Normalised(dst);
    r.image = part;
    r.alpha = alpha;
    r.stretchMode = d.s.stretchMode;
    d.Emit(r);
    return TRUE;
}

int CDC::SetStretchBltMode(int mode)
{
    const int old = m_impl->s.stretchMode;
    // An unknown mode is ignored, and the current one is still returned.
    if (mode >= BLACKONWHITE && mode <= HALFTONE)
        m_impl->s.stretchMode = mode;
    return old;
}

int CDC::GetStretchBltMode() const { return m_impl->s.stretchMode; }

BOOL CDC::PaintRgn(CRgn* region)
{
    if (!region || !region->GetSafeHandle())
        return FALSE;
    auto& d = *m_impl;
    // Base has already put in the selected brush, which is what sets this apart from FillRgn.
    DCRecord r = d.Base(DCRecord::FillRegion);
    r.pen = DCPen {PS_NULL, 1, 0};
    r.region = d.ToDeviceRegion(region->Region());
    const QRect b = r.region.boundingRect();
    r.rect = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    d.Emit(r);
    return TRUE;
}

BOOL CDC::BeginPath()
{
    auto& d = *m_impl;
    // Starting again discards what an earlier path had gathered, whether or not it was ended.
    d.path = QPainterPath();
    d.inPath = true;
    d.pathReady = false;
    return TRUE;
}

BOOL CDC::EndPath()
{
    auto& d = *m_impl;
    if (!d.inPath)
        return FALSE;
    d.inPath = false;
    d.pathReady = true;
    return TRUE;
}

BOOL CDC::AbortPath()
{
    auto& d = *m_impl;
    d.inPath = false;
    d.pathReady = false;
    d.path = QPainterPath();
    return TRUE;
}

BOOL CDC::StrokePath()
{
    auto& d = *m_impl;
    // Needs EndPath first, and works once per path because the flag is cleared below.
    if (!d.pathReady)
        return FALSE;
    // Pen, clip and colours are those in force now, while the points were converted as they were
    // gathered. A mapping changed in between affects the pen width but not the shape.
    DCRecord r = d.Base(DCRecord::StrokePath);
    r.brush = DCBrush {BS_NULL, 0, 0};
    r.path = d.path;
    const QRect b = d.path.boundingRect().toAlignedRect();
    r.rect = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    d.pathReady = false;
    d.path = QPainterPath();
    // pathReady implies that no path is open, so Emit sends the record out and does not gather it
    // again. The record has its own copy of the path, which is why the member could be cleared
    // first.
    d.Emit(r);
    return TRUE;
}
