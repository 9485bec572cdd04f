/*
 * Keeps the seismic values and judgement rows of one slot and gives the formula steps neutral
 * bodies that subclasses override. Rows come from NewRow, which has the subclass create a row and
 * then initialises it, so no slot stays empty for the loops to dereference. Load builds a full set
 * of rows aside and moves it in last. The state queries at the end read what the analysis left in
 * the rows, so their answers can change once CalcFL has turned a row into an input error.
 */
#include "liquefaction/PrmLiquid.h"

#include "framework/Archive.h"
#include "geometry/CommonFunc.h"
#include "geometry/Tolerance.h"

#include <utility>

namespace {

// The smallest row record of any version (twelve doubles and an int) bounds
// the count that the rest of a file can hold.
constexpr long long kMinRowBytes = 12 * 8 + 4;

} // namespace

// The plain doubles get their first values here. Clear creates no row, so the pure virtual
// CreateLiqRes is not called before the subclass part exists.
CPrmLiquid::CPrmLiquid() { Clear(); }

double CPrmLiquid::CalcVsi(CDataRef*, int, int, double) { return BLANK_DOUBLE; }
double CPrmLiquid::CalcCw(CDataRef*, int, double) { return BLANK_DOUBLE; }
double CPrmLiquid::CalcRL(CDataRef*, int, bool, double) { return BLANK_DOUBLE; }
double CPrmLiquid::Calcc1(CDataRef*, double) { return BLANK_DOUBLE; }
double CPrmLiquid::Calcc2(CDataRef*, double) { return BLANK_DOUBLE; }
double CPrmLiquid::CalcCFC(CDataRef*, double) { return BLANK_DOUBLE; }

CPrmLiquid::NaFormula CPrmLiquid::NaFormulaOf(int naMode, int soilType, int exam, double d50)
{
    const bool d50Given = IsValidValue(d50);
    // In mode 0 a blank D50 counts as fines; 2.0 itself already takes the gravel formula.
    if (naMode == 0)
        return d50Given && IsGreaterEqual(d50, 2.0, kEps) ? NaFormula::gravel : NaFormula::fines;
    if (naMode != 1)
        return NaFormula::none;
    if (soilType == 1 || (soilType == 0 && exam == 0))
        return NaFormula::fines;
    if (soilType == 0)
        return NaFormula::none;
    // The remaining soil types need a positive D50, because the gravel formula takes its
    // logarithm.
    return d50Given && d50 > 0 ? NaFormula::gravel : NaFormula::none;
}
void CPrmLiquid::CalcFL(tagANALYZEtoLIQUID) { }
void CPrmLiquid::CalcDE(CDataRef*, CPrmBoring*, CPrmSoil*, int, double) { }

void CPrmLiquid::Clear()
{
    m_dKhg0 = m_dKhg = m_dAmax = m_dPL = BLANK_DOUBLE;
    m_rows.RemoveAll(true);
}

void CPrmLiquid::Store(CArchive& ar, int version) const
{
    ar << m_dKhg0 << m_dKhg << m_dAmax << m_dPL << int32_t(GetSize());
    for (const auto& row : m_rows)
        row->Store(ar, version);
}

void CPrmLiquid::Load(CArchive& ar, int version)
{
    double khg0 = 0, khg = 0, amax = 0, pl = 0;
    int32_t count = 0;
    ar >> khg0 >> khg >> amax >> pl >> count;
    // A negative BytesLeft skips the upper bound. With 250 bytes left, a count of 2 passes and 3
    // throws, before any row is allocated.
    const long long left = ar.BytesLeft();
    if (count < 0 || (left >= 0 && count > left / kMinRowBytes))
        throw CArchiveException(CArchiveException::badIndex);
    COwnArray<CPrmLiqRes> rows;
    rows.SetSize(count);
    for (int i = 0; i < count; ++i) {
        rows.SetAt(i, NewRow());
        rows.GetAt(i)->Load(ar, version);
    }
    m_dKhg0 = khg0;
    m_dKhg = khg;
    m_dAmax = amax;
    m_dPL = pl;
    m_rows = std::move(rows);
}

