#pragma once
// CResultValueTable: the settings and computed values of one stability
// result as the detail dialogs show them: per line its labels, the display
// item of its values and the normal and seismic values, a cell the result
// does not have being absent. The same table fills the dialog's grid and
// the text the dialog puts on the clipboard; the two write blank and absent
// cells differently. Also the grids of the detail dialogs.
#include "framework/String.h"

#include <QPointer>

#include <array>
#include <initializer_list>
#include <vector>

class QTableWidget;
class QWidget;

namespace arn {
class CCase;
class CConditionList;
class CSliceList;
} // namespace arn

struct CResultValueRow
{
    CString group; // the grid's first column
    CString text, symbol, unit;
    // The line's fixed text on the clipboard, its unit and every tab included.
    CString clipLabel;
    int item = 0; // CUnitFilter's display item of the values
    std::array<double, 2> values {-9e32, -9e32};
    std::array<bool, 2> absent {false, false};
    bool shown = true;
};

class CResultValueTable
{
public:
    std::vector<CResultValueRow> rows;

    // Adds a line: the grid's texts, the clipboard's fixed text, the
    // display item and the normal and seismic values.
    void Add(const char16_t* group, const char16_t* text, const char16_t* symbol, const CString& unit,
        const CString& clipLabel, int item, std::array<double, 2> values);
    // The safety factor, the planned safety factor and the required
    // deterrent force, normal and seismic.
    void AddSafety(std::array<double, 2> fs, std::array<double, 2> pfs, std::array<double, 2> pr);
    // The totals over the slices: L, A, T and S, then the correction
    // factor f0 (Janbu and SHIN-Janbu) or N, and P (Janbu with free
    // groundwater) or U.
    void AddSliceTotals(const arn::CSliceList& list, const arn::CCase& c);
    // The cells the seismic mode leaves out (0 normal only, 2 seismic
    // only), and in `planned` rows those of a state without planned Fs.
    void MarkAbsent(int quake, std::array<double, 2> pfs, std::initializer_list<int> planned);

    // A grid cell of a value: a blank value "---" for the strength items
    // 3, 10 and 11 and "########" for the others; a safety factor outside
    // (0, 100000) and a deterrent force outside (-100000, 100000)
    // "########"; otherwise the value rounded with the item's digits.
    static CString ValueText(double value, int item);
    // The same rule on the clipboard, where a blank strength is "-".
    static CString FormatResultValue(double value, int item);
    // The grid's text of a cell: "---" when absent.
    CString CellText(int row, int state) const;
    // The clipboard text: the header, then one line per shown row with an
    // absent cell written " - ".
    CString ClipboardText(const CString& header) const;

    // The values into a grid of six columns (group, description, symbol,
    // unit, normal, seismic); the value columns grey where the seismic mode
    // leaves them out, hidden rows for the lines not shown.
    void Fill(QTableWidget* sheet, int quake) const;

    // A read-only grid filling a frame of a dialog.
    static QTableWidget* MakeSheet(QWidget* frame, int rows, int columns);
    static void SetCell(QTableWidget* sheet, int row, int column, const CString& text, bool centred = false);
    // The case grid: case name, terrain, slip surface, water level ("なし"
    // when none) and whether a load is active.
    static void FillCase(QTableWidget* sheet, const arn::CCase& c, const arn::CConditionList& cl);
    // The unit of a force per metre in the site's units.
    static CString ForceUnit();
};
