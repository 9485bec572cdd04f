/*
 * Offers dialogs free functions for number texts, files, the clipboard and pictures. Numbers in
 * exponent form are split at the "e" of a "%le" text, both when they are written and when they are
 * rounded on reading. Drawing by control id looks up the item's widget, opens a DC on it and
 * passes its size to the functions that draw on a given DC. These load the picture and copy it
 * clipped to its own size.
 */
#include "stage/UiFunc.h"

#include "dialogs/reference/RefPicture.h"
#include "framework/Bitmap.h"
#include "framework/CLocale.h"
#include "framework/Clipboard.h"
#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "framework/Module.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/WidgetPeer.h"
#include "geometry/CommonFunc.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cmath>

double TextToDoubleC(const CString& text)
{
    size_t used = 0;
    const double v = fw::ParseDoubleC(text.ToUtf8(), used);
    return used == 0 ? 0.0 : v;
}

int TextToIntC(const CString& text)
{
    size_t used = 0;
    const long long v = fw::ParseIntC(text.ToUtf8(), used);
    // Parsing in long long leaves room to clamp: "3000000000" gives INT_MAX instead of wrapping to
    // a negative number.
    return used == 0 ? 0 : int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

CString FormatDoubleExp(double x, int decimals)
{
    if (x == BLANK_DOUBLE)
        return CString();
    // With 2 decimals, 12345.678 prints as "1.234568e+04"; the mantissa becomes "1.23", the
    // exponent 4, and the result is "1.23E+4".
    const std::string e = fw::FormatNumberC("%le", x);
    const size_t at = e.find('e');
    // Infinity and NaN print without an "e" and end here as an empty text.
    if (at == std::string::npos)
        return CString();
    const std::string mantissaText = e.substr(0, at);
    size_t used = 0;
    const double mantissa = fw::ParseDoubleC(mantissaText, used);
    if (used != mantissaText.size())
        return CString();
    const int n = std::clamp(decimals, 0, 7);
    const std::string format = "%." + std::to_string(n) + "f";
    const int exponent = StrToInt(CString(e.substr(at + 1).c_str()), BLANK_INT);
    CString exponentText;
    // "%d" brings its own minus sign, so a plus is added only from 0 upwards: -3 gives "-3" and 0
    // gives "+0".
    exponentText.Format(CString(exponent < 0 ? u"%d" : u"+%d"), exponent);
    return CString(fw::FormatNumberC(format.c_str(), mantissa).c_str()) + CString(u"E") + exponentText;
}

double StrToDoubleExp(const CString& text, int decimals)
{
    const double v = StrToDouble(text, -1);
    if (v == BLANK_DOUBLE)
        return BLANK_DOUBLE;
    static const double pitches[] = {0.1, 0.01, 0.001, 0.0001, 0.00001, 1e-6, 1e-7};
    // The pitch is the rounding step of the mantissa: 2 decimals pick 0.01. A count outside 1 to 7
    // uses 1.0, which leaves a whole mantissa.
    const double pitch = decimals >= 1 && decimals <= 7 ? pitches[decimals - 1] : 1.0;
    const std::string e = fw::FormatNumberC("%le", v);
    const size_t at = e.find('e');
    if (at == std::string::npos)
        return RoundToPitch(v, pitch);
    // Rounding the mantissa, not the value, keeps the same number of digits at any size: 12345.678
    // with 2 decimals becomes 1.23 and, with exponent 4, returns as 12300.
    const double mantissa = RoundToPitch(StrToDouble(CString(e.substr(0, at).c_str()), -1), pitch);
    const int exponent = StrToInt(CString(e.substr(at + 1).c_str()), BLANK_INT);
    double scale = 1.0;
    // 10 to the integer power by repeated multiplication, as the values
    // have always been computed.
    for (int i = 0; i < std::abs(exponent) && i < 400; ++i)
        scale *= 10.0;
    // The scale is built from the exponent without its sign, so a negative exponent divides: 1.23
    // with -3 gives 1.23 / 1000.
    return exponent < 0 ? mantissa / scale : mantissa * scale;
}

CString FormatTrim(const CString& text) { return TrimZeroStr(text); }

CString GetMeasureMethodName(int type)
{
    switch (type) {
    case 1:
        return CString(u"サンドコンパクションパイル工法");
    case 2:
        return CString(u"グラベルドレーン工法");
    case 3:
        return CString(u"深層混合");
    case 4:
        return CString(u"矢板工法");
    default:
        return CString();
    }
}

CString GetAppDir(CWinApp*) { return GetModuleDir(AfxGetInstanceHandle()); }

// True means that the file could be opened for reading, so one that exists but cannot be read
// gives false. Folders and blank paths are ruled out first.
bool IsFileExist(const CString& path)
{
    const QString p = path.ToQString().trimmed();
    if (p.isEmpty() || QFileInfo(p).isDir())
        return false;
    QFile file(p);
    return file.open(QIODevice::ReadOnly);
}

bool CopyTextToClipboard(CWnd*, const CString& text)
{
    // The clipboard of this system cannot refuse to open or to take the
    // memory, so the two failure messages never show.
    AfxClipboard().SetText(text);
    return true;
}

void PumpMessages() { DispatchPostedMessages(); }

CRect GetDlgItemRect(CWnd* dialog, int id)
{
    CRect rect;
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (!item)
        return rect;
    // The window rectangle is in screen coordinates and has to be converted to the dialog's client
    // area.
    item->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return rect;
}

namespace {

// Copies the bitmap's part from (sx, sy) to (x, y) with the size w x h, at
// most as much as the bitmap holds (a control larger than its picture
// keeps its own background beyond it).
void Blit(CDC* dc, CBitmap& bitmap, int x, int y, int w, int h, int sx, int sy)
{
    // The source offset uses up part of the bitmap: with a width of 100 and sx 5, a request for
    // 200 is cut to 95.
    w = std::min(w, bitmap.Width() - sx);
    h = std::min(h, bitmap.Height() - sy);
    if (w <= 0 || h <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    dc->BitBlt(x, y, w, h, &memory, sx, sy, SRCCOPY);
    // The bitmap belongs to the caller, so it is taken out of the memory DC before that DC is
    // destroyed.
    memory.SelectObject(old);
}

// Each colour byte of the picture's first w x h pixels divided by 1.5.
void Dim(CBitmap& bitmap, int w, int h)
{
    QImage* image = bitmap.Image();
    if (!image)
        return;
    // The loop below treats each pixel as a 32-bit QRgb, so other formats are converted first.
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32)
        *image = image->convertToFormat(QImage::Format_RGB32);
    w = std::min(w, image->width());
    h = std::min(h, image->height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            // Fractions are cut off: 255 becomes 170 and 100 becomes 66. Alpha stays as it was.
            line[x] = qRgba(int(qRed(c) / 1.5), int(qGreen(c) / 1.5), int(qBlue(c) / 1.5), qAlpha(c));
        }
    }
}

// Does nothing when the dialog, the item or its widget is missing. Only the size of the rectangle
// is used, so its screen position needs no conversion.
template <class Draw> void OnItem(CWnd* dialog, int id, Draw draw)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    QWidget* widget = item ? CWidgetPeer::WidgetOf(item) : nullptr;
    if (!widget)
        return;
    CRect rect;
    item->GetWindowRect(&rect);
    CClientDC dc(widget);
    draw(&dc, rect.Width(), rect.Height());
}

} // namespace

