/*
 * Keeps a coordinate grid and the points of a shape in step, working on cell text and buttons
 * through the grid it was given. A committed cell or picked point goes into the shape by row
 * number, while ShowShape carries the shape back to the cells. On kind 3 the two button columns
 * follow the styles and strength types of the slide face, where an arc also greys rows beside it.
 * Rows count from 1 and points from 0, so methods convert at each crossing. SetKind must come
 * before StyleGrid, because the kind decides the column count.
 */
#include "dialogs/input/InputBaseCells.h"

#include "framework/CLocale.h"
#include "framework/ui/grid/Spread7.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/ui/arninput/GridCell.h"

#include <QString>

#include <cmath>
#include <string>

namespace {

// COLORREF holds blue in the high byte and red in the low one, so straight is blue and arc is red.
constexpr COLORREF kStraight = 0xFF0000;
constexpr COLORREF kArc = 0x0000FF;
constexpr long kInputBaseRows = 1000;

// A NaN fails both comparisons, so it counts as not shown, like a value beyond the limit.
bool Shown(const arn::CDPoint& p) { return std::fabs(p.x) <= 1e8 && std::fabs(p.y) <= 1e8; }

// The leading number of a cell text; false when it has none.
bool LeadingNumber(const CString& text, double& value)
{
    // value is overwritten even when the result is false, so callers must test the result before
    // using it.
    const std::string s = QString(text).trimmed().toStdString();
    size_t used = 0;
    value = fw::ParseDoubleC(s, used);
    return used > 0 && std::isfinite(value);
}

// The kind is tested before the static_cast; callers get null for a missing shape as well as for
// one of another kind, and then skip the style and strength steps.
arn::CSpSlideFace* Face(arn::CShape* shape)
{
    return shape && shape->WhatKind() == arn::kSlideFace ? static_cast<arn::CSpSlideFace*>(shape) : nullptr;
}

} // namespace

CInputBaseCells::CInputBaseCells(CSpread7& grid)
    : m_grid(grid)
{
}

void CInputBaseCells::SetKind(int kind) { m_kind = kind; }

CString CInputBaseCells::StrengthName(int type)
{
    static const char16_t* const names[6] = {u"逆算", u"逆算C=0", u"地層値", u"地層値C=0", u"指定１", u"指定２"};
    return CString(type >= 0 && type < 6 ? names[type] : names[0]);
}

COLORREF CInputBaseCells::StrengthColor(int type)
{
    static const COLORREF colors[6] = {0x800000, 0x800000, 0x008000, 0x008000, 0x00FFFF, 0x00FFFF};
    return type >= 0 && type < 6 ? colors[type] : colors[0];
}

void CInputBaseCells::StyleGrid()
{
    m_grid.SetMaxCols(GetColumns());
    m_grid.SetMaxRows(kInputBaseRows);
    // Four headers match the largest value GetColumns returns; with two columns the last two stay
    // unused.
    static const char16_t* const headers[4] = {u"X座標 (m)", u"Y座標 (m)", u"形状", u"強度"};
    for (long c = 1; c <= GetColumns(); ++c)
        arn::SetText(&m_grid, c, SS_HEADER, CString(headers[c - 1]));
    m_grid.SetColWidth(-1, 8);
    // The coordinate columns hold their headers whole.
    for (long c = 1; c <= 2; ++c)
        m_grid.SetColWidth(c, 10);
    m_grid.SetRowHeight(SS_HEADER, 14.32);
    m_grid.SetRowHeight(-1, 0.78 * 14.32);
    for (long c = 1; c <= 2; ++c) {
        m_grid.SetCol(c);
        m_grid.SetCol2(c);
        m_grid.SetRow(1);
        m_grid.SetRow2(kInputBaseRows);
        // While block mode is on, the settings reach the whole block from Col, Row to Col2, Row2.
        // It must go off again, or later single-cell writes would hit the block.
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_FLOAT);
        m_grid.SetTypeFloatMin(-999.999);
        m_grid.SetTypeFloatMax(9999.999);
        m_grid.SetTypeFloatDecPlaces(3);
        m_grid.SetBlockMode(FALSE);
    }
    for (long c = 3; c <= GetColumns(); ++c) {
        m_grid.SetColWidth(c, 6);
        m_grid.SetCol(c);
        m_grid.SetCol2(c);
        m_grid.SetRow(1);
        m_grid.SetRow2(kInputBaseRows);
        m_grid.SetBlockMode(TRUE);
        m_grid.SetCellType(SS_CELL_TYPE_BUTTON);
        m_grid.SetBackColor(0xC0C0C0);
        m_grid.SetBlockMode(FALSE);
    }
}

