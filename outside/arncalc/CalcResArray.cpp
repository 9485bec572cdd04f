// CCalcResArray record: int32 layout, int32 n, n x CCase record; layout 2
// adds int32 m and the m int32 indices of the newest results.
#include "outside/arncalc/CalcResArray.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"

#include <QBuffer>

#include <algorithm>

namespace arn {

namespace {

// The case's record without its results: two results with equal parameter
// bytes were computed from the same settings.
QByteArray ParamBytes(const CCase& c)
{
    // Results are cleared on a copy, so the stored case keeps its own.
    CCase t = c;
    t.ClearResult();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    // The key is whatever Serialize writes, so a difference in any stored setting makes two cases
    // unequal.
    t.Serialize(ar);
    return bytes;
}

} // namespace

CCalcResArray::CCalcResArray() = default;
CCalcResArray::~CCalcResArray() = default;

void CCalcResArray::DeleteAll()
{
    // m_newest holds plain pointers to the cases in m_res, so the two are emptied together.
    m_res.RemoveAll();
    m_newest.clear();
}

void CCalcResArray::RemoveResult(int i)
{
    // The mark goes first, while GetAt(i) still gives this case. A pointer left behind would
    // dangle and could later match a new case placed at the same address.
    std::erase(m_newest, GetAt(i));
    m_res.RemoveAt(i);
}

bool CCalcResArray::IsNewest(int i) const
{
    const CCase* c = GetAt(i);
    return c && std::find(m_newest.begin(), m_newest.end(), c) != m_newest.end();
}

void CCalcResArray::SetNewest(int i)
{
    // The test keeps each case in the list at most once.
    if (GetAt(i) && !IsNewest(i))
        m_newest.push_back(GetAt(i));
}

void CCalcResArray::ClearNewest() { m_newest.clear(); }

int CCalcResArray::Add(const CCase& c, const CConditionList*) { return m_res.Add(std::make_unique<CCase>(c)); }

// Replaces earlier results of the same case name, CFID and formula name, then appends a copy. It
// sets no mark of its own; that takes a call of SetNewest.
int CCalcResArray::AddNewest(const CCase& c, const CCase* settings)
{
    const CString formula = CCalcDriver::CalcNameFromCase(c);
    // The states an earlier run keeps its place for: those this run did not
    // compute (a calculation of one state at a time) and the case still does.
    const bool normal = !c.HasNormal() && (!settings || settings->HasNormal());
    const bool seismic = !c.HasSeismic() && (!settings || settings->HasSeismic());
    // Going backwards, a removal shifts only results that were already looked at.
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CCase& r = *GetAt(i);
        // When a run computed only the seismic state and the settings also ask for the normal one,
        // an earlier result with a normal state stays, while an earlier seismic-only one is
        // replaced. Without settings, every state the run lacks is protected this way.
        const bool keeps = (normal && r.HasNormal()) || (seismic && r.HasSeismic());
        if (!keeps && r.GetCaseName() == c.GetCaseName() && r.GetCFID() == c.GetCFID()
            && CCalcDriver::CalcNameFromCase(r) == formula)
            RemoveResult(i);
    }
    return m_res.Add(std::make_unique<CCase>(c));
}

void CCalcResArray::Add(const CCalcResArray& other, const CConditionList*)
{
    // Marks in the other store are not carried over. With no settings passed, a result lacking one
    // state leaves earlier results that have it in place.
    for (int i = 0; i < other.GetSize(); ++i)
        AddNewest(*other.GetAt(i));
}

void CCalcResArray::DeleteAt(int i)
{
    if (i >= 0 && i < GetSize())
        RemoveResult(i);
}

// Gives the first match, or -1 when there is none. Each call serializes every result up to the
// match, so its cost grows with the store.
int CCalcResArray::GetIndexSameParam(const CCase& c) const
{
    const QByteArray key = ParamBytes(c);
    for (int i = 0; i < GetSize(); ++i)
        if (ParamBytes(*GetAt(i)) == key)
            return i;
    return -1;
}

