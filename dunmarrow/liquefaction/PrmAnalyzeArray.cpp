/*
 * Keeps the ordered list of analysis points together with the selection, the next-ID counter and
 * two XML settings, and owns the points. A point carries two numbers: AnaID, by which GetIdx finds
 * it wherever it stands, and ID, which NormalizeID rewrites to its position. Inserting and moving
 * leave the selection alone, so NormalizeID has to follow before the selection can be used as an
 * index again. Load and Copy rebuild the points, after which pointers to the old ones are dead.
 */
#include "liquefaction/PrmAnalyzeArray.h"

#include "framework/Archive.h"
#include "framework/Exception.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Layout changes of the list record by project version.
constexpr int kVerXmlDepthN = 43;
constexpr int kVerAnaID = 52;
constexpr int kVerXmlWater = 72;

int ReadInt(CArchive& ar)
{
    int32_t v = 0;
    ar >> v;
    return v;
}

} // namespace

CPrmAnalyzeArray::CPrmAnalyzeArray() = default;

CPrmAnalyzeArray::~CPrmAnalyzeArray() { RemoveAll(); }

void CPrmAnalyzeArray::Init()
{
    m_selAnalyze = -1;
    RemoveAll();
}

CPrmAnapack* CPrmAnalyzeArray::AddNew(int type)
{
    CPrmAnapack* p = m_points.AddNew(type);
    p->Init();
    return p;
}

// An index at or past the end appends and a negative one goes to the front: with 3 points, 5
// appends and -2 inserts at 0.
CPrmAnapack* CPrmAnalyzeArray::InsertAtNew(int i, int type)
{
    if (i >= GetSize())
        return AddNew(type);
    CPrmAnapack* p = m_points.InsertAtNew(std::max(i, 0), type);
    p->Init();
    return p;
}

CPrmAnapack* CPrmAnalyzeArray::SetAtNew(int i, int type) { return m_points.SetAtNew(i, type); }

// Moves the run up one place by taking out the single point above it and putting it back behind
// the run. With A B C D, start 1 and count 2, A is taken out and inserted at index 2 of the
// shortened list, giving B C A D.
void CPrmAnalyzeArray::MovePrev(int start, int count)
{
    if (start < 1 || count < 1 || start + count > GetSize())
        throw std::out_of_range("point run out of range");
    std::unique_ptr<CPrmAnapack> above = m_points.TakeAt(start - 1);
    m_points.InsertAt(start - 1 + count, std::move(above));
}

// The mirror case: with A B C D, start 0 and count 2, C is taken from index 2 and inserted at 0,
// giving C A B D. The run needs a point below it, hence the stricter bound.
void CPrmAnalyzeArray::MoveNext(int start, int count)
{
    if (start < 0 || count < 1 || start + count >= GetSize())
        throw std::out_of_range("point run out of range");
    std::unique_ptr<CPrmAnapack> below = m_points.TakeAt(start + count);
    m_points.InsertAt(start, std::move(below));
}

CPrmAnapack* CPrmAnalyzeArray::GetAtAnaID(int id) const
{
    const int i = GetIdx(id);
    return i < 0 ? nullptr : GetAt(i);
}

int CPrmAnalyzeArray::GetIdx(int id) const
{
    // -1 means no ID, so it is never searched for, even if a point carries it.
    if (id == -1)
        return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->AnaID() == id)
            return i;
    return -1;
}

void CPrmAnalyzeArray::NormalizeID()
{
    int selected = -1;
    for (int i = 0; i < GetSize(); ++i) {
        CPrmAnapack* p = GetAt(i);
        // The old ID must be compared before it is overwritten below. After MovePrev(2, 1) on IDs
        // 0 1 2 the order is 0 2 1; a selection of 2 is found at index 1 and becomes 1. If no ID
        // matches, the first point is selected, or -1 in an empty list.
        if (selected == -1 && p->ID() == m_selAnalyze)
            selected = i;
        p->ID() = i;
    }
    if (selected == -1)
        selected = GetSize() > 0 ? 0 : -1;
    m_selAnalyze = selected;
}

CPrmAnapack* CPrmAnalyzeArray::GetSelAnalyze() const
{
    if (m_selAnalyze < 0 || m_selAnalyze >= GetSize())
        return nullptr;
    return GetAt(m_selAnalyze);
}

void CPrmAnalyzeArray::ChangeReference(int type)
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->ChangeReference(type);
}

void CPrmAnalyzeArray::OnbDiluvial()
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->bDiluvial() = 1;
}

void CPrmAnalyzeArray::DialogFLFigureClose()
{
    for (int i = 0; i < GetSize(); ++i) {
        CPrmAnapack* p = GetAt(i);
        // Deleting the window takes it off the screen.
        if (p->pFLresDlg() != nullptr)
            p->Inspet().CloseFLresDlg();
    }
}

void CPrmAnalyzeArray::ResetDefaultExam()
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->ResetDefaultExam();
}

