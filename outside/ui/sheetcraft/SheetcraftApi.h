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

// Caption of the preview window.
int SheetcraftOptionPutViewCaption(SHEETCRAFT_HANDLE handle, const char* caption);
int SheetcraftOptionGetViewCaption(SHEETCRAFT_HANDLE handle, const char** caption);
int SheetcraftOptionPutViewCaptionW(SHEETCRAFT_HANDLE handle, const CString& caption);
int SheetcraftOptionGetViewCaptionW(SHEETCRAFT_HANDLE handle, CString* caption);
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