void CPrmLiquid::Copy(const CPrmLiquid* source)
{
    // Copying onto itself must stop here, since RemoveAll below would delete the rows about to be
    // read.
    if (source == nullptr || source == this)
        return;
    m_dKhg0 = source->m_dKhg0;
    m_dKhg = source->m_dKhg;
    m_dAmax = source->m_dAmax;
    m_dPL = source->m_dPL;
    m_rows.RemoveAll(true);
    for (const auto& row : source->m_rows) {
        // The new row is of this object's standard, whatever standard the source belongs to.
        auto copy = NewRow();
        copy->Copy(row.get());
        m_rows.Add(std::move(copy));
    }
}

bool CPrmLiquid::IsSame(const CPrmLiquid* other) const
{
    return other != nullptr && GetSize() == other->GetSize() && m_dKhg == other->m_dKhg && m_dKhg0 == other->m_dKhg0
        && m_dAmax == other->m_dAmax;
}

bool CPrmLiquid::IsValid() const
{
    for (const auto& row : m_rows)
        if (!row->IsValid())
            return false;
    return true;
}

std::unique_ptr<CPrmLiqRes> CPrmLiquid::NewRow() const
{
    auto row = CreateLiqRes();
    row->Init();
    return row;
}

void CPrmLiquid::SetSize(int n)
{
    const int old = GetSize();
    m_rows.SetSize(n);
    // Growing from 3 to 5 fills slots 3 and 4; when shrinking, the loop does not run.
    for (int i = old; i < n; ++i)
        m_rows.SetAt(i, NewRow());
}

CPrmLiqRes* CPrmLiquid::GetAt(int i) const { return i < 0 || i >= GetSize() ? nullptr : m_rows.GetAt(i); }

CPrmLiqRes* CPrmLiquid::AddNew() { return m_rows.GetAt(m_rows.Add(NewRow())); }

CPrmLiqRes* CPrmLiquid::InsertAtNew(int i)
{
    // With 3 rows, index 7 appends and index -2 inserts at the front.
    if (i > GetSize())
        return AddNew();
    if (i < 0)
        i = 0;
    m_rows.InsertAt(i, NewRow());
    return m_rows.GetAt(i);
}

CPrmLiqRes* CPrmLiquid::SetAtNew(int i)
{
    m_rows.SetAt(i, NewRow());
    return m_rows.GetAt(i);
}

void CPrmLiquid::MovePrev(int start, int count)
{
    // The row above the run goes below it.
    if (start < 1 || count < 1 || start + count > GetSize())
        return;
    auto moved = m_rows.TakeAt(start - 1);
    // Taking the row out moved the run up by one, hence the -1: A B C D with start 1 and count 2
    // becomes B C A D.
    m_rows.InsertAt(start + count - 1, std::move(moved));
}

void CPrmLiquid::MoveNext(int start, int count)
{
    // The row below the run goes above it.
    if (start < 0 || count < 1 || start + count >= GetSize())
        return;
    auto moved = m_rows.TakeAt(start + count);
    // The row came from below the run, so start has not shifted: A B C D with start 0 and count 2
    // becomes C A B D.
    m_rows.InsertAt(start, std::move(moved));
}

bool CPrmLiquid::IsExistInputError() const
{
    if (GetSize() == 0)
        return true;
    for (const auto& row : m_rows)
        if (row->state == LIQ_STATE_INPUT_ERROR)
            return true;
    return false;
}

bool CPrmLiquid::IsExistCanFL() const
{
    // Forced rows count here too, so whenever IsExistNeedFL is true this is true as well.
    for (const auto& row : m_rows)
        if (row->state == LIQ_STATE_CALC || row->state == LIQ_STATE_CALC_FORCED)
            return true;
    return false;
}

bool CPrmLiquid::IsExistNeedFL() const
{
    for (const auto& row : m_rows)
        if (row->state == LIQ_STATE_CALC_FORCED)
            return true;
    return false;
}
