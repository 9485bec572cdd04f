/*
 * Keeps the soil layer table of an analysis point: its flags, its derived weights and thicknesses,
 * its file format and its change of frame when the ground is filled or cut. Row depths are bottoms
 * of layers measured from the planned surface, and m_dOffset (positive for fill, negative for cut)
 * leads back to the surveyed surface. MakeNumSoil, MakeAddSoil and MakeSubSoil build such a
 * planned table from a surveyed one and number its rows. SurfaceIndex, MakeLayerName and
 * SetupAveNtoPlusSoil depend on those numbers, and the depth look-ups on the offset.
 */
#include "model/PrmSoil.h"

#include "framework/Archive.h"
#include "model/settings/SystemConfig.h"

namespace {

// Non-liquefied setting that the era and kind of a layer imply; a layer
// whose era or kind decides nothing keeps its setting.
int AutoExam(const tagSOIL& row)
{
    switch (row.age) {
    case 0:
        if (row.soilType == 0)
            return 1;
        if (row.soilType == 1 || row.soilType == 2)
            return 0;
        return row.exam;
    case 1:
    case 2:
        // The range starts at -1, so an older-era layer counts as non-liquefied even before its
        // soil kind is entered.
        return (row.soilType >= -1 && row.soilType <= 2) ? 1 : row.exam;
    case -1:
        return row.soilType == 0 ? 1 : row.exam;
    default:
        return row.exam;
    }
}

// Mostly the inverse of AutoExam: clay of era 0 gives 0 here and 1 there. For eras 1 and 2 it
// gives 0 whatever the soil kind.
int AutoCsb(const tagSOIL& row)
{
    switch (row.age) {
    case 0:
        if (row.soilType == 0)
            return 0;
        if (row.soilType == 1 || row.soilType == 2)
            return 1;
        return row.bCsb;
    case -1:
        return row.soilType == 0 ? 0 : row.bCsb;
    case 1:
    case 2:
        return 0;
    default:
        return row.bCsb;
    }
}

CString LayerLabel(int n) { return FormatString(u"%d層", n); }

// First file versions that hold each field, except kVerNoObsolete, the first version without the
// obsolete values. Store and Load must test the same limits for a field or the stream loses step.
constexpr int kVerName = 45;
constexpr int kVerHVs = 38;
constexpr int kVerSpare = 49;
constexpr int kVerNumbers = 52;
constexpr int kVerExamSwitch = 53;
constexpr int kVerLabel = 54;
constexpr int kVerNoObsolete = 62;
constexpr int kVerCsbFlag = 65;
constexpr int kVerCsbSwitches = 66;

} // namespace

CString tagSOIL::GetSoilTypeStr(bool shortForm) const
{
    static const char16_t* const names[2][3] = {{u"粘性土", u"砂質土", u"礫質土"}, {u"粘性", u"砂質", u"礫質"}};
    return soilType >= 0 && soilType <= 2 ? CString(names[shortForm ? 1 : 0][soilType]) : CString();
}

CString tagSOIL::GetAgeStr(bool shortForm) const
{
    static const char16_t* const names[2][3] = {{u"沖積世", u"洪積世", u"岩盤"}, {u"沖積", u"洪積", u"岩盤"}};
    return age >= 0 && age <= 2 ? CString(names[shortForm ? 1 : 0][age]) : CString();
}

COLORREF tagSOIL::GetAgeColor() const
{
    switch (age) {
    case 0:
        return RGB(48, 72, 192);
    case 1:
        return RGB(24, 60, 32);
    case 2:
        return RGB(60, 0, 0);
    default:
        return RGB(0, 0, 0);
    }
}

COLORREF tagSOIL::GetSoilColor() const { return SystemConfig::GetSoilColor(soilType); }

// The spare value, the two Csb switches and the modified flag keep their values.
void CPrmSoil::Init()
{
    RemoveAll();
    m_dOffset = 0.0;
    m_bInpExam = 0;
}

void CPrmSoil::Copy(const CPrmSoil& other)
{
    if (&other == this)
        return;
    CopyRows(other);
    m_dOffset = other.m_dOffset;
    m_nSpare = other.m_nSpare;
    m_bInpExam = other.m_bInpExam;
    m_bUseCsb = other.m_bUseCsb;
    m_bInpCsb = other.m_bInpCsb;
}

