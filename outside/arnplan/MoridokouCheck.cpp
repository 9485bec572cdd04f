// CMoridokouCheckDataSet record (layout 1):
//   int32 layout; strings site name, route name, remarks; int32 adopted
//   importance; 5 x int32 manual-judgement flags; 3 x int32 manual
//   judgements; 2 x int32 level judgements; 4 strings performance levels;
//   int32 n, then n items.
// CMoridokouCheckItem record (layout 1):
//   int32 layout, int32 page, string item, 3 strings choices, int32 chosen.
#include "outside/arnplan/MoridokouCheck.h"

#include "outside/arninput/Record.h"

#include <algorithm>

namespace arn {

namespace {
constexpr int kTextLimit = 4096;
}

bool CMoridokouCheckItem::operator==(const CMoridokouCheckItem& o) const
{
    return m_nPage == o.m_nPage && m_item == o.m_item && m_choice == o.m_choice && m_nChosen == o.m_nChosen;
}

void CMoridokouCheckItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nPage) << m_item;
        for (const CString& c : m_choice)
            ar << c;
        ar << int32_t(m_nChosen);
        return;
    }
    LoadLayout(ar, 1);
    CMoridokouCheckItem t;
    int32_t page = 0, chosen = 0;
    ar >> page;
    LoadBoundedString(ar, t.m_item, kTextLimit);
    for (CString& c : t.m_choice)
        LoadBoundedString(ar, c, kTextLimit);
    ar >> chosen;
    t.m_nPage = std::clamp<int>(page, 0, CMoridokouCheckDataSet::kPages - 1);
    t.m_nChosen = std::clamp<int>(chosen, 0, 2);
    *this = t;
}

CMoridokouCheckDataSet::CMoridokouCheckDataSet() = default;
CMoridokouCheckDataSet::~CMoridokouCheckDataSet() = default;

int CMoridokouCheckDataSet::FindIdOnPage(int page) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_items.GetAt(i)->m_nPage == page)
            return i;
    return -1;
}

int CMoridokouCheckDataSet::GetNinnihanteiCheck(int page) const
{
    return (page >= 0 && page < kPages) ? m_manual[size_t(page)] : 0;
}

void CMoridokouCheckDataSet::SetNinnihanteiCheck(int page, int on)
{
    if (page >= 0 && page < kPages)
        m_manual[size_t(page)] = on ? 1 : 0;
}

void CMoridokouCheckDataSet::CopyData(const CMoridokouCheckDataSet& other)
{
    if (this == &other)
        return;
    m_siteName = other.m_siteName;
    m_routeName = other.m_routeName;
    m_remarks = other.m_remarks;
    m_manualJudge = other.m_manualJudge;
    m_levelJudge = other.m_levelJudge;
    m_performance = other.m_performance;
    m_manual = other.m_manual;
    m_nSaiyou = other.m_nSaiyou;
    m_items.RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        *m_items.AddNew() = *other.GetAt(i);
}

int CMoridokouCheckDataSet::Compare(const CMoridokouCheckDataSet& o) const
{
    if (m_siteName != o.m_siteName || m_routeName != o.m_routeName || m_remarks != o.m_remarks
        || m_manualJudge != o.m_manualJudge || m_levelJudge != o.m_levelJudge || m_performance != o.m_performance
        || m_manual != o.m_manual || m_nSaiyou != o.m_nSaiyou || GetSize() != o.GetSize())
        return 1;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *o.GetAt(i)))
            return 1;
    return 0;
}

void CMoridokouCheckDataSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_siteName << m_routeName << m_remarks << int32_t(m_nSaiyou);
        for (int v : m_manual)
            ar << int32_t(v);
        for (int v : m_manualJudge)
            ar << int32_t(v);
        for (int v : m_levelJudge)
            ar << int32_t(v);
        for (const CString& s : m_performance)
            ar << s;
        ar << int32_t(m_items.GetSize());
        for (int i = 0; i < m_items.GetSize(); ++i)
            m_items.GetAt(i)->Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CMoridokouCheckDataSet t;
    LoadBoundedString(ar, t.m_siteName, kTextLimit);
    LoadBoundedString(ar, t.m_routeName, kTextLimit);
    LoadBoundedString(ar, t.m_remarks, kTextLimit);
    int32_t v = 0;
    ar >> v;
    t.SetSaiyou(v);
    for (int& m : t.m_manual) {
        ar >> v;
        m = v ? 1 : 0;
    }
    for (int& m : t.m_manualJudge) {
        ar >> v;
        m = v;
    }
    for (int& m : t.m_levelJudge) {
        ar >> v;
        m = v;
    }
    for (CString& s : t.m_performance)
        LoadBoundedString(ar, s, kTextLimit);
    const int n = LoadCount(ar, 16);
    for (int i = 0; i < n; ++i)
        t.m_items.AddNew()->Serialize(ar);
    CopyData(t);
}

} // namespace arn
