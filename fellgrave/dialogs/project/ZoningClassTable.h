#pragma once
// The classes of one zoning legend (kind 0 micro-landform, 1 to 3 the
// grades) in a grid, one row per class; the kind's part of a legend copied
// or compared alone; its legend file read into a scratch copy, so that a
// file that does not read leaves the legend as it was; and the built-in
// tables the kind offers.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CDataZoning;
class CSpread7;

namespace zoningtable {

// What a column of the grid shows.
enum class Field {
    Use,
    Name, // micro-landform and grade 1: the class name
    Rank, // micro-landform: its grade-2 class
    Level1, // the texts shown for level-1 and level-2 motion
    Level2,
    Name1, // grade 2: the landform list; grade 3: the short name
    Name2, // and its second line, or the description
    Sign1, // grade 3: comparison and PL bound for level-1 motion
    PL1,
    Sign2,
    PL2,
    Color, // the class colour (shown as the cell's colour)
    ColorButton, // opens the colour dialog
};

// The classes of the kind: 100, 2, 5 or 10.
int ClassCount(int kind);
const std::vector<Field>& Columns(int kind);
// Grid column (from 1) of a field; 0 when the kind has none.
long ColumnOf(int kind, Field field);

// The grid's width in characters of its font, the row numbers included.
double GridWidth(int kind);
void InitGrid(CSpread7* grid, int kind);
void ShowClasses(CSpread7* grid, const CDataZoning& zoning, int kind);
void ShowColor(CSpread7* grid, int kind, long row, COLORREF color);
// Row row (from 1) read back into its class. A use flag or comparison the
// grid cannot show (a use flag of 2, a sign beyond 2) is kept while the
// cell still shows it.
void ReadRow(CSpread7* grid, int kind, long row, CDataZoning& zoning);

COLORREF GetClassColor(const CDataZoning& zoning, int kind, int index);
void SetClassColor(CDataZoning& zoning, int kind, int index, COLORREF color);

// The header and the classes of the kind.
void CopyKind(CDataZoning& to, const CDataZoning& from, int kind);
bool IsSameKind(const CDataZoning& a, const CDataZoning& b, int kind);

// Reads the legend file of the kind into a scratch copy of the legend and,
// when it was read, takes the kind's part from it; the file is remembered
// as the kind's legend file. False (the legend untouched) for a file that
// cannot be read or holds no class of the kind.
bool LoadKind(CDataZoning& zoning, int kind, const CString& path);
// Writes the kind's legend file (an empty path asks for it) and remembers it.
bool SaveKind(CDataZoning& zoning, int kind, const CString& path);

// The built-in tables of the kind, by the comment each sets.
std::vector<CString> BuiltInNames(int kind);
void ApplyBuiltIn(CDataZoning& zoning, int kind, int index);

} // namespace zoningtable