bool CPrmSoil::IsSame(const CPrmSoil& other) const
{
    // IsSameEdit also compares the row counts, so the loop below can index both tables alike. On
    // top of the input it checks results: the offset, the FL averages and the mean N.
    if (!IsSameEdit(other) || m_dOffset != other.m_dOffset)
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& a = *GetAt(i);
        const tagSOIL& b = *other.GetAt(i);
        if (a.aveFL[0] != b.aveFL[0] || a.aveFL[1] != b.aveFL[1] || a.aveFL[2] != b.aveFL[2] || a.aveN != b.aveN)
            return false;
    }
    return true;
}

// Compares what the user enters and the judgement flags. Derived values such as H and gmt2d are
// left out, so recalculating them does not count as an edit.
bool CPrmSoil::IsSameEdit(const CPrmSoil& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& a = *GetAt(i);
        const tagSOIL& b = *other.GetAt(i);
        if (a.depth != b.depth || a.age != b.age || a.soilType != b.soilType || a.name != b.name || a.exam != b.exam
            || a.bCsb != b.bCsb || a.gmt != b.gmt || a.gmsat != b.gmsat)
            return false;
    }
    return m_bInpExam == other.m_bInpExam && m_bUseCsb == other.m_bUseCsb && m_bInpCsb == other.m_bInpCsb;
}

// Stops at the first bad row and reports it counted from 1. Blank thicknesses and unit weights
// pass; only negative ones are refused. The depth is tested first because the second message
// prints it.
bool CPrmSoil::IsValid(CString* message) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& row = *GetAt(i);
        if (!IsValidValue(row.depth) || row.age == -1 || row.soilType == -1) {
            if (message != nullptr)
                message->Format(u"土層データ %d行目: 深度、地質年代と土質を入力してください。", i + 1);
            return false;
        }
        const char16_t* what = nullptr;
        if (IsValidValue(row.H) && row.H < 0)
            what = u"層厚";
        else if (IsValidValue(row.gmt) && row.gmt < 0)
            what = u"湿潤単位体積重量";
        else if (IsValidValue(row.gmsat) && row.gmsat < 0)
            what = u"飽和単位体積重量";
        if (what != nullptr) {
            if (message != nullptr)
                message->Format(u"土層データ %d行目(深度 %.2fm): %sが負の値です。", i + 1, row.depth, what);
            return false;
        }
    }
    return true;
}

// Only the obsolete values and the Csb fields depend on the version here; everything else is
// written regardless. Load therefore needs version 54 or later to read this output back.
void CPrmSoil::Store(CArchive& ar, int version) const
{
    ar << int32_t(GetSize());
    for (const auto& row : m_rows) {
        ar << row->depth << int32_t(row->age) << int32_t(row->soilType) << row->H << row->name;
        if (version < kVerNoObsolete)
            for (double v : row->obsolete)
                ar << v;
        ar << int32_t(row->exam);
        if (version >= kVerCsbFlag)
            ar << int32_t(row->bCsb);
        ar << row->gmt << row->gmsat << row->gmt2d << row->aveN << row->Vsi << row->HVs;
        ar << int32_t(row->number) << row->aveFL[0] << row->aveFL[1] << row->aveFL[2] << row->aveRL << row->sumThick;
        ar << row->label;
    }
    ar << int32_t(m_nSpare) << m_dOffset << int32_t(m_bInpExam);
    if (version >= kVerCsbSwitches)
        ar << int32_t(m_bUseCsb) << int32_t(m_bInpCsb);
}

