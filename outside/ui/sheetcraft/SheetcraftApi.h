#pragma once
// The xlsx report library: a plain function interface over report handles.
// A report is made from a template workbook (FileName): StartFile opens the
// template and begins an empty report; each PageBegin copies a template
// sheet as the next page, Cell selects the cell of a keyword on it (or a
// cell beside it) and PutValue writes that cell; PageEnd closes the page
// and empties the keywords not written. The report is printed (SetPrinter
// chooses the printer, DoPrint prints), or shown in the preview, from which
// the user prints it or saves it as an Excel workbook.
//
// Every function gives 0 or the error number, which ErrorNo and
// ErrorMessage then give and which reaches the error callback. The library
// shows a message itself only where the report cannot go on: the template
// cannot be read or lacks a sheet, there is nothing to output, the printer
// cannot start, or a save fails.
#include "framework/String.h"
#include "framework/WinUser.h"

// 0 is no report.
using SHEETCRAFT_HANDLE = int;
using SheetcraftErrorProc = void (*)(void* user, int error);
using SheetcraftProgressProc = void (*)(void* user, int, int, int, int);

enum : int {
    SHEETCRAFT_OK = 0,
    SHEETCRAFT_E_HANDLE = 1, // no such report
    SHEETCRAFT_E_TEMPLATE = 2, // the template cannot be read (or was not opened)
    SHEETCRAFT_E_SHEET = 3, // the template has no sheet of that name
    SHEETCRAFT_E_PAGE = 4, // no page is open
    SHEETCRAFT_E_KEYWORD = 5, // the page has no such keyword
    SHEETCRAFT_E_CELL = 6, // no cell is selected
    SHEETCRAFT_E_OUTPUT = 7, // the report has no page
    SHEETCRAFT_E_PRINTER = 8, // no printer chosen, or it could not start
    SHEETCRAFT_E_SAVE = 9, // the workbook could not be saved
    SHEETCRAFT_E_STYLE = 10, // the cell's format cannot be set (no such format, no style sheet)
};

int SheetcraftCreate(HWND parent, SHEETCRAFT_HANDLE* handle);
int SheetcraftRelease(SHEETCRAFT_HANDLE handle);
int SheetcraftSetOnErrorProc(SHEETCRAFT_HANDLE handle, SheetcraftErrorProc proc, void* user);
int SheetcraftSetOnProgressProc(SHEETCRAFT_HANDLE handle, SheetcraftProgressProc proc, void* user);

// Narrow texts are in code page 932; the W forms take the program's text.
int SheetcraftPutFileName(SHEETCRAFT_HANDLE handle, const char* path);
int SheetcraftPutFileNameW(SHEETCRAFT_HANDLE handle, const CString& path);
int SheetcraftGetErrorNo(SHEETCRAFT_HANDLE handle, int* error);
// The last error's text, cut to the buffer (with its terminating 0).
int SheetcraftGetErrorMessage(SHEETCRAFT_HANDLE handle, char* buffer, int size);
int SheetcraftGetErrorMessageW(SHEETCRAFT_HANDLE handle, CString* text);

int SheetcraftStartFile(SHEETCRAFT_HANDLE handle);
// The page range is accepted for the interface's sake: a page is always
// the whole sheet.
int SheetcraftPageBegin(SHEETCRAFT_HANDLE handle, const CString& sheet, const CString& pageRange);
int SheetcraftPageEnd(SHEETCRAFT_HANDLE handle);
// Selects the keyword's cell moved by dx columns and dy rows.
int SheetcraftCell(SHEETCRAFT_HANDLE handle, const CString& keyword, int dx, int dy);
int SheetcraftPutValueString(SHEETCRAFT_HANDLE handle, const char* text);
int SheetcraftPutValueStringW(SHEETCRAFT_HANDLE handle, const CString& text);
int SheetcraftPutValueDouble(SHEETCRAFT_HANDLE handle, double value);
int SheetcraftPutValueLong(SHEETCRAFT_HANDLE handle, long value);