void CInputBaseCells::ShowForm(long row, int style) const
{
    m_grid.SetCol(3);
    m_grid.SetRow(row);
    m_grid.SetTypeButtonText(CString(style == 0 ? u"直線" : u"円弧"));
    m_grid.SetTypeButtonTextColor(style == 0 ? kStraight : kArc);
    m_grid.SetLock(FALSE);
}

void CInputBaseCells::ShowFixed(long row, bool arc) const
{
    m_grid.SetCol(3);
    m_grid.SetRow(row);
    m_grid.SetTypeButtonText(CString(arc ? u"円弧" : u"直線"));
    m_grid.SetTypeButtonTextColor(kGrey);
    m_grid.SetLock(TRUE);
}

void CInputBaseCells::ShowStrength(long row, int type) const
{
    m_grid.SetCol(4);
    m_grid.SetRow(row);
    m_grid.SetTypeButtonText(StrengthName(type));
    m_grid.SetTypeButtonTextColor(StrengthColor(type));
    m_grid.SetLock(FALSE);
}

void CInputBaseCells::ShowShape(const arn::CShape* shape) const
{
    // The redraw state is remembered and put back, so a caller that had already switched drawing
    // off keeps it off.
    const BOOL redraw = m_grid.GetReDraw();
    m_grid.SetReDraw(FALSE);
    m_grid.ClearRange(1, 1, GetColumns(), kInputBaseRows, TRUE);
    if (GetColumns() == 4)
        for (long row = 1; row <= kInputBaseRows; ++row) {
            ShowForm(row, 0);
            ShowStrength(row, 0);
        }
    const int n = shape ? shape->GetSize() : 0;
    for (int i = 0; i < n && i < kInputBaseRows; ++i) {
        const arn::CDPoint& p = *shape->GetAt(i);
        // A point beyond the drawing (a blank coordinate among them) keeps
        // its row empty, so that the rows stay the points.
        if (Shown(p)) {
            CString text;
            // The tab splits the text over columns 1 and 2 in one SetClip. Cells carry three
            // decimals while the shape keeps its full value: 1.23456 shows as 1.235.
            text.Format(u"%.3lf%c%.3lf", p.x, u'\t', p.y);
            m_grid.SetCol(1);
            m_grid.SetRow(i + 1);
            m_grid.SetCol2(2);
            m_grid.SetRow2(i + 1);
            m_grid.SetClip(text);
        }
    }
    if (m_kind == 3 && shape) {
        const auto& face = static_cast<const arn::CSpSlideFace&>(*shape);
        for (int i = 0; i < n && i < kInputBaseRows; ++i) {
            if (i > 0 && face.GetStyle(i - 1) == 1)
                ShowFixed(i + 1, true);
            else
                ShowForm(i + 1, face.GetStyle(i));
            ShowStrength(i + 1, face.GetStrengthType(i));
        }
        UpdateShapeColumn(face);
    }
    m_grid.SetReDraw(redraw);
}