void CPrmSoil::Load(CArchive& ar, int version)
{
    // Read into a separate table: a failed read leaves this one untouched, and
    // what an older file does not hold keeps its present value.
    CPrmSoil loaded;
    loaded.m_nSpare = m_nSpare;
    loaded.m_bUseCsb = m_bUseCsb;
    loaded.m_bInpCsb = m_bInpCsb;

    int32_t count = 0;
    ar >> count;
    // A negative count can only come from a damaged record; without this test the loop would be
    // skipped and the load would go on as if the table were empty.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (int32_t i = 0; i < count; ++i) {
        tagSOIL row;
        ar >> row.depth >> row.age >> row.soilType >> row.H;
        if (version >= kVerName)
            ar >> row.name;
        // The values are not used further on here, but they must be read to reach the next field.
        if (version < kVerNoObsolete)
            for (double& v : row.obsolete)
                ar >> v;
        ar >> row.exam;
        if (version >= kVerCsbFlag)
            ar >> row.bCsb;
        ar >> row.gmt >> row.gmsat >> row.gmt2d >> row.aveN >> row.Vsi;
        // Files without HVs get it from thickness over velocity, rounded to five decimals: H 2.0
        // and Vsi 150 give 0.01333. It stays as constructed when either is blank or Vsi is zero.
        if (version >= kVerHVs)
            ar >> row.HVs;
        else if (IsValidValue(row.H) && IsValidValue(row.Vsi) && row.Vsi != 0.0)
            row.HVs = RoundToPitch(row.H / row.Vsi, 0.00001);
        if (version >= kVerNumbers)
            ar >> row.number >> row.aveFL[0] >> row.aveFL[1] >> row.aveFL[2] >> row.aveRL >> row.sumThick;
        if (version >= kVerLabel)
            ar >> row.label;
        if (version < kVerNumbers) {
            // Older files kept 2 for a plain judged layer; 0 now means "judge".
            if (row.exam == 2)
                row.exam = 0;
            // A setting of 1 is kept. A clay layer of era 0 stored as 2 goes to 0 above and to 1
            // here, while sand of that era stays at 0.
            if (row.exam == 0)
                row.exam = AutoExam(row);
        }
        loaded.AddRow(row);
    }
    if (version >= kVerSpare)
        ar >> loaded.m_nSpare;
    loaded.m_dOffset = 0.0;
    if (version >= kVerNumbers)
        ar >> loaded.m_dOffset;
    loaded.m_bInpExam = 0;
    if (version >= kVerExamSwitch)
        ar >> loaded.m_bInpExam;
    if (version >= kVerCsbSwitches)
        ar >> loaded.m_bUseCsb >> loaded.m_bInpCsb;
    // Done only now because every stored row had to be read to reach the trailing fields. Rows
    // after the first blank depth are dropped even if they have one.
    loaded.CutAtFirstBlankDepth();

    // TakeRows moves the rows only, so the other members follow one by one. Nothing before this
    // point changes this table.
    TakeRows(loaded);
    m_dOffset = loaded.m_dOffset;
    m_nSpare = loaded.m_nSpare;
    m_bInpExam = loaded.m_bInpExam;
    m_bUseCsb = loaded.m_bUseCsb;
    m_bInpCsb = loaded.m_bInpCsb;
}

// Depth of the layer bottom below the surveyed surface. With 2 m of fill the offset is 2, and a
// row at 5 gives 3; with a cut of 3 the offset is -3, and a row at -1 gives 2.
double CPrmSoil::Depth(int i) const
{
    const double d = GetAt(i)->depth;
    return IsValidValue(d) ? d - m_dOffset : BLANK_DOUBLE;
}

// Makes no test for a blank depth as Depth does, so use it on rows known to have one.
double CPrmSoil::DepthInspet(int i) const { return GetAt(i)->depth - m_dOffset; }

// An empty table gives 0, so MakeAddSoil with no fill rows shifts nothing.
double CPrmSoil::BottomOffsetDepth() const { return GetSize() == 0 ? 0.0 : GetAt(GetSize() - 1)->depth; }

// x is in the table's own frame, without the offset. A boundary belongs to the layer above it:
// with bottoms at 2 and 5, x = 2 gives row 0 and x = 2.001 gives row 1. Below the last layer the
// result is -1.
int CPrmSoil::IndexFromDepth(double x) const
{
    const double rx = RoundDepth(x);
    for (int i = 0; i < GetSize(); ++i)
        if (RoundDepth(GetAt(i)->depth) >= rx)
            return i;
    return -1;
}

// The table still owns the returned row; the pointer is null below the last layer.
tagSOIL* CPrmSoil::GetAtDepth(double x) const
{
    const int i = IndexFromDepth(x);
    return i < 0 ? nullptr : GetAt(i);
}

// Unlike IndexFromDepth, x and the result are in the surveyed frame. With offset 2 and rows at 2
// and 5, x = 0 skips the first row, whose surveyed depth is 0, and returns 3 with index 1.
double CPrmSoil::NextDepth(int& index, double x) const
{
    const double rx = RoundDepth(x);
    for (int i = 0; i < GetSize(); ++i) {
        const double d = RoundDepth(Depth(i));
        if (IsValidValue(d) && d > rx) {
            index = i;
            return d;
        }
    }
    index = -1;
    return BLANK_DOUBLE;
}

