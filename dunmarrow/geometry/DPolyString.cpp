/*
 * Mirrors the vertex edits of CDPolyM on m_aString, so that the two lists keep the same length and
 * order. Edits by index reach both lists with the same index; copying and loading handle the line
 * first and the texts after it. DeleteSamePoint and RegistString also carry texts from one vertex
 * to another, and count on the lists being in step when they start.
 */
#include "geometry/DPolyString.h"

#include "framework/Archive.h"

void CDPolyString::Init()
{
    CDPolyM::Init();
    m_aString.RemoveAll();
}

void CDPolyString::RemoveAll(bool del)
{
    CDPolyM::RemoveAll(del);
    m_aString.RemoveAll();
}

void CDPolyString::RemoveAt(int i)
{
    CDPolyM::RemoveAt(i);
    m_aString.RemoveAt(i);
}

void CDPolyString::SetSize(int n)
{
    CDPolyM::SetSize(n);
    m_aString.SetSize(n);
}

CDPointM* CDPolyString::AddNew()
{
    m_aString.Add(CString());
    return CDPolyM::AddNew();
}

CDPointM* CDPolyString::AddNew(double x, double y, CString text)
{
    m_aString.Add(text);
    return CDPolyM::AddNew(x, y, 0);
}

CDPointM* CDPolyString::AddNew(CDPointM pt, CString text) { return AddNew(pt.x, pt.y, text); }

CDPointM* CDPolyString::InsertAtNew(int i)
{
    // The index is settled before either list changes, so both insert at the same place: with 3
    // vertices, 5 appends at index 3 and -2 inserts at 0.
    if (i > GetSize())
        return AddNew();
    if (i < 0)
        i = 0;
    m_aString.InsertAt(i, CString());
    return CDPolyM::InsertAtNew(i);
}

CDPointM* CDPolyString::SetAtNew(int i)
{
    CDPointM* p = CDPolyM::SetAtNew(i);
    m_aString.SetAt(i, CString());
    return p;
}

void CDPolyString::SetAllStrClear()
{
    for (CString& s : m_aString)
        s.Empty();
}

void CDPolyString::Copy(const CDPolyString* src, bool withPoints)
{
    CDPolyM::Copy(src, withPoints);
    if (withPoints && src != this)
        m_aString.Copy(src->m_aString);
}

void CDPolyString::CopyRev(const CDPolyString* src, bool withPoints)
{
    CDPolyM::CopyRev(src, withPoints);
    if (!withPoints)
        return;
    // Gathered apart first, so src's texts are fully read before m_aString is overwritten, even
    // when src is this line.
    CStringArray texts;
    for (int k = src->m_aString.GetSize() - 1; k >= 0; --k)
        texts.Add(src->m_aString.GetAt(k));
    m_aString.Copy(texts);
}

void CDPolyString::CopySimplePoly(const CDPolyM* poly, bool withPoints)
{
    CDPolyM::Copy(poly, withPoints);
    if (!withPoints)
        return;
    // Emptied before sizing; otherwise old texts would stay on the first vertices of the new line.
    m_aString.RemoveAll();
    m_aString.SetSize(GetSize());
}

bool CDPolyString::IsSame(const CDPolyString* other, bool withPoints) const
{
    if (!CDPolyM::IsSame(other, withPoints))
        return false;
    if (!withPoints)
        return true;
    if (m_aString.GetSize() != other->m_aString.GetSize())
        return false;
    for (int k = 0; k < m_aString.GetSize(); ++k)
        if (m_aString.GetAt(k) != other->m_aString.GetAt(k))
            return false;
    return true;
}

void CDPolyString::Store(CArchive& ar) const
{
    CDPolyM::Store(ar);
    ar << int32_t(m_aString.GetSize());
    for (const CString& s : m_aString)
        ar << s;
}

void CDPolyString::Load(CArchive& ar)
{
    CDPolyM::Load(ar);
    int32_t count = 0;
    ar >> count;
    for (int32_t k = 0; k < count; ++k) {
        CString s;
        ar >> s;
        m_aString.Add(s);
    }
    // Texts are appended like the vertices, so they pair up only if the lists matched before
    // loading. With 2 vertices and 2 texts present, a record of 3 vertices and 1 text gives 5 and
    // 3, and two empty texts are added.
    FitTexts();
}

void CDPolyString::FitTexts()
{
    // A record whose text count differs from its vertex count is repaired,
    // not refused: the texts are secondary to the line.
    m_aString.SetSize(GetSize());
}

void CDPolyString::DeleteSamePoint(double tolerance)
{
    if (tolerance == 0)
        tolerance = NEAREQUAL();
    // Running backwards lets a text travel down a chain. With tolerance 0.001 and vertices at x =
    // 0, 0.0008 and 0.0016, a text on the last moves to the middle one, then to the first, which
    // alone remains. If both vertices of a pair have texts, the removed one's is lost.
    for (int k = GetSize() - 1; k >= 1; --k) {
        const CDPointM p = GetPoint(k);
        const CDPointM q = GetPoint(k - 1);
        if (!p.IsValid() || !q.IsValid() || !(p.Dist(q) < tolerance))
            continue;
        const CString text = m_aString.GetAt(k);
        if (!text.IsEmpty() && m_aString.GetAt(k - 1).IsEmpty())
            m_aString.SetAt(k - 1, text);
        RemoveAt(k);
    }
}

void CDPolyString::RegistString(const CDPolyString* other)
{
    if (other == nullptr || other->GetSize() == 0)
        return;
    for (int k = 0; k < GetSize(); ++k) {
        const int j = other->GetID(GetPoint(k));
        // An empty text is taken over too, and clears the one here; vertices without a counterpart
        // keep theirs.
        if (j >= 0 && j < other->m_aString.GetSize())
            m_aString.SetAt(k, other->m_aString.GetAt(j));
    }
}
