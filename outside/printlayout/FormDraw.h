#pragma once
// Drawing of laid pages in page units (twips, y up from the paper's top-left
// corner) on any device context: the PDF run, the printer and the preview
// draw the same primitives.
#include "framework/Rect.h"
#include "framework/String.h"

class CDC;
class CLayoutPage;
struct CFormTextStyle;

// Draws the page's blocks; pageNumber > 0 is printed at the top left.
void DrawLayoutPage(CDC& dc, const CLayoutPage& page, int pageNumber, int soeji);

// Draws the outlines of the page's figure frames again, over what the
// figures inside them painted: a figure filling its box white or outlining
// it with a hairline would otherwise thin or hide its frame's line.
void DrawFrameLines(CDC& dc, const CLayoutPage& page);

// Draws a text in a box (page units, top > bottom). Text too long for the box
// is narrowed down to half its width, then clipped; wrap breaks it into lines.
// With soeji 1, "{_x}" and "{^x}" are drawn as sub- and superscripts.
void DrawTextInBox(CDC& dc, const CRect& box, const CString& text, const CFormTextStyle& style, int soeji);