// Marks first and draws after, so a row fixed by either neighbour stays grey. Styles 1, 2, 4 and 5
// fix the row after their own, styles 3, 4 and 5 the row before. With styles 0, 4, 0, 0 the second
// point marks rows 1 and 3; rows 2 and 4 show their own form. The last point is left out of the
// marking, as no segment starts there.
void CInputBaseCells::UpdateShapeColumn(const arn::CSpSlideFace& face) const
{
    const int n = face.GetSize();
    std::vector<char> fixed(size_t(std::max(n, 0)), 0);
    for (int i = n - 2; i >= 0; --i) {
        const int s = face.GetStyle(i);
        if (s == 1 || s == 2 || s == 4 || s == 5)
            fixed[size_t(i + 1)] = 1;
        if (i > 0 && (s == 3 || s == 4 || s == 5))
            fixed[size_t(i - 1)] = 1;
    }
    for (int i = 0; i < n && i < kInputBaseRows; ++i) {
        if (fixed[size_t(i)])
            ShowFixed(i + 1, true);
        else
            ShowForm(i + 1, face.GetStyle(i));
    }
}

CInputBaseCells::Commit CInputBaseCells::CommitCell(arn::CShape* shape, long col, long row, int& point) const
{
    if (col < 1 || col > 2 || row < 1)
        return kNothing;
    const CString text = arn::GetTextStr(&m_grid, col, row);
    if (text.IsEmpty())
        return kNothing;
    // Set before the shape and number checks, so the caller's point follows the row even when the
    // result is kNothing.
    point = int(row) - 1;
    if (!shape)
        return kNothing;
    double value = 0;
    // A text without a number changes no point.
    if (!LeadingNumber(text, value))
        return kNothing;
    const int n = shape->GetSize();
    arn::CDPoint* p = nullptr;
    Commit result = kChanged;
    if (row == n + 1) {
        // Both coordinates start blank and the typed one is filled in below. With three points,
        // 12.5 typed as X in row 4 gives the point (12.5, blank); Y typed there next finds n = 4
        // and takes the branch for existing points.
        shape->Add(arn::kBlank, arn::kBlank);
        p = shape->GetAt(n);
        if (arn::CSpSlideFace* face = Face(shape)) {
            face->SetStyle(n, 0);
            face->SetStrengthType(n, 0);
        }
        result = kAppended;
    } else if (row <= n) {
        p = shape->GetAt(int(row) - 1);
    } else {
        return kNothing;
    }
    (col == 1 ? p->x : p->y) = value;
    return result;
}

long CInputBaseCells::InputPoint(arn::CShape* shape, const arn::CDPoint& p, int& point) const
{
    if (!shape)
        return 0;
    const long row = point + 1;
    arn::CDPoint* target = nullptr;
    // With three points and point = 3, row is 4, so a point is added at index 3 and point becomes
    // 4. With point = 1 the second point is overwritten and point becomes 2.
    if (shape->GetSize() < row) {
        const int at = shape->GetSize();
        shape->Add(p.x, p.y);
        target = shape->GetAt(at);
        if (arn::CSpSlideFace* face = Face(shape)) {
            face->SetStyle(at, 0);
            face->SetStrengthType(at, 0);
        }
    } else {
        target = shape->GetAt(int(row) - 1);
    }
    target->x = p.x;
    target->y = p.y;
    arn::SetText(&m_grid, 1, row, p.x, 3);
    arn::SetText(&m_grid, 2, row, p.y, 3);
    point = int(row);
    return row;
}

bool CInputBaseCells::InsertRow(arn::CShape* shape, long row) const
{
    if (!shape || row < 1)
        return false;
    m_grid.InsertRows(row, 1);
    m_grid.SetRowHeight(row, 0.78 * 14.32);
    // Clamped to the size, so a row below the last point appends: row 9 of a shape with three
    // points inserts at index 3.
    const int at = std::min(int(row) - 1, shape->GetSize());
    if (arn::CSpSlideFace* face = Face(shape)) {
        face->InsertPoint(at, arn::CDPoint(), 0, 0, 0);
        // The new point can change which neighbours an arc greys, and its buttons need their text,
        // so the whole page is shown again.
        ShowShape(shape);
    } else {
        shape->InsertAt(at, std::make_unique<arn::CDPoint>());
    }
    return true;
}

bool CInputBaseCells::DeleteRow(arn::CShape* shape, long row) const
{
    if (row < 1 || (GetColumns() == 4 && !shape))
        return false;
    // The grid row goes even when no point stands behind it; the result is true only when a point
    // was removed too.
    m_grid.DeleteRows(row, 1);
    if (!shape || row > shape->GetSize())
        return false;
    shape->RemoveAt(int(row) - 1);
    return true;
}

