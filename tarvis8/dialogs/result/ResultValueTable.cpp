/*
 * Collects labelled rows through the Add methods, lets MarkAbsent strike out cells, then writes
 * the same rows to a grid (Fill) or as tab-separated text (ClipboardText). The order matters:
 * MarkAbsent works on the rows present at that moment and finds the planned ones by index, so it
 * comes after the last Add. Both outputs format values through ResultValueShown and differ in the
 * mark for a blank strength and for an absent cell. Values of -9e32 or below count as blank
 * throughout.
 */
#include "dialogs/result/ResultValueTable.h"

#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

bool ResultValueIsBlank(double value) { return value <= -9e32 || value >= 9e32; }

bool ResultValueIsStrength(int item) { return item == 3 || item == 10 || item == 11; }

// A safety factor or deterrent force no result can have.
bool ResultValueImplausible(double value, int item)
{
    // The ranges are negated so that a NaN, which fails every comparison, is caught too. A factor
    // of exactly 0 is refused, a force of 0 is accepted. The planned factor, item 14, is not
    // checked.
    return (item == 13 && !(value > 0 && value < 100000)) || (item == 25 && !(value > -100000 && value < 100000));
}

// Blank is tested before plausibility and rounding, so the -9e32 mark never reaches RoundUnit as
// if it were a number.
CString ResultValueShown(double value, int item, const CString& blankStrength)
{
    if (ResultValueIsBlank(value))
        return ResultValueIsStrength(item) ? blankStrength : CString(u"########");
    if (ResultValueImplausible(value, item))
        return CString(u"########");
    return arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(value, item), item);
}

} // namespace

// The unit is given twice, in unit for the grid and inside clipLabel for the clipboard, so a
// change has to be made in both. They may differ on purpose of width: the slip length has a
// full-width ｍ in the grid and a plain m in the clipboard text.
void CResultValueTable::Add(const char16_t* group, const char16_t* text, const char16_t* symbol, const CString& unit,
    const CString& clipLabel, int item, std::array<double, 2> values)
{
    CResultValueRow row;
    row.group = CString(group);
    row.text = CString(text);
    row.symbol = CString(symbol);
    row.unit = unit;
    row.clipLabel = clipLabel;
    row.item = item;
    row.values = values;
    rows.push_back(row);
}

// Adds three rows in a fixed order; called on an empty table they get the indexes 0, 1 and 2,
// which matter to MarkAbsent's planned list.
void CResultValueTable::AddSafety(std::array<double, 2> fs, std::array<double, 2> pfs, std::array<double, 2> pr)
{
    const CString force = ForceUnit();
    Add(u"安全率", u"安全率", u"Fs", CString(), CString(u"安全率\t安全率\tFs\t \t"), 13, fs);
    Add(u"抑止力", u"計画安全率", u"p.Fs", CString(), CString(u"抑止力\t計画安全率\tp.Fs\t \t"), 14, pfs);
    Add(u"", u"必要抑止力", u"Pr", force, CString(u" \t必要抑止力\tPr\t") + force + CString(u"\t"), 25, pr);
}

// Adds six rows whatever the formula, since f0 takes the place of N and P that of U, so the
// indexes of later rows do not shift. L, A, f0 and P or U carry one value in both columns; only T,
// S and N have seismic totals of their own.
void CResultValueTable::AddSliceTotals(const arn::CSliceList& list, const arn::CCase& c)
{
    const CString force = ForceUnit();
    const CString clipForce = force + CString(u"\t");
    const bool f0 = c.m_nCalcType == arn::CCase::kJanbu || c.m_nCalcType == arn::CCase::kShinJanbu;
    const bool seepage = c.m_nCalcType == arn::CCase::kJanbu && c.m_nJanbuType == 1;
    Add(u"合計参考値", u"すべり面長", u"L", CString(u"ｍ"), CString(u"合計参考値\tすべり面長\tL\tm\t"), 22,
        {list.GetTotalL(), list.GetTotalL()});
    Add(u"", u"スライス面積", u"A", CString(u"㎡"), CString(u" \tスライス面積\tA\t㎡\t"), 1,
        {list.GetTotalA(), list.GetTotalA()});
    Add(u"", u"すべり力", u"T", force, CString(u" \tすべり力\tT\t") + clipForce, 29,
        {list.GetTotalT(), list.GetTotalTTe()});
    Add(u"", u"すべり抵抗力", u"S", force, CString(u" \tすべり抵抗力\tS\t") + clipForce, 28,
        {list.GetTotalS(), list.GetTotalSe()});
    if (f0)
        Add(u"", u"修正係数", u"f0", CString(), CString(u" \t修正係数\tf0\t \t"), 9, {list.m_f0, list.m_f0});
    else
        Add(u"", u"法線力", u"N", force, CString(u" \t法線力\tN\t") + clipForce, 24,
            {list.GetTotalN(), list.GetTotalNNe()});
    if (seepage)
        Add(u"", u"浸透水圧", u"P", force, CString(u" \t浸透水圧\tP\t") + clipForce, 31,
            {list.GetTotalP(), list.GetTotalP()});
    else
        Add(u"", u"間隙水圧", u"U", force, CString(u" \t間隙水圧\tU\t") + clipForce, 31,
            {list.GetTotalU(), list.GetTotalU()});
}

