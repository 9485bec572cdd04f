/*
 * Checks, archives and looks up the table of soil test rows. Depth lookups pass through
 * IndexFromDepth to the row list: GetAtDepth turns the index into a row pointer, and depthValue
 * picks one value from that row. testValue ties each _EnumTest code to its field, and both
 * depthValue and IsValid rely on it. Store and Load share one record layout, whatever the version.
 */
#include "model/PrmTest.h"

#include "framework/Archive.h"
#include "framework/String.h"

// Doubles are compared exactly, so even a tiny change in one field makes the tables differ.
bool CPrmTest::IsSame(const CPrmTest& other) const
{
    if (GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i) {
        const tagTEST& a = *GetAt(i);
        const tagTEST& b = *other.GetAt(i);
        if (a.depth != b.depth || a.bInpRL != b.bInpRL || a.FC != b.FC || a.Cc != b.Cc || a.Ip != b.Ip || a.D50 != b.D50
            || a.D10 != b.D10 || a.RL != b.RL)
            return false;
    }
    return true;
}

bool CPrmTest::IsValid(CString* message) const
{
    static const char16_t* const names[] = {u"FC", u"Cc", u"Ip", u"D50", u"D10", u"RL"};
    for (int i = 0; i < GetSize(); ++i) {
        const tagTEST& row = *GetAt(i);
        if (!IsValidValue(row.depth)) {
            if (message != nullptr)
                message->Format(u"土質試験データ %d行目: 深度を入力してください。", i + 1);
            return false;
        }
        // The codes run from 0 to 5 and also index names, so that array must keep the order of
        // _EnumTest; code 3 reads D50 and reports it as "D50".
        for (int which = TEST_FC; which <= TEST_RL; ++which) {
            const double v = testValue(which, row);
            if (!IsValidValue(v))
                return false;
            if (v < 0) {
                if (message != nullptr)
                    message->Format(
                        u"土質試験データ %d行目(深度 %.2fm): %sが負の値です。", i + 1, row.depth, names[which]);
                return false;
            }
        }
    }
    return true;
}

void CPrmTest::Store(CArchive& ar, int /*version*/) const
{
    ar << int32_t(GetSize());
    for (const auto& row : m_rows)
        ar << row->depth << int32_t(row->bInpRL) << row->FC << row->Cc << row->Ip << row->D50 << row->D10 << row->RL;
}

void CPrmTest::Load(CArchive& ar, int /*version*/)
{
    // Rows are gathered in a local table and handed over only after the last one is read, so an
    // exception midway never touches this table.
    CPrmTest loaded;
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (int32_t i = 0; i < count; ++i) {
        tagTEST row;
        ar >> row.depth >> row.bInpRL >> row.FC >> row.Cc >> row.Ip >> row.D50 >> row.D10 >> row.RL;
        loaded.AddRow(row);
    }
    TakeRows(loaded);
}

int CPrmTest::IndexFromDepth(double x) const { return IndexReaching(x); }

double CPrmTest::NextDepth(int& index, double x) const { return NextRowDepth(index, x); }

tagTEST* CPrmTest::GetAtDepth(double x) const
{
    const int i = IndexFromDepth(x);
    return i < 0 ? nullptr : GetAt(i);
}

bool CPrmTest::IsDepth(double x) const
{
    // Tests the row depths themselves, not the intervals: with rows at 1.0 and 3.0, x = 2.0 gives
    // false.
    for (const auto& row : m_rows)
        if (IsNearlyEqual(row->depth, x, 0.0001))
            return true;
    return false;
}

bool CPrmTest::IsAllAuto() const
{
    for (const auto& row : m_rows)
        if (row->bInpRL != 0)
            return false;
    // An empty table also counts as automatic.
    return true;
}

double CPrmTest::depthValue(int which, double x) const
{
    const tagTEST* row = GetAtDepth(x);
    return row ? testValue(which, *row) : BLANK_DOUBLE;
}

double CPrmTest::testValue(int which, const tagTEST& row)
{
    switch (which) {
    case TEST_FC:
        return row.FC;
    case TEST_CC:
        return row.Cc;
    case TEST_IP:
        return row.Ip;
    case TEST_D50:
        return row.D50;
    case TEST_D10:
        return row.D10;
    case TEST_RL:
        return row.RL;
    default:
        return BLANK_DOUBLE;
    }
}
