#pragma once
// CForm: one print form, read from its form file: the paper it asks for and
// its numbered blocks. Block items are placed in millimetres from the block's
// top-left corner, y down; heights come from the form, never from text
// metrics, so that page breaks are the same on every device.
#include "framework/String.h"

#include <memory>
#include <vector>

enum class FormItemKind : int { Text = 1, Field = 2, Line = 3, Rect = 4, Cells = 5, Frame = 9 };

struct CFormTextStyle
{
    bool mincho = false; // IPA Mincho, else IPA Gothic
    double pt = 10.5;
    bool bold = false;
    int align = 0; // 0 left, 1 centre, 2 right
    int valign = 1; // 0 top, 1 middle, 2 bottom
    int angle = 0; // 0, 90 or 270 degrees counter-clockwise
    bool wrap = false;
};

// A run of a composed text: fixed text, or the slot's text when slotIndex >= 0.
struct CFormTextPiece
{
    CString text;
    int slotIndex = -1; // index into the block's slot list
};

// A text of a cell or item: fixed text, or the slot's text when slot >= 0.
// A text that names slots within its words (a formula with its variable) is
// kept as pieces and drawn as one string, so that it reads as one line
// whatever the font's widths.
struct CFormText
{
    CString text;
    int slot = -1;
    int slotIndex = -1; // index into the block's slot list
    std::vector<CFormTextPiece> pieces;
    CFormTextStyle style;
};

struct CFormCell
{
    double width = 0; // mm
    CFormText content;
};

struct CFormItem
{
    FormItemKind kind = FormItemKind::Text;
    // Text, Field, Rect, Frame, Cells: box (mm); Line: from (x, y) to (x2, y2).
    double x = 0, y = 0, w = 0, h = 0;
    double x2 = 0, y2 = 0;
    double lineWidth = 0.2; // mm
    bool border = true; // Cells: each cell framed; Frame: the frame outlined
    CString name; // Frame
    CFormText content; // Text, Field
    std::vector<CFormCell> cells;
    // An item that stands for a feature the data may not have: drawn only
    // while the slot's text is not empty (if="n"), or only while it is
    // empty (unless="n"); without either it is always drawn.
    CFormText shownBy;
    bool shownWhenEmpty = false;
};

struct CFormBlock
{
    CString name;
    double height = 0; // mm
    int heightTwips = 0;
    std::vector<CFormItem> items;
    std::vector<int> slotList; // slots the block shows, in first-use order
};

enum : int { FORM_ORIENT_ANY = 0, FORM_ORIENT_PORTRAIT = 1, FORM_ORIENT_LANDSCAPE = 2 };

class CForm
{
public:
    CString name;
    short paper = 9; // DMPAPER_A4 or DMPAPER_A3
    int orientation = FORM_ORIENT_PORTRAIT;
    double margins[4] = {15, 15, 15, 15}; // left, top, right, bottom in mm
    std::vector<CFormBlock> blocks;

    // Index of the named block, or -1.
    int FindBlock(const CString& blockName) const;
};

// Twips of a length in millimetres, rounded to the nearest twip.
int MmToTwips(double mm);