bool CInputBaseCells::InterpolatePoint(long row, long col) const
{
    const long n = m_grid.GetDataRowCnt();
    long a = row - 1, b = row + 1;
    // The end rows lie outside their two support rows, so the line is extended beyond them. With
    // two data rows, row 2 gives a = 0 and is refused below.
    if (row == 1) {
        a = 3;
        b = 2;
    } else if (row == n) {
        a = n - 2;
        b = n - 1;
    }
    if (a < 1 || b < 1 || col < 1 || col > 2)
        return false;
    const double xA = arn::GetText(&m_grid, 1, a), yA = arn::GetText(&m_grid, 2, a);
    const double xB = arn::GetText(&m_grid, 1, b), yB = arn::GetText(&m_grid, 2, b);
    const double x = arn::GetText(&m_grid, 1, row), y = arn::GetText(&m_grid, 2, row);
    if (!arn::isvalids(xA) || !arn::isvalids(yA) || !arn::isvalids(xB) || !arn::isvalids(yB))
        return false;
    // Works on the cell values. With A (0, 0), B (10, 5) and x = 4, column 2 gets 0 + 5 * 4 / 10 =
    // 2. Equal support values in the known coordinate are refused, as they would divide by zero.
    if (col == 1) {
        if (!arn::isvalids(y) || yB == yA)
            return false;
        arn::SetText(&m_grid, 1, row, xA + (xB - xA) * (y - yA) / (yB - yA), 3);
    } else {
        if (!arn::isvalids(x) || xB == xA)
            return false;
        arn::SetText(&m_grid, 2, row, yA + (yB - yA) * (x - xA) / (xB - xA), 3);
    }
    return true;
}

// Updates just the rows around a. The earlier styles come in as arguments because the face already
// holds newStyle when the neighbours are decided.
void CInputBaseCells::ApplyArcType(
    arn::CSpSlideFace& face, long a, int oldStyle, int next, int prev2, int newStyle) const
{
    ShowForm(a, newStyle);
    face.SetStyle(int(a) - 1, newStyle);
    const bool fixedNext = oldStyle == 1 || oldStyle == 2 || oldStyle == 4 || oldStyle == 5;
    const bool fixedPrev = oldStyle == 3 || oldStyle == 4 || oldStyle == 5;
    auto freeRow = [&](long row) { ShowForm(row, 0); };
    switch (newStyle) {
    case 1:
        ShowFixed(a + 1, true);
        // Row a + 1 is now fixed, so an arc of its own must go, and with it the hold on row a + 2.
        // For a = 2 and next = 1, row 3 turns grey, the style at index 2 becomes 0 and row 4 is
        // free again.
        if (next == 1 || next == 2) {
            face.SetStyle(int(a), 0);
            freeRow(a + 2);
        }
        if (a >= 2 && fixedPrev)
            freeRow(a - 1);
        break;
    case 2:
        ShowFixed(a + 1, false);
        if (a >= 2 && fixedPrev)
            freeRow(a - 1);
        break;
    case 3:
        if (a >= 2) {
            ShowFixed(a - 1, false);
            if (fixedNext)
                freeRow(a + 1);
        }
        break;
    case 4:
        if (a >= 2)
            ShowFixed(a - 1, false);
        ShowFixed(a + 1, false);
        if (next == 1 || next == 2) {
            face.SetStyle(int(a), 0);
            freeRow(a + 2);
        }
        break;
    case 5:
        if (a >= 2)
            ShowFixed(a - 1, false);
        ShowFixed(a + 1, false);
        break;
    default:
        // Going back to straight releases the rows the old arc held; each shows arc or straight by
        // its own style. An old style 4 releases both sides, style 2 the row after, style 3 the
        // row before.
        if (fixedNext)
            ShowForm(a + 1, next == 1 || next == 2 ? 1 : 0);
        if (a >= 2 && fixedPrev)
            ShowForm(a - 1, prev2 == 1 || prev2 == 3 ? 1 : 0);
        break;
    }
}
