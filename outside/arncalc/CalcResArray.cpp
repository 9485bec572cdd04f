// CCalcResArray record (layout 1): int32 layout, int32 n, n x CCase record.
#include "outside/arncalc/CalcResArray.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Record.h"

#include <QBuffer>

#include <algorithm>

namespace arn {

namespace {

// The case's record without its results: two results with equal parameter
// bytes were computed from the same settings.
QByteArray ParamBytes(const CCase& c)
{
    CCase t = c;
    t.ClearResult();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    t.Serialize(ar);
    return bytes;
}

} // namespace

CCalcResArray::CCalcResArray() = default;
CCalcResArray::~CCalcResArray() = default;

void CCalcResArray::DeleteAll() { m_res.RemoveAll(); }

int CCalcResArray::Add(const CCase& c, const CConditionList*) { return m_res.Add(std::make_unique<CCase>(c)); }

int CCalcResArray::AddNewest(const CCase& c, const CCase* settings)
{
    const CString formula = CCalcDriver::CalcNameFromCase(c);
    // The states an earlier run keeps its place for: those this run did not
    // compute (a calculation of one state at a time) and the case still does.
    const bool normal = !c.HasNormal() && (!settings || settings->HasNormal());
    const bool seismic = !c.HasSeismic() && (!settings || settings->HasSeismic());
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CCase& r = *GetAt(i);
        const bool keeps = (normal && r.HasNormal()) || (seismic && r.HasSeismic());
        if (!keeps && r.GetCaseName() == c.GetCaseName() && r.GetCFID() == c.GetCFID()
            && CCalcDriver::CalcNameFromCase(r) == formula)
            m_res.RemoveAt(i);
    }
    return m_res.Add(std::make_unique<CCase>(c));
}

void CCalcResArray::Add(const CCalcResArray& other, const CConditionList*)
{
    for (int i = 0; i < other.GetSize(); ++i)
        AddNewest(*other.GetAt(i));
}

void CCalcResArray::DeleteAt(int i)
{
    if (i >= 0 && i < GetSize())
        m_res.RemoveAt(i);
}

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
    for (int i = GetSize() - 1; i >= 0; --i) {
        QByteArray key = ParamBytes(*GetAt(i));
        if (std::find(later.begin(), later.end(), key) != later.end())
            m_res.RemoveAt(i);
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
            m_res.RemoveAt(i);
}

void CCalcResArray::SortCalcRes(int item, const CConditionList*, const std::vector<CCase*>& cases)
{
    if (item != 0)
        return;
    auto tab = [&cases](const CCase& c) {
        for (size_t i = 0; i < cases.size(); ++i)
            if (cases[i] && cases[i]->GetCaseName() == c.GetCaseName())
                return int(i);
        return int(cases.size());
    };
    std::vector<std::unique_ptr<CCase>> all = m_res.RemoveAll(false);
    std::stable_sort(all.begin(), all.end(), [&tab](const auto& a, const auto& b) {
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
        StoreLayout(ar, 1);
        ar << int32_t(GetSize());
        for (int i = 0; i < GetSize(); ++i)
            GetAt(i)->Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    const int n = LoadCount(ar, 8);
    COwnArray<CCase> res;
    for (int i = 0; i < n; ++i)
        res.AddNew()->Serialize(ar);
    m_res = std::move(res);
}

} // namespace arn