// The report's settings. Each is a pair of functions named after its group
// and name, Sheetcraft<group>Put<name> and Sheetcraft<group>Get<name> (the
// cell's own settings have no group name): the report keeps what was put
// and gives it back. What the library does with a setting:
//
// Option (the output):
//   ViewCaption     the preview's caption (also the job's name when none is
//                   given)
//   ViewZoom        the preview's zoom in per cent (0: 100)
//   ViewSaveEnable, ViewPrintEnable (1 at first)
//                   0 disables the preview's save or print button
//   View<button>ButtonHide (Save, Print, Prev, Next, Zoom, Close)
//                   nonzero hides that button of the preview
//   SaveName        the file name the preview's save offers (empty: the
//                   caption followed by ".xlsx")
//   the others      kept only
// Printer (taken by SetPrinter as the print dialog's start, and by DoPrint
// when put after it; 0 leaves the printer's own):
//   Copies          the number of copies
//   Duplex          1 one side, 2 both sides turned on the long edge, 3 on
//                   the short edge
//   ColorMode       1 black and white, 2 colour
//   PrintQuality    kept only
// PageAttr (the open page and the pages begun after):
//   Center          centred across (1), down (2) or both (3) the paper
//   PageOrder       1 over then down, 0 down then over
// The selected cell (after SheetcraftCell):
//   ColWidth        its column's width in characters of the usual font
//   RowHeight       its row's height in points
//   Break           nonzero puts a page break above its row, 0 takes it away
//   AttrNo          its format number; the get gives the selected cell's
//   Attr            a format of the cell's own, its format changed in one
//                   respect: FontName, FontPoint, FontColor, FontStyle (1
//                   bold, 2 italic, added), FontULine (nonzero underlined),
//                   Pattern, ForeColor, BackColor (see CXlsxStyleChange),
//                   PosHorz, PosVert, PosTurn, OverReturn (wraps), Fit
//                   (shrinks to fit); Format and Joint are kept only
// Drawing (kept only: the report draws no figures).
// Colours are colour references 0x00BBGGRR. A cell setting without a
// selected cell is kept and gives SHEETCRAFT_E_CELL.
//
// X(group, name, initial value)
#define SHEETCRAFT_INT_SETTINGS(X)                                                                                     \
    X(Option, ExcelMode, 0)                                                                                            \
    X(Option, DoubleMode, 0)                                                                                           \
    X(Option, ViewZoom, 0)                                                                                             \
    X(Option, ViewPage, 0)                                                                                             \
    X(Option, ScaleMode, 0)                                                                                            \
    X(Option, DspInvalidArea, 0)                                                                                       \
    X(Option, DspMarginArea, 0)                                                                                        \
    X(Option, ProgressDialog, 0)                                                                                       \
    X(Option, OverFit, 0)                                                                                              \
    X(Option, ViewSaveEnable, 1)                                                                                       \
    X(Option, ViewPrintEnable, 1)                                                                                      \
    X(Option, PrintType, 0)                                                                                            \
    X(Option, ViewMinimizeBox, 0)                                                                                      \
    X(Option, ViewSaveButtonHide, 0)                                                                                   \
    X(Option, ViewPrintButtonHide, 0)                                                                                  \
    X(Option, ViewPrevButtonHide, 0)                                                                                   \
    X(Option, ViewNextButtonHide, 0)                                                                                   \
    X(Option, ViewZoomButtonHide, 0)                                                                                   \
    X(Option, ViewCloseButtonHide, 0)                                                                                  \
    X(Printer, PrintQuality, 0)                                                                                        \
    X(Printer, ColorMode, 0)                                                                                           \
    X(Printer, Duplex, 0)                                                                                              \
    X(Printer, Copies, 0)                                                                                              \
    X(PageAttr, Center, 0)                                                                                             \
    X(PageAttr, PageOrder, 0)                                                                                          \
    X(, Break, 0)                                                                                                      \
    X(, AttrNo, 0)                                                                                                     \
    X(Drawing, LineColor, 0)                                                                                           \
    X(Drawing, LineWeight, 0)                                                                                          \
    X(Drawing, LineStyle, 0)                                                                                           \
    X(Drawing, ArrowTypeS, 0)                                                                                          \
    X(Drawing, ArrowTypeE, 0)                                                                                          \
    X(Drawing, FillColor, 0)                                                                                           \
    X(Drawing, FontColor, 0)                                                                                           \
    X(Drawing, FontStyle, 0)                                                                                           \
    X(Drawing, FontULine, 0)                                                                                           \
    X(Drawing, TextAnchor, 0)                                                                                          \
    X(Drawing, TextVertical, 0)                                                                                        \
    X(Drawing, TextAlign, 0)                                                                                           \
    X(Attr, FontColor, 0)                                                                                              \
    X(Attr, FontStyle, 0)                                                                                              \
    X(Attr, FontULine, 0)                                                                                              \
    X(Attr, Pattern, 0)                                                                                                \
    X(Attr, ForeColor, 0)                                                                                              \
    X(Attr, BackColor, 0)                                                                                              \
    X(Attr, PosHorz, 0)                                                                                                \
    X(Attr, PosVert, 0)                                                                                                \
    X(Attr, PosTurn, 0)                                                                                                \
    X(Attr, OverReturn, 0)                                                                                             \
    X(Attr, Fit, 0)                                                                                                    \
    X(Attr, Joint, 0)