double CPrmSoil::NextDepthLast(int& index, double x) const
{
    const double d = NextDepth(index, x);
    if (index >= 0)
        return d;
    // Below the deepest boundary the last row with a depth stands in, so the result may be no
    // deeper than x. A loop stepping down by this method needs its own end test.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (IsValidValue(GetAt(i)->depth)) {
            index = i;
            return RoundDepth(Depth(i));
        }
    index = -1;
    return BLANK_DOUBLE;
}

// Finds the first natural layer in a numbered table. The result for a table without numbers is
// INT_MIN and not -1, so callers must test for that value.
int CPrmSoil::SurfaceIndex() const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->number == 1)
            return i;
    return INT_MIN;
}

CString CPrmSoil::MakeLayerName(int i) const
{
    const int n = GetAt(i)->number;
    // Has to come before the negative branch: INT_MIN marks an unnumbered row, and negating it
    // would overflow. Other negative numbers are fill layers, so -2 gives "上載2".
    if (n == INT_MIN)
        return CString(u"名無");
    if (n == 0)
        return CString(u"地表面");
    if (n < 0)
        return FormatString(u"上載%d", -n);
    return LayerLabel(n);
}

void CPrmSoil::CalcH()
{
    // After a cut the rows start above the planned surface, at the offset. With a cut of 3 the
    // first row at -1 gets -1 - (-3) = 2, its full thickness.
    double top = m_dOffset < 0 ? m_dOffset : 0.0;
    for (const auto& row : m_rows) {
        if (IsValidValue(row->depth)) {
            row->H = row->depth - top;
            top = row->depth;
        } else {
            // The top is not moved, so the next row with a depth is measured from the last depth
            // given.
            row->H = BLANK_DOUBLE;
        }
    }
}

// Submerged weight as saturated weight minus that of water; call it again whenever either changes.
void CPrmSoil::CalcGmt2d(double gmw)
{
    for (const auto& row : m_rows)
        row->gmt2d = (IsValidValue(gmw) && IsValidValue(row->gmsat)) ? row->gmsat - gmw : BLANK_DOUBLE;
}

void CPrmSoil::CalcAutoExam()
{
    for (const auto& row : m_rows)
        row->exam = AutoExam(*row);
}

void CPrmSoil::CalcAutoCsb()
{
    for (const auto& row : m_rows) {
        // With the setting entered by hand the flag follows exam, so exam must be final before
        // this runs. Otherwise era and soil kind decide.
        if (m_bInpExam)
            row->bCsb = row->exam == 1 ? 0 : 1;
        else
            row->bCsb = AutoCsb(*row);
    }
}

// True when at least one clay layer carries setting 2, which marks clay to be judged.
bool CPrmSoil::IsClayCalc() const
{
    for (const auto& row : m_rows)
        if (row->soilType == 0 && row->exam == 2)
            return true;
    return false;
}

void CPrmSoil::ResetDefaultExam()
{
    for (const auto& row : m_rows)
        if (row->exam == -1)
            row->exam = 0;
}

// Rows above the first natural layer take over its mean N, so that mean must be computed first.
// Without numbering or without a mean nothing changes.
void CPrmSoil::SetupAveNtoPlusSoil()
{
    const int s = SurfaceIndex();
    if (s == INT_MIN || !IsValidValue(GetAt(s)->aveN))
        return;
    for (int i = 0; i < s; ++i)
        GetAt(i)->aveN = GetAt(s)->aveN;
}

void CPrmSoil::CopyInpV(const CPrmSoil& source, int copyN, int copyVsi, int /*copyFl*/)
{
    for (const auto& row : m_rows) {
        // A row without a depth has no counterpart (its blank depth would
        // otherwise match the top row of the source).
        if (!IsValidValue(row->depth))
            continue;
        // Goes through the surveyed frame: subtracting this offset and adding the source's gives
        // the depth in the source. A row at 5 with offset 2 is sought at 3 in a source with offset
        // 0. Rows below the source's last layer keep their values.
        const int j = source.IndexFromDepth(row->depth - m_dOffset + source.m_dOffset);
        if (j < 0)
            continue;
        if (copyN)
            row->aveN = source.GetAt(j)->aveN;
        if (copyVsi)
            row->Vsi = source.GetAt(j)->Vsi;
    }
}

