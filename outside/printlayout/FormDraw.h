#pragma once
// Drawing of laid pages in page units (twips, y up from the paper's top-left
// corner) on any device context: the PDF run, the printer and the preview
// draw the same primitives.
#include "framework/Rect.h"
#include "framework/String.h"

#include <functional>
#include <memory>

class CDC;
class CLayoutPage;
class QImage;
class CForm;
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

// A picture of a form block's part from (x, y) to (x + w, y + h), in mm from
// the block's top-left corner, drawn at dpi on white; the block's slots show
// what slotText gives for them. Null for an unknown block or an empty part.
std::unique_ptr<QImage> DrawBlockPicture(const std::shared_ptr<const CForm>& form, const CString& blockName,
    const std::function<CString(int)>& slotText, double x, double y, double w, double h, int dpi);