// Marks are only added, never cleared, so a cell marked absent earlier stays so. With quake 0 the
// whole seismic column goes absent; if pfs[0] is also -9e32, the planned rows lose their normal
// cell as well. Planned indexes outside the table are skipped.
void CResultValueTable::MarkAbsent(int quake, std::array<double, 2> pfs, std::initializer_list<int> planned)
{
    for (size_t state = 0; state < 2; ++state) {
        const bool off = state == 0 ? quake == 2 : quake == 0;
        for (size_t r = 0; r < rows.size(); ++r)
            rows[r].absent[state] = rows[r].absent[state] || off;
        if (pfs[state] <= -9e32)
            for (int r : planned)
                if (r >= 0 && r < int(rows.size()))
                    rows[size_t(r)].absent[state] = true;
    }
}

CString CResultValueTable::ValueText(double value, int item) { return ResultValueShown(value, item, CString(u"---")); }

CString CResultValueTable::FormatResultValue(double value, int item)
{
    return ResultValueShown(value, item, CString(u"-"));
}

CString CResultValueTable::CellText(int row, int state) const
{
    if (row < 0 || row >= int(rows.size()) || state < 0 || state > 1)
        return CString();
    const CResultValueRow& r = rows[size_t(row)];
    return r.absent[size_t(state)] ? CString(u"---") : ValueText(r.values[size_t(state)], r.item);
}

// clipLabel already ends in a tab, so only the separators after the two values are added: a row
// with no seismic value reads label, value, tab, " - ", newline. The header is copied as it is and
// must bring its own line end.
CString CResultValueTable::ClipboardText(const CString& header) const
{
    CString text = header;
    for (const CResultValueRow& r : rows) {
        if (!r.shown)
            continue;
        text += r.clipLabel;
        for (size_t state = 0; state < 2; ++state) {
            text += r.absent[state] ? CString(u" - ") : FormatResultValue(r.values[state], r.item);
            text += CString(state == 0 ? u"\t" : u"\n");
        }
    }
    return text;
}

void CResultValueTable::Fill(QTableWidget* sheet, int quake) const
{
    if (!sheet)
        return;
    sheet->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const CResultValueRow& row = rows[size_t(r)];
        SetCell(sheet, r, 0, row.group);
        SetCell(sheet, r, 1, row.text);
        SetCell(sheet, r, 2, row.symbol, true);
        SetCell(sheet, r, 3, row.unit, true);
        for (int state = 0; state < 2; ++state) {
            const CString cell = CellText(r, state);
            // The marks are recognised by their text, so a new mark in ResultValueShown or
            // CellText has to be added here to be centred.
            const bool mark = cell == CString(u"---") || cell == CString(u"########");
            SetCell(sheet, r, 4 + state, cell, mark);
            // SetCell knows only left and centred; numbers are moved to the right on the item it
            // has just created.
            if (!mark)
                sheet->item(r, 4 + state)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Grey follows the seismic mode alone: a cell absent for want of a planned factor
            // shows "---" on white.
            const bool grey = state == 0 ? quake == 2 : quake == 0;
            sheet->item(r, 4 + state)->setBackground(QBrush(grey ? QColor(208, 208, 208) : QColor(255, 255, 255)));
        }
        // Rows not shown are hidden rather than skipped, which keeps grid row r equal to rows[r].
        sheet->setRowHidden(r, !row.shown);
    }
    sheet->resizeColumnsToContents();
}

// Call it once per frame, as a Qt widget takes only one layout.
QTableWidget* CResultValueTable::MakeSheet(QWidget* frame, int rows, int columns)
{
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sheet = new QTableWidget(rows, columns, frame); // owned by the frame
    sheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sheet->verticalHeader()->hide();
    sheet->verticalHeader()->setDefaultSectionSize(18);
    layout->addWidget(sheet);
    return sheet;
}

// setItem deletes the item the cell held before, so pointers from an earlier item() call do not
// survive this.
void CResultValueTable::SetCell(QTableWidget* sheet, int row, int column, const CString& text, bool centred)
{
    auto* item = new QTableWidgetItem(QString(text)); // owned by the sheet
    item->setTextAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    sheet->setItem(row, column, item);
}

// Writes row 0 only and expects a sheet of one row and five columns, as LayoutPages makes it.
void CResultValueTable::FillCase(QTableWidget* sheet, const arn::CCase& c, const arn::CConditionList& cl)
{
    if (!sheet)
        return;
    sheet->setHorizontalHeaderLabels({QStringLiteral("ケース名"), QStringLiteral("地形"), QStringLiteral("すべり面"),
        QStringLiteral("水位"), QStringLiteral("荷重")});
    sheet->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The first argument picks the kind of shape: 0 terrain, 3 slip surface, 2 water level. A
    // missing terrain leaves its cell empty, while the other two show "なし".
    const arn::CShape* terrain = c.GetActiveShape(0, cl);
    const arn::CShape* slip = c.GetActiveShape(3, cl);
    const arn::CShape* water = c.GetActiveShape(2, cl);
    const CString none(u"なし");
    SetCell(sheet, 0, 0, c.GetCaseName());
    SetCell(sheet, 0, 1, terrain ? terrain->GetName() : CString());
    SetCell(sheet, 0, 2, slip ? slip->GetName() : none);
    SetCell(sheet, 0, 3, water ? water->GetName() : none);
    // Index 0 is a valid load, so only a negative one means none.
    SetCell(sheet, 0, 4, CString(c.GetActive(4) >= 0 ? u"あり" : u"なし"));
}

// Read when a row is added; a table built before the unit switch changes keeps its old labels.
CString CResultValueTable::ForceUnit() { return CString(arn::CUnitFilter::IsEnableSIUnit() ? u"kN/m" : u"tf/m"); }
