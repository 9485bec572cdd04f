#pragma once
// Small shared functions of the dialogs: exponent-notation number texts,
// number texts without trailing zeros, the countermeasure method name, the
// program folder, a file test, text to the clipboard, and a control's
// rectangle and picture.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

class CDC;
class CWinApp;
class CWnd;

// x with decimals (0 to 7) in its mantissa, "E" and the signed exponent:
// 0.0001234, 2 -> "1.23E-4". The blank gives an empty text.
CString FormatDoubleExp(double x, int decimals);
// The number of the text with decimals kept in its mantissa whatever its
// magnitude; -9e32 for an empty or unreadable text.
double StrToDoubleExp(const CString& text, int decimals);
// A number text without trailing zeros after its decimal point, and
// without the point when nothing follows it ("12.50" -> "12.5", "100"
// stays).
CString FormatTrim(const CString& text);
// The leading number (integer) of a text as the C library reads it; 0 when
// the text starts with none.
double TextToDoubleC(const CString& text);
int TextToIntC(const CString& text);

// 1 to 4: the countermeasure methods; any other value an empty text.
CString GetMeasureMethodName(int type);
// The running program's folder with a trailing separator.
CString GetAppDir(CWinApp* app = nullptr);
// The path (blanks at both ends trimmed) names a file that opens for reading.
bool IsFileExist(const CString& path);
// The text on the clipboard as Unicode text; false after a message when it
// could not be put there.
bool CopyTextToClipboard(CWnd* owner, const CString& text);

// Delivers the window messages waiting for the user-interface thread and
// returns when none is left, so that windows paint during a long step.
void PumpMessages();

// The control's window rectangle in the dialog's client coordinates.
CRect GetDlgItemRect(CWnd* dialog, int id);
// The pictures are the program's (LoadRefPicture: a shipped image, else its
// own drawing).
// The bitmap copied unscaled into the control, margin pixels in from each
// side.
void DrawDlgItemBitmap(CWnd* dialog, int id, UINT bitmap, int margin);
// The bitmap in a frame of border pixels, over the frame bitmap (-1: none)
// with inset pixels of it showing; dimmed to two thirds of its brightness
// when state is not the active state.
void DrawDlgItemBitmapEx(
    CWnd* dialog, int id, UINT bitmap, int frameBitmap, int state, int active, int border, int inset);
// The same on a device context of a control of size width x height.
void DrawItemBitmap(CDC* dc, int width, int height, UINT bitmap, int margin);
void DrawItemBitmapEx(
    CDC* dc, int width, int height, UINT bitmap, int frameBitmap, int state, int active, int border, int inset);