void DrawItemBitmap(CDC* dc, int width, int height, UINT bitmap, int margin)
{
    CBitmap picture;
    if (!LoadRefPicture(picture, bitmap))
        return;
    Blit(dc, picture, margin, margin, width - 2 * margin, height - 2 * margin, 0, 0);
}

// Draws in one of three ways: dimmed when state differs from active, plain when active with
// frameBitmap -1, otherwise the frame with the picture inside it. If the frame does not load, the
// inset picture is still drawn.
void DrawItemBitmapEx(
    CDC* dc, int width, int height, UINT bitmap, int frameBitmap, int state, int active, int border, int inset)
{
    CBitmap picture;
    if (!LoadRefPicture(picture, bitmap))
        return;
    const int w = width - 2 * border, h = height - 2 * border;
    if (state != active) {
        // Loaded afresh on every call, so dimming never accumulates.
        Dim(picture, w, h);
        Blit(dc, picture, border, border, w, h, 0, 0);
        return;
    }
    if (frameBitmap == -1) {
        Blit(dc, picture, border, border, w, h, 0, 0);
        return;
    }
    CBitmap frame;
    if (frame.LoadBitmap(UINT(frameBitmap)))
        Blit(dc, frame, border, border, w, h, 0, 0);
    // The inset moves target and source alike, so the picture does not shift. With width 100,
    // border 2 and inset 3, the frame fills 96 pixels from 2, and the picture's pixels from 3 on
    // land at 5, 90 wide.
    Blit(dc, picture, border + inset, border + inset, w - 2 * inset, h - 2 * inset, inset, inset);
}

void DrawDlgItemBitmap(CWnd* dialog, int id, UINT bitmap, int margin)
{
    OnItem(dialog, id, [&](CDC* dc, int w, int h) { DrawItemBitmap(dc, w, h, bitmap, margin); });
}

void DrawDlgItemBitmapEx(
    CWnd* dialog, int id, UINT bitmap, int frameBitmap, int state, int active, int border, int inset)
{
    OnItem(dialog, id,
        [&](CDC* dc, int w, int h) { DrawItemBitmapEx(dc, w, h, bitmap, frameBitmap, state, active, border, inset); });
}
