// CRepeatList record (layout 2; layout 1 ends after the active index):
//   int32 layout, int32 n, n x CArcSetRadius record, int32 active index,
//   int32 m, m x CArcNotLine record (pass lines), int32 k, k x CArcNotLine
//   record (no-pass lines), int32 pass condition (1 every pass line).
#include "outside/arncalc/RepeatList.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpTopograph.h"

namespace arn {

namespace {

// Reads what StoreLines writes: the count, then that many records. The lines are appended to the
// given array, so the caller passes an empty one.
void LoadLines(CArchive& ar, COwnArray<CArcNotLine>& lines)
{
    const int n = LoadCount(ar, 8);
    for (int i = 0; i < n; ++i)
        lines.AddNew()->Serialize(ar);
}

void StoreLines(CArchive& ar, const COwnArray<CArcNotLine>& lines)
{
    ar << int32_t(lines.GetSize());
    for (int i = 0; i < lines.GetSize(); ++i)
        lines.GetAt(i)->Serialize(ar);
}

// One dialog hook shared by all lists. As a function-local static it is built on first use, so it
// can be installed during start-up whatever the order of static initialisation.
CRepeatList::SetDlg& InstalledSetDlg()
{
    static CRepeatList::SetDlg dlg;
    return dlg;
}

} // namespace

// Hands back the hook that was installed, so a caller can put it back later.
CRepeatList::SetDlg CRepeatList::SetSetDlg(SetDlg dlg)
{
    SetDlg previous = std::move(InstalledSetDlg());
    InstalledSetDlg() = std::move(dlg);
    return previous;
}

int CRepeatList::ShowSetDlg(int kind, int index)
{
    if (!GetSettingObjectPtr(kind, index))
        return 0;
    // The item becomes current before the hook is looked at, so the selection changes even when no
    // dialog is installed and 0 is returned.
    SetCurrent(kind, index);
    return InstalledSetDlg() ? InstalledSetDlg()(*this, kind, index) : 0;
}

// The rows point into the mesh's own point vector, so they hold only until that vector is changed.
// They are in index order and empty whenever 0 is returned.
int CRepeatList::GetActiveResult(
    const CArcCase* arcCase, std::vector<const CRepMeshPoint*>& rows, const CRepMesh* other) const
{
    rows.clear();
    const CArcCase* a = arcCase ? arcCase : m_arcCase;
    // Another mesh replaces only the circles; the filter key still comes from the arc case, so
    // without a case there is no result even when a mesh is given.
    const CRepMesh* mesh = !a ? nullptr : other ? other : a->GetResultMesh();
    if (!mesh || !GetActiveArcset(a))
        return 0;
    const std::vector<int> list = mesh->Filter(a->GetKey());
    for (int i : list)
        if (const CRepMeshPoint* p = mesh->GetAt(i))
            rows.push_back(p);
    return int(rows.size());
}

const COwnArray<CArcNotLine>* CRepeatList::Lines(int kind) const
{
    return kind == kPassLine ? &m_passLines : kind == kNotLine ? &m_notLines : nullptr;
}

// The pointers are borrowed from the list's own arrays, and positions match the indexes the other
// methods take. An unknown kind gives an empty array.
std::vector<CArcSet*> CRepeatList::GetRepeatArray(int kind) const
{
    std::vector<CArcSet*> r;
    if (kind == kCentreRange)
        for (int i = 0; i < m_sets.GetSize(); ++i)
            r.push_back(m_sets.GetAt(i));
    else if (const COwnArray<CArcNotLine>* lines = Lines(kind))
        for (int i = 0; i < lines->GetSize(); ++i)
            r.push_back(lines->GetAt(i));
    return r;
}

CArcSet* CRepeatList::GetSettingObjectPtr(int kind, int index) const
{
    const std::vector<CArcSet*> all = GetRepeatArray(kind);
    return index >= 0 && size_t(index) < all.size() ? all[size_t(index)] : nullptr;
}

// Makes an item current and clears the corner and band flags, so that input begun on the previous
// item does not carry over. The index is not checked here; -1 means no item.
void CRepeatList::SetCurrent(int kind, int index)
{
    m_nCurKind = kind;
    m_nCurIndex = index;
    m_bFirstCorner = false;
    m_band = false;
}

int CRepeatList::AddArc(int type)
{
    if (type < CArcSetRadius::kRadius || type > CArcSetRadius::kLine)
        return -1;
    m_sets.AddNew()->m_nKind = type;
    const int index = m_sets.GetSize() - 1;
    SetCurrent(kCentreRange, index);
    return index;
}

int CRepeatList::AddPassLine()
{
    CArcNotLine* line = m_passLines.AddNew();
    // The size is read after the line was added, so the first line gets number 1.
    line->m_name.Format(CString(u"通過線%d"), m_passLines.GetSize());
    SetCurrent(kPassLine, m_passLines.GetSize() - 1);
    return m_nCurIndex;
}

int CRepeatList::AddNotLine()
{
    CArcNotLine* line = m_notLines.AddNew();
    line->m_name.Format(CString(u"不通過線%d"), m_notLines.GetSize());
    SetCurrent(kNotLine, m_notLines.GetSize() - 1);
    return m_nCurIndex;
}

bool CRepeatList::RenameRepSet(int kind, int index, const CString& name)
{
    CArcSet* set = GetSettingObjectPtr(kind, index);
    if (set)
        set->SetName(name);
    return set != nullptr;
}

bool CRepeatList::DeleteRepSet(int kind, int index)
{
    if (!GetSettingObjectPtr(kind, index))
        return false;
    if (kind == kCentreRange) {
        m_sets.RemoveAt(index);
        // Keeps m_active on the same set after the later ones move down. With m_active 3, deleting
        // set 1 gives 2, deleting set 3 gives -1 and deleting set 5 leaves 3.
        m_active = m_active == index ? -1 : (m_active > index ? m_active - 1 : m_active);
    } else {
        (kind == kPassLine ? m_passLines : m_notLines).RemoveAt(index);
    }
    // The current index follows in the same way, but only when the deletion was in the current
    // kind's array. Deleting the current item itself also ends input.
    if (m_nCurKind == kind) {
        if (m_nCurIndex == index) {
            m_nCurIndex = -1;
            m_bInput = false;
        } else if (m_nCurIndex > index) {
            --m_nCurIndex;
        }
    }
    return true;
}

// Picks the lines whose position the arc case marks active, in list order. A null case stands for
// m_arcCase; with neither, the result is empty.
std::vector<CArcNotLine*> CRepeatList::ActiveLines(int kind, const CArcCase* arcCase) const
{
    std::vector<CArcNotLine*> r;
    if (!arcCase)
        arcCase = m_arcCase;
    const COwnArray<CArcNotLine>* lines = Lines(kind);
    for (int j = 0; arcCase && lines && j < lines->GetSize(); ++j)
        if (arcCase->IsActive(kind, j))
            r.push_back(lines->GetAt(j));
    return r;
}

COLORREF CRepeatList::GetLineColor(int kind) { return kind == kPassLine ? RGB(0, 100, 100) : RGB(175, 100, 100); }

int CRepeatList::GetActivePassLineSize(const CArcCase* arcCase) const
{
    return int(ActiveLines(kPassLine, arcCase).size());
}

CArcNotLine* CRepeatList::GetActivePassLine(int i, const CArcCase* arcCase) const
{
    const std::vector<CArcNotLine*> lines = ActiveLines(kPassLine, arcCase);
    return i >= 0 && size_t(i) < lines.size() ? lines[size_t(i)] : nullptr;
}

int CRepeatList::GetActiveNotLineSize(const CArcCase* arcCase) const
{
    return int(ActiveLines(kNotLine, arcCase).size());
}

CArcNotLine* CRepeatList::GetActiveNotLine(int i, const CArcCase* arcCase) const
{
    const std::vector<CArcNotLine*> lines = ActiveLines(kNotLine, arcCase);
    return i >= 0 && size_t(i) < lines.size() ? lines[size_t(i)] : nullptr;
}

int CRepeatList::GetActiveNotStratumSize(const CArcCase* arcCase) const
{
    if (!arcCase)
        arcCase = m_arcCase;
    const COwnArray<CSpStratum>* polys = m_terrain ? m_terrain->GetPolyArray() : nullptr;
    int n = 0;
    for (int k = 0; arcCase && polys && k < polys->GetSize(); ++k)
        n += arcCase->IsActive(kNotStratum, k) ? 1 : 0;
    return n;
}

const CSpStratum* CRepeatList::GetActiveNotStratum(int i, const CArcCase* arcCase) const
{
    if (!arcCase)
        arcCase = m_arcCase;
    const COwnArray<CSpStratum>* polys = m_terrain ? m_terrain->GetPolyArray() : nullptr;
    for (int k = 0; i >= 0 && arcCase && polys && k < polys->GetSize(); ++k)
        if (arcCase->IsActive(kNotStratum, k) && i-- == 0)
            return polys->GetAt(k);
    return nullptr;
}

CArcSetRadius* CRepeatList::GetActiveArcset() const
{
    return (m_active >= 0 && m_active < m_sets.GetSize()) ? m_sets.GetAt(m_active) : nullptr;
}

bool CRepeatList::IsShowResult() const { return m_bShowResult || (m_arcCase && m_arcCase->IsArcCalcExist()); }

// The first set the arc case marks active wins; without a case or a mark, the list's own active
// set is used, which may be null.
CArcSetRadius* CRepeatList::GetActiveArcset(const CArcCase* arcCase) const
{
    for (int j = 0; arcCase && j < m_sets.GetSize(); ++j)
        if (arcCase->IsActive(0, j))
            return m_sets.GetAt(j);
    return GetActiveArcset();
}

void CRepeatList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 2);
        ar << int32_t(m_sets.GetSize());
        for (int i = 0; i < m_sets.GetSize(); ++i)
            m_sets.GetAt(i)->Serialize(ar);
        ar << int32_t(m_active);
        StoreLines(ar, m_passLines);
        StoreLines(ar, m_notLines);
        ar << int32_t(m_nPassCondition);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    const int n = LoadCount(ar, 8);
    // Everything is read into locals and moved into the members only at the end, so a read that
    // throws leaves the list as it was.
    COwnArray<CArcSetRadius> sets;
    for (int i = 0; i < n; ++i)
        sets.AddNew()->Serialize(ar);
    int32_t active = -1;
    ar >> active;
    COwnArray<CArcNotLine> pass, notPass;
    int32_t condition = 1;
    // A layout 1 record has no lines, so both arrays end up empty and the pass condition stays 1.
    if (layout >= 2) {
        LoadLines(ar, pass);
        LoadLines(ar, notPass);
        ar >> condition;
    }
    m_sets = std::move(sets);
    m_passLines = std::move(pass);
    m_notLines = std::move(notPass);
    m_nPassCondition = condition ? 1 : 0;
    SetCurrent(kCentreRange, -1);
    m_bInput = false;
    m_terrain = nullptr;
    // Checked against the sets just moved in, so this must follow that move; an index outside them
    // becomes -1.
    m_active = (active >= 0 && active < m_sets.GetSize()) ? active : -1;
    // The terrain and case pointers are not part of the record. Until they are set again, calls
    // without an arc case find no active lines, and no strata are found at all.
    m_arcCase = nullptr;
    m_case = nullptr;
}

} // namespace arn
