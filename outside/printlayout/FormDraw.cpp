/*
 * Draws the placed blocks of a laid-out page, or one block as a picture, into a device context
 * mapped in twips with y pointing up. Blocks and items are measured downwards from the top, so
 * vertical positions change sign on their way to the context. Each item's text is taken from the
 * form or from the block's slot texts, then split into runs, wrapped if asked, narrowed to its box
 * and drawn run by run. The drawing functions bracket their clipping and text settings with SaveDC
 * and RestoreDC, so one block or text does not affect the next.
 */
#include "outside/printlayout/FormDraw.h"

#include "framework/DC.h"
#include "framework/Font.h"
#include "framework/GdiObject.h"
#include "outside/printlayout/LayoutPage.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A stretch of text drawn in one font; a line is a sequence of these.
struct Run
{
    CString text;
    int kind = 0; // 0 normal, 1 subscript, 2 superscript
};

using Line = std::vector<Run>;

// Splits a line into runs; "{_…}" and "{^…}" only with soeji on.
Line SplitRuns(const CString& line, int soeji)
{
    Line runs;
    // With any value but 1 the braces are kept and drawn as ordinary characters.
    if (soeji != 1) {
        runs.push_back({line, 0});
        return runs;
    }
    const QString& s = line.ToQString();
    QString plain;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'{' && i + 1 < s.size() && (s[i + 1] == u'_' || s[i + 1] == u'^')) {
            // In "x{_2}y" the brace is at 1 and its end at 4, giving the runs "x", subscript "2"
            // and "y". Without a closing brace the search gives -1 and the brace falls through to
            // the plain text.
            const qsizetype close = s.indexOf(u'}', i + 2);
            if (close > 0) {
                if (!plain.isEmpty())
                    runs.push_back({CString(plain), 0});
                plain.clear();
                runs.push_back({CString(s.mid(i + 2, close - i - 2)), s[i + 1] == u'_' ? 1 : 2});
                i = close + 1;
                continue;
            }
        }
        plain += s[i++];
    }
    // An empty line still gets one empty run, so a line has at least one.
    if (!plain.isEmpty() || runs.empty())
        runs.push_back({CString(plain), 0});
    return runs;
}

// Makes the fonts for one text and measures with them. It keeps references to the context and the
// style, so both must outlive it, and it owns the font selected last.
class TextFonts
{
public:
    TextFonts(CDC& dc, const CFormTextStyle& style)
        : m_dc(dc)
        , m_style(style)
    {
    }

    // Selects the font of a run kind narrowed to ratio (1: natural width).
    void Select(int kind, double ratio)
    {
        LOGFONT lf;
        // A negative height asks for the character height itself, not the cell with its leading.
        lf.lfHeight = -Em(kind);
        lf.lfWeight = m_style.bold ? FW_BOLD : FW_NORMAL;
        // Windows counts font angles in tenths of a degree: 90 becomes 900.
        lf.lfEscapement = m_style.angle * 10;
        lf.lfOrientation = lf.lfEscapement;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        lf.lfFaceName = m_style.mincho ? CString(u"ＭＳ 明朝") : CString(u"ＭＳ ゴシック");
        if (ratio < 0.999) {
            // The width is that of an average character: measure it first.
            CFont plain;
            plain.CreateFontIndirect(&lf);
            m_dc.SelectObject(&plain);
            const int x = m_dc.GetTextExtent(CString("x")).cx;
            // An "x" 100 wide at ratio 0.8 gives 80. At least 1 is needed, because a width of 0
            // would ask for the natural width again.
            lf.lfWidth = std::max(1, int(std::lround(x * ratio)));
        }
        m_font = std::make_unique<CFont>();
        m_font->CreateFontIndirect(&lf);
        m_dc.SelectObject(m_font.get());
    }

    int Em(int kind) const
    {
        // A point is 20 twips, so 10 pt give an em of 200, and 120 for subscripts and
        // superscripts. This holds only while the context maps in twips.
        const double em = m_style.pt * 20.0;
        return int(std::lround(kind == 0 ? em : em * 0.6));
    }

    // Leaves the last run's font selected, so callers must select again before they draw.
    int Width(const Line& line, double ratio)
    {
        int w = 0;
        for (const Run& r : line) {
            Select(r.kind, ratio);
            w += m_dc.GetTextExtent(r.text).cx;
        }
        return w;
    }

private:
    CDC& m_dc;
    const CFormTextStyle& m_style;
    std::unique_ptr<CFont> m_font;
};

