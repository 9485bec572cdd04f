#pragma once
// The judgement tables of the result dialogs as row writers over the grid's
// cell model: the one-motion table (every column of one seismic motion) and
// the all-motions table (the soil columns once, the judgement columns of
// each motion side by side), for the road-type layouts and the building
// standards. They take the point's planned boring log, its layers and soil
// tests and the result rows, and never touch a window.
#include "dialogs/liquefaction/LiquidResultVariant.h"

class CDataRef;
class CPrmLiqRes;
class CPrmTest;
class CSpread7;
struct tagBORING;
struct tagSOIL;

// Colours of the tables (0x00BBGGRR).
constexpr COLORREF kJudgeViolet = 0xFF00A0;
constexpr COLORREF kJudgeRed = 0x0000FF;
constexpr COLORREF kJudgeBlue = 0xFF0000;
constexpr COLORREF kJudgeGrey = 0x808080;
constexpr COLORREF kJudgeBlack = 0;

// The rows a table holds at least; a longer boring log grows it.
constexpr int kJudgeTableRows = 100;

class CLiquidJudgeTable
{
public:
    // soilRef: the reference data whose limits mark the soil tests (the
    // sewer standard's for the road types, the building standard's for
    // the building types).
    CLiquidJudgeTable(const LiquidResultVariant& variant, const CDataRef* soilRef);

    // Column counts of the two grids.
    int OneColumns() const;
    int AllColumns() const;

    // Layout and header texts of the two grids; the Csb switch chooses the
    // building table's headers and widths (SetColumnHeads).
    void InitOneGrid(CSpread7* grid, bool csb) const;
    void InitAllGrid(CSpread7* grid) const;
    void SetColumnHeads(CSpread7* grid, bool csb) const;

    // One table row. soil is null for a row without a layer; result null
    // without a result row.
    void SetRowData(CSpread7* grid, long row, const tagBORING& boring, const tagSOIL* soil, const CPrmTest& test,
        const CPrmLiqRes* result, bool csb) const;
    // results holds one entry per motion of the dialog (null: none).
    void SetRowDataAll(CSpread7* grid, long row, const tagBORING& boring, const tagSOIL* soil, const CPrmTest& test,
        const CPrmLiqRes* const* results) const;

    // Clears the table (at least kJudgeTableRows rows, growing to rows) and
    // writes every boring row that has a layer index; motion -1 fills the
    // all-motions table.
    void Fill(CSpread7* grid, CPrmAnapack& point, int motion, bool csb) const;

private:
    bool IsBuilding() const { return m_v.layout == JudgeLayout::Building; }
    void WriteSoil(CSpread7* grid, long row, const tagBORING& boring, const tagSOIL* soil, const CPrmTest& test,
        bool withTests) const;
    void WriteJudge(
        CSpread7* grid, long row, const CPrmLiqRes& r, int flCol, int judgeCol, int greyFrom, int greyTo) const;

    const LiquidResultVariant& m_v;
    const CDataRef* m_ref;
};

// The judgement text of a result row: the building rows' own text for the
// building standards.
CString JudgeText(const CPrmLiqRes& r);