void CCalcResArray::DeleteSameResCase(const CConditionList*)
{
    std::vector<QByteArray> later;
    // Scanning from the end keeps the last of several equal results: A, B, A becomes B, A.
    for (int i = GetSize() - 1; i >= 0; --i) {
        QByteArray key = ParamBytes(*GetAt(i));
        if (std::find(later.begin(), later.end(), key) != later.end())
            RemoveResult(i);
        else
            later.push_back(std::move(key));
    }
}

void CCalcResArray::ChangeCasename(const CString& oldName, const CString& newName)
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->GetCaseName() == oldName)
            GetAt(i)->SetCaseName(newName);
}

void CCalcResArray::DeleteCase(const CString& name)
{
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetAt(i)->GetCaseName() == name)
            RemoveResult(i);
}

void CCalcResArray::SortCalcRes(int item, const CConditionList*, const std::vector<CCase*>& cases)
{
    if (item != 0)
        return;
    // A result whose case name is not in the list ranks after all that are.
    auto tab = [&cases](const CCase& c) {
        for (size_t i = 0; i < cases.size(); ++i)
            if (cases[i] && cases[i]->GetCaseName() == c.GetCaseName())
                return int(i);
        return int(cases.size());
    };
    // Ownership moves out and back without copying a case, so the pointers in m_newest still hold
    // after the sort.
    std::vector<std::unique_ptr<CCase>> all = m_res.RemoveAll(false);
    std::stable_sort(all.begin(), all.end(), [&tab](const auto& a, const auto& b) {
        // Every negative CFID counts as -1, so -5 and -1 rank alike and come before 0. Results
        // equal in both keys keep their order.
        const int ca = std::max(a->GetCFID(), -1);
        const int cb = std::max(b->GetCFID(), -1);
        if (ca != cb)
            return ca < cb;
        return tab(*a) < tab(*b);
    });
    for (auto& c : all)
        m_res.Add(std::move(c));
}

void CCalcResArray::ConvertSiUnit(bool toSI, double coef)
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i)->ConvertSiUnit(toSI, coef);
}

void CCalcResArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // A store without marks keeps the first layout: a site opened and
        // saved again is the same file, and older readers take it.
        bool marked = false;
        for (int i = 0; i < GetSize(); ++i)
            marked = marked || IsNewest(i);
        // Marks are written only when some result has one and the layout for the document version
        // is at least 2.
        const int layout = marked ? LayoutForDocVer({1, kCurrentDocVer}) : 1;
        StoreLayout(ar, layout);
        ar << int32_t(GetSize());
        for (int i = 0; i < GetSize(); ++i)
            GetAt(i)->Serialize(ar);
        if (layout >= 2) {
            std::vector<int32_t> newest;
            // Marks are stored as positions, in store order rather than the order in which they
            // were set, since pointers mean nothing in a file.
            for (int i = 0; i < GetSize(); ++i)
                if (IsNewest(i))
                    newest.push_back(int32_t(i));
            ar << int32_t(newest.size());
            for (int32_t i : newest)
                ar << i;
        }
        return;
    }
    const int layout = LoadLayout(ar, 2);
    const int n = LoadCount(ar, 8);
    // Everything is read into locals first, so an exception during reading leaves the present
    // results and marks as they were.
    COwnArray<CCase> res;
    for (int i = 0; i < n; ++i)
        res.AddNew()->Serialize(ar);
    std::vector<const CCase*> newest;
    if (layout >= 2) {
        const int m = LoadCount(ar, 4);
        for (int k = 0; k < m; ++k) {
            // If the read leaves i unchanged, the -1 is dropped by the range check below.
            int32_t i = -1;
            ar >> i;
            // A mark of no result is left out.
            if (i < 0 || i >= res.GetSize())
                continue;
            // An index that occurs twice in the record marks its result once.
            if (const CCase* c = res.GetAt(i); std::find(newest.begin(), newest.end(), c) == newest.end())
                newest.push_back(c);
        }
    }
    // The marks point at cases owned by res and must be taken over along with it, since the old
    // marks refer to the results being replaced here.
    m_res = std::move(res);
    m_newest = std::move(newest);
}

} // namespace arn