// Greedy break of a line into pieces no longer than the length available.
std::vector<Line> Wrap(const Line& line, TextFonts& fonts, int avail)
{
    std::vector<Line> out;
    Line cur;
    int width = 0;
    for (const Run& r : line) {
        const QString& s = r.text.ToQString();
        QString piece;
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Measures one character at a time at natural width, so a break can fall between any
            // two characters, not just at blanks.
            const int w = fonts.Width(Line {{CString(QString(s[i])), r.kind}}, 1.0);
            // With 250 available and characters of 100, the third would reach 300 and starts a new
            // line. The test for width > 0 lets a character wider than the box stand alone instead
            // of producing empty lines.
            if (width + w > avail && (width > 0)) {
                if (!piece.isEmpty())
                    cur.push_back({CString(piece), r.kind});
                out.push_back(std::move(cur));
                cur.clear();
                piece.clear();
                width = 0;
            }
            piece += s[i];
            width += w;
        }
        // The rest of the run joins the open line; width carries on, so the next run continues on
        // the same line.
        if (!piece.isEmpty())
            cur.push_back({CString(piece), r.kind});
    }
    // The last line is added even when empty, so a blank line of the text keeps its height.
    out.push_back(std::move(cur));
    return out;
}

} // namespace

// Fits text into a box by narrowing it down to half its width and clipping what still does not
// fit; the font height stays as the style says. The box is in twips with y up, so its bottom is
// below its top in value.
void DrawTextInBox(CDC& dc, const CRect& box, const CString& text, const CFormTextStyle& style, int soeji)
{
    if (text.IsEmpty())
        return;
    // Local frame: along the text (D) and across it, downwards (N).
    int ox = box.left, oy = box.top, dx = 1, dy = 0, nx = 0, ny = -1;
    int along = std::abs(box.Width()), across = std::abs(box.Height());
    if (style.angle == 90) {
        // Text running upwards starts at the bottom left corner; its lines follow each other to
        // the right, and width and height change roles.
        ox = box.left, oy = box.bottom, dx = 0, dy = 1, nx = 1, ny = 0;
        std::swap(along, across);
    } else if (style.angle == 270) {
        // Text running downwards starts at the top right corner and its lines follow each other to
        // the left.
        ox = box.right, oy = box.top, dx = 0, dy = -1, nx = -1, ny = 0;
        std::swap(along, across);
    }
    // In a narrow box the margin shrinks with it: a length of 100 gives 10 each side and leaves
    // 80.
    const int pad = std::min(28, along / 10); // half a millimetre each side
    const int avail = std::max(1, along - 2 * pad);

    const int saved = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0);
    // The offsets below count from the top left of each run, so they depend on this alignment.
    dc.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextFonts fonts(dc, style);

    std::vector<Line> lines;
    QString clean = text.ToQString();
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& l : clean.split(u'\n')) {
        QString t;
        for (QChar c : l)
            t += c == u'\t' ? QChar(u' ') : c;
        Line runs = SplitRuns(CString(t), soeji);
        if (style.wrap) {
            for (Line& w : Wrap(runs, fonts, avail))
                lines.push_back(std::move(w));
        } else {
            lines.push_back(std::move(runs));
        }
    }

    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, fonts.Width(l, 1.0));
    double ratio = 1.0;
    bool clip = false;
    if (widest > avail) {
        // One ratio from the widest line serves all lines, so they look alike. With 800 available,
        // a width of 1000 gives 0.8; a width of 2000 would need 0.4, is held at 0.5 and gets
        // clipped.
        ratio = std::max(0.5, double(avail) / widest);
        clip = widest * ratio > avail + 1;
    }
    const int em = fonts.Em(0);
    const int lineAdvance = int(std::lround(em * 1.15));
    // Three lines at em 200 advance by 230 each and take 200 + 2 * 230 = 660.
    const int total = em + lineAdvance * (int(lines.size()) - 1);
    if (total > across)
        clip = true;
    // The corners are sorted by min and max for a context with y up, where the top is the larger
    // value.
    if (clip)
        dc.IntersectClipRect(std::min(box.left, box.right), std::max(box.top, box.bottom),
            std::max(box.left, box.right), std::min(box.top, box.bottom));

    // For text taller than its box this offset goes negative when centred or set at the bottom;
    // the clip set above then cuts the excess.
    int c = 0;
    if (style.valign == 1)
        c = (across - total) / 2;
    else if (style.valign == 2)
        c = across - total;
    for (const Line& l : lines) {
        // Measured again with the narrowed fonts, since their real widths need not follow the
        // ratio exactly.
        const int w = fonts.Width(l, ratio);
        int a = pad;
        if (style.align == 1)
            a = (along - w) / 2;
        else if (style.align == 2)
            a = along - pad - w;
        for (const Run& r : l) {
            fonts.Select(r.kind, ratio);
            // Offsets count downwards: at em 200 a subscript drops by 100 and a superscript rises
            // by 20.
            int cc = c;
            if (r.kind == 1)
                cc += int(std::lround(em * 0.5));
            else if (r.kind == 2)
                cc -= int(std::lround(em * 0.1));
            // Moves a along the text and cc across it. At angle 0 this is (ox + a, oy - cc), at 90
            // degrees (ox + cc, oy + a).
            dc.TextOut(ox + a * dx + cc * nx, oy + a * dy + cc * ny, r.text);
            // Must follow the drawing while this run's font is still selected, or the next run
            // would start at the wrong place.
            a += dc.GetTextExtent(r.text).cx;
        }
        c += lineAdvance;
    }
    // Also puts back the earlier font, before the one owned by fonts is destroyed.
    dc.RestoreDC(saved);
}