#define SHEETCRAFT_DOUBLE_SETTINGS(X)                                                                                  \
    X(, ColWidth, 0)                                                                                                   \
    X(, RowHeight, 0)                                                                                                  \
    X(Drawing, FontPoint, 0)                                                                                           \
    X(Attr, FontPoint, 0)
// Texts in two forms, <name> in code page 932 and <name>W.
#define SHEETCRAFT_TEXT_SETTINGS(X)                                                                                    \
    X(Option, ViewCaption, )                                                                                           \
    X(Option, SaveName, )                                                                                              \
    X(Option, KeyWord, )                                                                                               \
    X(Option, DefaultCell, )                                                                                           \
    X(Option, SaveMessage, )                                                                                           \
    X(Drawing, FontName, )                                                                                             \
    X(Attr, Format, )                                                                                                  \
    X(Attr, FontName, )
// Texts in code page 932 only.
#define SHEETCRAFT_NARROW_SETTINGS(X)                                                                                  \
    X(Option, DefaultSheet, )                                                                                          \
    X(Option, DocumentName, )

// The narrow get copies the text, cut at a whole character, into the buffer
// (with its terminating 0).
#define SHEETCRAFT_DECLARE_INT(group, name, initial)                                                                   \
    int Sheetcraft##group##Put##name(SHEETCRAFT_HANDLE handle, int value);                                             \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, int* value);
#define SHEETCRAFT_DECLARE_DOUBLE(group, name, initial)                                                                \
    int Sheetcraft##group##Put##name(SHEETCRAFT_HANDLE handle, double value);                                          \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, double* value);
#define SHEETCRAFT_DECLARE_NARROW(group, name, initial)                                                                \
    int Sheetcraft##group##Put##name(SHEETCRAFT_HANDLE handle, const char* text);                                      \
    int Sheetcraft##group##Get##name(SHEETCRAFT_HANDLE handle, char* buffer, int size);
#define SHEETCRAFT_DECLARE_TEXT(group, name, initial)                                                                  \
    SHEETCRAFT_DECLARE_NARROW(group, name, initial)                                                                    \
    int Sheetcraft##group##Put##name##W(SHEETCRAFT_HANDLE handle, const CString& text);                                \
    int Sheetcraft##group##Get##name##W(SHEETCRAFT_HANDLE handle, CString* text);
SHEETCRAFT_INT_SETTINGS(SHEETCRAFT_DECLARE_INT)
SHEETCRAFT_DOUBLE_SETTINGS(SHEETCRAFT_DECLARE_DOUBLE)
SHEETCRAFT_TEXT_SETTINGS(SHEETCRAFT_DECLARE_TEXT)
SHEETCRAFT_NARROW_SETTINGS(SHEETCRAFT_DECLARE_NARROW)

// 1 when the last preview or print printed the report, else 0.
int SheetcraftOutGetIsPrint(SHEETCRAFT_HANDLE handle, int* printed);
// Chooses the printer: with showDialog the print dialog asks for it, else
// the default printer is taken; reserved is not used. Gives 1 when a
// printer is chosen, 0 when the dialog was cancelled.
int SheetcraftOptionSetPrinter(SHEETCRAFT_HANDLE handle, int showDialog, int reserved);
// Prints the pages first to last (0-based; -1 is the last page) on the
// chosen printer, each page fitted to the paper.
int SheetcraftOutDoPrint(SHEETCRAFT_HANDLE handle, const CString& documentName, int first, int last);
// Shows the report in the preview window, modal over the report's parent,
// at x, y (-1: centred) with the width and height given.
int SheetcraftOutPreView(SHEETCRAFT_HANDLE handle, int x, int y, int width, int height);

// The report's workbook, for the preview and the tests; null for no report.
class CXlsxWorkbook;
CXlsxWorkbook* SheetcraftWorkbook(SHEETCRAFT_HANDLE handle);