bool CPrmAnalyzeArray::IsExistGmt2dUnderZero(double limit) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CPrmSoil& soil = std::as_const(*GetAt(i)).Inspet().soil();
        for (int k = 0; k < soil.GetSize(); ++k) {
            // The bound is the caller's limit, not zero. Blank values are skipped, and a value
            // equal to the limit does not count.
            const double gmsat = soil.GetAt(k)->gmsat;
            if (IsValidValue(gmsat) && gmsat < limit)
                return true;
        }
    }
    return false;
}

void CPrmAnalyzeArray::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_selAnalyze) << int32_t(m_nextAnaID) << int32_t(m_nXmlDepthN) << int32_t(m_nXmlWater)
       << int32_t(GetSize());
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->Store(ar, version);
}

void CPrmAnalyzeArray::Load(CArchive& ar, int version, int type)
{
    // Read into a list of its own and take it only when the whole record was
    // read, so a damaged file never leaves a half-loaded list. Values that
    // older layouts lack keep what this list held.
    CPrmAnalyzeArray loaded;
    loaded.m_nextAnaID = m_nextAnaID;
    loaded.m_nXmlDepthN = m_nXmlDepthN;
    loaded.m_nXmlWater = m_nXmlWater;

    loaded.m_selAnalyze = ReadInt(ar);
    if (version >= kVerAnaID)
        loaded.m_nextAnaID = ReadInt(ar);
    if (version >= kVerXmlDepthN)
        loaded.m_nXmlDepthN = ReadInt(ar);
    // Unlike the other two settings, this one becomes 1 for older files instead of keeping the
    // list's value.
    if (version >= kVerXmlWater)
        loaded.m_nXmlWater = ReadInt(ar);
    else
        loaded.m_nXmlWater = 1;
    const int count = ReadInt(ar);
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    // Points are added as they are read: a count larger than the file ends in
    // a short read, not in a huge allocation.
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<CPrmAnapack>(type);
        p->Load(ar, version, type);
        loaded.m_points.Add(std::move(p));
    }
    if (version < kVerAnaID)
        for (int i = 0; i < loaded.GetSize(); ++i)
            loaded.GetAt(i)->SetAnaID(loaded.CreateAnaID(), false);

    // Nothing before this point has changed this list, so an exception while reading leaves it
    // intact. The selection is taken unchecked; GetSelAnalyze answers null if it is out of range.
    m_selAnalyze = loaded.m_selAnalyze;
    m_nextAnaID = loaded.m_nextAnaID;
    m_nXmlDepthN = loaded.m_nXmlDepthN;
    m_nXmlWater = loaded.m_nXmlWater;
    m_points = std::move(loaded.m_points);
}

void CPrmAnalyzeArray::Copy(const CPrmAnalyzeArray& s, int type, bool withPoints)
{
    // Without this test RemoveAll would empty the source as well.
    if (&s == this)
        return;
    m_selAnalyze = s.m_selAnalyze;
    m_nextAnaID = s.m_nextAnaID;
    m_nXmlDepthN = s.m_nXmlDepthN;
    m_nXmlWater = s.m_nXmlWater;
    if (!withPoints)
        return;
    RemoveAll();
    for (int i = 0; i < s.GetSize(); ++i) {
        auto p = std::make_unique<CPrmAnapack>(type);
        p->Copy(*s.GetAt(i));
        m_points.Add(std::move(p));
    }
}

bool CPrmAnalyzeArray::IsSame(const CPrmAnalyzeArray& o, bool withPoints) const
{
    if (m_selAnalyze != o.m_selAnalyze || m_nextAnaID != o.m_nextAnaID || m_nXmlDepthN != o.m_nXmlDepthN
        || m_nXmlWater != o.m_nXmlWater)
        return false;
    if (!withPoints)
        return true;
    if (GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSame(*o.GetAt(i)))
            return false;
    return true;
}

// Ignores the selection, counter and XML settings. Points are paired by position, so the sizes
// must agree first.
bool CPrmAnalyzeArray::IsSameEditSoil(const CPrmAnalyzeArray& o) const
{
    if (GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSameEditSoil(*o.GetAt(i)))
            return false;
    return true;
}

bool CPrmAnalyzeArray::IsSameEditJudge(const CPrmAnalyzeArray& o) const
{
    if (GetSize() != o.GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)->IsSameEditJudge(*o.GetAt(i)))
            return false;
    return true;
}

bool CPrmAnalyzeArray::IsValid(bool withPoints) const
{
    if (!IsSelAnalyze())
        return false;
    if (withPoints)
        for (int i = 0; i < GetSize(); ++i)
            if (!GetAt(i)->IsValid())
                return false;
    return true;
}

// Without points only the list's own flag is asked, and a changed point goes unreported.
bool CPrmAnalyzeArray::IsModify(bool withPoints) const
{
    if (m_bModify)
        return true;
    if (withPoints)
        for (int i = 0; i < GetSize(); ++i)
            if (GetAt(i)->IsModify())
                return true;
    return false;
}