namespace {

// Adds the item's millimetres to the block's twips and turns y over: a block at y 1440 with an
// item at 25.4 mm and 25.4 mm high gives top -2880 and bottom -4320.
CRect Box(const CPlacedBlock& b, double x, double y, double w, double h)
{
    const int left = b.x + MmToTwips(x);
    const int top = b.y + MmToTwips(y);
    return CRect(left, -top, left + MmToTwips(w), -(top + MmToTwips(h)));
}

// Pieces come first, then fixed text, then the slot. The slot number only tells that a slot is
// meant; slotIndex picks the text, and an index outside the list gives an empty string.
CString TextOf(const CPlacedBlock& b, const CFormText& t)
{
    if (!t.pieces.empty()) {
        CString out;
        for (const CFormTextPiece& piece : t.pieces)
            out += piece.slotIndex < 0                     ? piece.text
                : size_t(piece.slotIndex) < b.texts.size() ? b.texts[size_t(piece.slotIndex)]
                                                           : CString();
        return out;
    }
    if (t.slot < 0)
        return t.text;
    if (t.slotIndex >= 0 && size_t(t.slotIndex) < b.texts.size())
        return b.texts[size_t(t.slotIndex)];
    return CString();
}

// The empty brush leaves the inside untouched, so a frame can be drawn over existing content. A
// thin line is kept at 1 twip or more.
void Frame(CDC& dc, const CRect& r, double widthMm)
{
    CPen pen(PS_SOLID, std::max(1, MmToTwips(widthMm)), 0);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    // The old objects go back before pen is destroyed at the end of the function.
    dc.SelectObject(oldPen);
    if (oldBrush)
        dc.SelectObject(oldBrush);
}

void DrawBlock(CDC& dc, const CPlacedBlock& b, int soeji, int paperWidth)
{
    const CFormBlock& block = b.Block();
    const int saved = dc.SaveDC();
    // A block that reaches past clipBottom is cut there; one that fits is drawn without a clip.
    if (b.y + block.heightTwips > b.clipBottom)
        dc.IntersectClipRect(0, -b.y, paperWidth, -b.clipBottom);
    for (const CFormItem& item : block.items) {
        if (!b.Shows(item))
            continue;
        switch (item.kind) {
        case FormItemKind::Text:
        case FormItemKind::Field:
            DrawTextInBox(
                dc, Box(b, item.x, item.y, item.w, item.h), TextOf(b, item.content), item.content.style, soeji);
            break;
        case FormItemKind::Line: {
            CPen pen(PS_SOLID, std::max(1, MmToTwips(item.lineWidth)), 0);
            CPen* old = dc.SelectObject(&pen);
            // Each end is rounded from the block's corner by itself, as the box corners are, so
            // lines and frames at the same millimetre meet.
            dc.MoveTo(b.x + MmToTwips(item.x), -(b.y + MmToTwips(item.y)));
            dc.LineTo(b.x + MmToTwips(item.x2), -(b.y + MmToTwips(item.y2)));
            dc.SelectObject(old);
            break;
        }
        case FormItemKind::Rect:
            Frame(dc, Box(b, item.x, item.y, item.w, item.h), item.lineWidth);
            break;
        case FormItemKind::Frame:
            if (item.border)
                Frame(dc, Box(b, item.x, item.y, item.w, item.h), item.lineWidth);
            break;
        case FormItemKind::Cells: {
            // Cells are set side by side by their own widths: from x 10, widths 20 and 30 put them
            // at 10 and 30. The item's w is not read here.
            double x = item.x;
            for (const CFormCell& cell : item.cells) {
                const CRect r = Box(b, x, item.y, cell.width, item.h);
                if (item.border)
                    Frame(dc, r, item.lineWidth);
                DrawTextInBox(dc, r, TextOf(b, cell.content), cell.content.style, soeji);
                x += cell.width;
            }
            break;
        }
        }
    }
    dc.RestoreDC(saved);
}

} // namespace

