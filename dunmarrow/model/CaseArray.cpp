#include "model/CaseArray.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/AppMessage.h"

#include <cstdint>
#include <memory>

void CCaseArray::CreateCase()
{
    InitData();
    DeleteCase();
    AddNew();
}

void CCaseArray::StoreHead(CArchive& ar, int version, int count) const
{
    m_rounding.Store(ar, version);
    m_drawSet.Store(ar, version);
    ar << int32_t(count) << int32_t(m_nActive);
}

void CCaseArray::Store(CArchive& ar, int version) const
{
    if (version <= 99) {
        StoreZr400(ar, version);
        return;
    }
    StoreHead(ar, version, 1);
    const CCase unused;
    (GetSize() > 0 ? GetAt(0) : &unused)->Store(ar, version);
}

void CCaseArray::StoreZr400(CArchive& ar, int version) const
{
    StoreHead(ar, version, kOldCases);
    const CCase unused;
    (GetSize() > 0 ? GetAt(0) : &unused)->Store(ar, version);
    for (int i = 1; i < kOldCases; ++i)
        unused.Store(ar, version);
}

void CCaseArray::Load(CArchive& ar, int version)
{
    CRounding rounding;
    rounding.Copy(&m_rounding);
    rounding.Load(ar, version);
    CDrawSetM drawSet;
    drawSet.Copy(&m_drawSet);
    drawSet.Load(ar, version);
    int32_t count = 0, active = 0;
    ar >> count >> active;
    if (count < 0 || count > kOldCases)
        throw CArchiveException(CArchiveException::badIndex);
    std::unique_ptr<CCase> first;
    for (int i = 0; i < count; ++i) {
        auto read = std::make_unique<CCase>();
        read->ReadRecord(ar, version);
        if (i == 0)
            first = std::move(read);
    }
    m_rounding.Copy(&rounding);
    m_drawSet.Copy(&drawSet);
    if (first) {
        if (GetSize() == 0)
            AddNew();
        GetAt(0)->LoadFrom(*first, version);
    }
    m_nActive = active >= 0 && active < GetSize() ? active : 0;
}

void CCaseArray::RecalcParameters(
    UINT message, CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    switch (message) {
    case WM_CLOSE_STANDARD:
    case WM_CLOSE_QUAKE:
        for (const auto& c : *this)
            c->ClearResult(1);
        break;
    case WM_CLOSE_POINT_PLACE:
        for (const auto& c : *this)
            c->RecalcMeasureAnaCheck(points, common, data, esty);
        for (const auto& c : *this)
            c->ClearResultAnaCheck(points);
        break;
    case WM_CLOSE_BORING:
    case WM_CLOSE_SOIL_DATA:
    case WM_CLOSE_STRATA:
    case WM_CLOSE_GROUND_TYPE: {
        CPrmAnapack* selected = points ? points->GetSelAnalyze() : nullptr;
        const int id = selected ? selected->ID() : -1;
        for (const auto& c : *this)
            c->RecalcMeasureAnaID(id, points, common, data, esty);
        for (const auto& c : *this) {
            if (id > 0)
                c->ClearResultAnaID(id);
            else
                c->ClearResult(1);
        }
        break;
    }
    default:
        break;
    }
}

void CCaseArray::ResetMeasureArwSelect(CPrmAnalyzeArray* points, CCoreCommon* common, CData* data, CEstyManager* esty)
{
    for (const auto& c : *this)
        c->ResetMeasureArwSelect();
    if (CCase* active = GetActiveCase())
        active->CalcMeasure(points, common, data, esty);
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_APP_REDRAW, 0, 0);
}