// The target must be another table, since it is emptied first. Numbers count only rows with a
// depth, but labels keep the position in this table: with the second of three rows blank, the
// numbers are 1 and 2 and the labels "1層" and "3層".
void CPrmSoil::MakeNumSoil(CPrmSoil& target) const
{
    target.Init();
    target.m_bInpExam = m_bInpExam;
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& src = *GetAt(i);
        if (!IsValidValue(src.depth))
            continue;
        tagSOIL row = src;
        row.number = ++n;
        row.label = LayerLabel(i + 1);
        target.AddRow(row);
    }
}

// Puts the fill on top and moves the natural layers down by its depth: with 2 m of fill a layer at
// 3 goes to 5. Fill rows are numbered -1, -2 and so on downwards, natural layers from 1. The
// target must be neither this table nor the fill, because Init empties it before the rows are
// read.
void CPrmSoil::MakeAddSoil(CPrmSoil& target, const CPrmSoil& fill, int& baseIndex) const
{
    const double offset = fill.BottomOffsetDepth();
    target.Init();
    target.m_dOffset = offset;
    target.m_bInpExam = m_bInpExam;
    int n = 0;
    for (int i = 0; i < fill.GetSize(); ++i) {
        const tagSOIL& src = *fill.GetAt(i);
        if (!IsValidValue(src.depth))
            continue;
        tagSOIL row = src;
        row.number = -(++n);
        row.label = FormatString(u"上載%d", i + 1);
        target.AddRow(row);
    }
    n = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& src = *GetAt(i);
        if (!IsValidValue(src.depth))
            continue;
        tagSOIL row = src;
        row.depth += offset;
        row.number = ++n;
        row.label = LayerLabel(i + 1);
        target.AddRow(row);
    }
    // Keeps the index on its layer by adding the growth in rows: two fill rows over five layers,
    // all with depths, turn 1 into 3. An index of -1 means none and stays.
    if (baseIndex != -1)
        baseIndex += target.GetSize() - GetSize();
}

// Lowers the surface by cut and marks it with a row numbered 0. Bottoms 2, 5 and 9 with cut 3
// become -1 (number 1), 0 (the surface, labelled "2層"), 2 (number 2) and 6 (number 3). Removed
// layers stay in the table with negative depths. The target must be another table.
void CPrmSoil::MakeSubSoil(CPrmSoil& target, double cut, int& baseIndex) const
{
    if (cut <= 0) {
        MakeNumSoil(target);
        return;
    }
    target.Init();
    target.m_dOffset = -cut;
    target.m_bInpExam = m_bInpExam;

    int n = 0; // number of the last numbered copy
    auto addNumbered = [&](const tagSOIL& src, int number) {
        tagSOIL row = src;
        // Rounding to a millimetre removes the noise of the subtraction.
        row.depth = RoundDepth(src.depth - cut);
        row.number = number;
        row.label = LayerLabel(number);
        target.AddRow(row);
    };
    // The planned surface lies in (or at the bottom of) this layer; its
    // surface row carries the layer's label.
    auto addSurface = [&](const tagSOIL& src) {
        tagSOIL row = src;
        row.depth = 0.0;
        row.number = 0;
        // Uses n before it is raised for this layer, so the label is that of the layer the surface
        // cuts.
        row.label = LayerLabel(n + 1);
        target.AddRow(row);
    };

    bool surfaceDone = false;
    const tagSOIL* last = nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        const tagSOIL& src = *GetAt(i);
        if (!IsValidValue(src.depth))
            continue;
        last = &src;
        if (surfaceDone) {
            addNumbered(src, ++n);
        } else if (src.depth < cut) {
            addNumbered(src, ++n);
        } else {
            surfaceDone = true;
            addSurface(src);
            // With bottoms 2, 5 and 9 and cut 5, the surface row takes the place of the second
            // layer. Its number is used up all the same, so the layer at 9 stays number 3, and
            // baseIndex needs no shift as no row was added.
            if (IsNearlyEqual(src.depth, cut, 0.001)) {
                // The cut lies at this layer's bottom: the layer is gone.
                ++n;
            } else {
                addNumbered(src, ++n);
                // The layer now takes two rows, so an index at or below it moves down by one. This
                // happens at most once, because surfaceDone is set.
                if (baseIndex != -1 && baseIndex >= i)
                    ++baseIndex;
            }
        }
    }
    // The cut lies below every layer: the surface row is then made from the last layer with a
    // depth. Bottoms 2 and 5 with cut 7 give -5, -2 and 0. A table without depths gets no row.
    if (!surfaceDone && last)
        addSurface(*last);
}