// Draws just the outlines of bordered Frame items, without text or other lines. Its clip repeats
// the one in DrawBlock, and the two must stay alike for the outlines to coincide.
void DrawFrameLines(CDC& dc, const CLayoutPage& page)
{
    for (const CPlacedBlock& b : page.m_blocks) {
        const CFormBlock& block = b.Block();
        const int saved = dc.SaveDC();
        if (b.y + block.heightTwips > b.clipBottom)
            dc.IntersectClipRect(0, -b.y, page.PaperWidth(), -b.clipBottom);
        for (const CFormItem& item : block.items)
            if (item.kind == FormItemKind::Frame && item.border)
                Frame(dc, Box(b, item.x, item.y, item.w, item.h), item.lineWidth);
        dc.RestoreDC(saved);
    }
}

void DrawLayoutPage(CDC& dc, const CLayoutPage& page, int pageNumber, int soeji)
{
    for (const CPlacedBlock& b : page.m_blocks)
        DrawBlock(dc, b, soeji, page.PaperWidth());
    // Zero or a negative number leaves the page without one.
    if (pageNumber > 0) {
        CFormTextStyle style;
        style.pt = 9;
        style.valign = 0;
        CString n;
        n.Format(CString("%d"), pageNumber);
        // The number stands in a box from 8 to 48 mm across and 5 to 11 mm down, measured from the
        // page origin.
        DrawTextInBox(dc, CRect(MmToTwips(8), -MmToTwips(5), MmToTwips(48), -MmToTwips(11)), n, style, 0);
    }
}

// Draws the part of a block that starts at (x, y) and is w by h millimetres. It returns null for a
// missing form, an unknown block or a size that rounds to no pixels.
std::unique_ptr<QImage> DrawBlockPicture(const std::shared_ptr<const CForm>& form, const CString& blockName,
    const std::function<CString(int)>& slotText, double x, double y, double w, double h, int dpi)
{
    const int index = form ? form->FindBlock(blockName) : -1;
    // 25.4 mm at 96 dpi give 96 pixels.
    const int width = int(std::lround(w / 25.4 * dpi)), height = int(std::lround(h / 25.4 * dpi));
    if (index < 0 || width <= 0 || height <= 0 || dpi <= 0)
        return nullptr;
    CPlacedBlock placed;
    placed.form = form;
    placed.blockIndex = index;
    // The block stands with its corner at (-x, -y) so that the part asked
    // for lies at the picture's origin.
    placed.x = -MmToTwips(x);
    placed.y = -MmToTwips(y);
    // Set to the block's own end, so DrawBlock does not clip; the picture's edges do the cutting.
    placed.clipBottom = placed.y + placed.Block().heightTwips;
    // Texts follow the order of slotList, because slotIndex counts in that list. Without a
    // callback each slot still gets an empty entry, which keeps the indexes in step.
    for (int slot : placed.Block().slotList)
        placed.texts.push_back(slotText ? slotText(slot) : CString());
    auto picture = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    picture->setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    picture->setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    picture->fill(Qt::white);
    CDC dc;
    // The context draws straight into the image at the given resolution, so the twips mapping
    // comes out at true size.
    dc.AttachImage(picture.get(), dpi, dpi);
    dc.SetMapMode(MM_TWIPS);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    dc.SetBkMode(TRANSPARENT);
    DrawBlock(dc, placed, 0, MmToTwips(x + w));
    // Ends the context's hold on the image before the picture is handed to the caller.
    dc.Detach();
    return picture;
}
