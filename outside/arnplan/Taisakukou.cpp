// CTaisakukou record (layout 2): int32 layout, int32 countermeasure mode,
// then the plans' own records: groundwater-level change, kick-up, pile
// ranges, soil removal, counterweight fill, road cut and fill, cut stages,
// fill stages, cut with anchors, ponding, residential land, survey data as
// entered and calculated, anchors, geotextiles; layout 3 adds for each of
// the two Newmark data a byte telling whether it is there, then its record;
// layout 4 adds the seepage driver.
// Layout 1 held the mode alone.
#include "outside/arnplan/Taisakukou.h"

#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"

#include <algorithm>

namespace arn {

namespace {

std::unique_ptr<CNewmarkCommon> NewNewmark(int i)
{
    if (i == 0)
        return std::make_unique<CNewmark>();
    return std::make_unique<CNewmarkCommon>();
}

void CopyNewmark(std::unique_ptr<CNewmarkCommon>& to, const CNewmarkCommon* from, int i)
{
    if (!from) {
        to.reset();
        return;
    }
    to = NewNewmark(i);
    if (i == 0)
        static_cast<CNewmark&>(*to).Copy(static_cast<const CNewmark&>(*from));
    else
        to->Copy(*from);
}

bool SameNewmark(const CNewmarkCommon* a, const CNewmarkCommon* b, int i)
{
    if (!a || !b)
        return a == b;
    return i == 0 ? static_cast<const CNewmark&>(*a) == static_cast<const CNewmark&>(*b) : *a == *b;
}

// The process-wide driver works on these data now, over the circles of
// `arcs` when they are a repeated-arc case's.
void TaisakukouBindDriver(
    int kind, CAnchorData& data, const CCase& c, const CConditionList& cl, const CAnchorArcs* arcs)
{
    CAnchorDriver& driver = CAnchorDriver::Get();
    driver.m_nKind = kind;
    driver.SetData(&data, &c, &cl);
    driver.SetArcCase(arcs && arcs->repeated ? arcs->arcCase : nullptr);
    driver.SetCut(CAnchorCutSettings());
}

} // namespace

// The geotextile data's areas place layers one above another.
CTaisakukou::CTaisakukou() { m_geotext.GetAreas().m_bLayers = true; }

CNewmarkCommon* CTaisakukou::GetNewmark(int i) const
{
    return (i == 0 || i == 1) ? m_newmark[size_t(i)].get() : nullptr;
}

CNewmarkCommon* CTaisakukou::GetReportNewmark() const
{
    // Both runs may be kept: the one printed from is the one of the kind.
    if (m_nMode == 15 || m_nMode == 18)
        return GetNewmark(m_nMode == 18 ? 1 : 0);
    return GetNewmark(0) ? GetNewmark(0) : GetNewmark(1);
}

CNewmarkCommon& CTaisakukou::MakeNewmark(int i)
{
    auto& p = m_newmark[i ? 1 : 0];
    if (!p)
        p = NewNewmark(i ? 1 : 0);
    return *p;
}
CTaisakukou::~CTaisakukou()
{
    // An open anchor or geotextile flow must not outlive the works it edits.
    if (ITaisakuFlows* flows = GetTaisakuFlows()) {
        flows->DestroyAnchorFlow(*this, false);
        flows->DestroyAnchorFlow(*this, true);
    }
    // The process-wide driver must not keep pointing at these works.
    CAnchorDriver& driver = CAnchorDriver::Get();
    if (driver.GetData() == &m_anchor || driver.GetData() == &m_geotext
        || driver.GetData() == &m_projectCutAnc.m_anchor) {
        driver.SetData(nullptr, nullptr, nullptr);
        driver.SetArcCase(nullptr);
        driver.SetCut(CAnchorCutSettings());
    }
}

bool CTaisakukou::Keisan(const CConditionList& cl, const CCase& c, const CAnchorArcs* arcs)
{
    switch (m_nMode) {
    case 0:
        m_haido.Keisan(cl, c);
        break;
    case 1:
        m_morido.Keisan(cl, c);
        break;
    case 2:
        m_kiriMori.Keisan(cl, c);
        break;
    case 3:
        m_tika.Keisan(cl, c);
        break;
    case 4:
        m_haneage.Keisan(cl, c);
        break;
    case 5:
        m_tansui.Keisan(cl, c);
        break;
    case 7:
        m_kuihani.KeisanEffective(cl, c);
        break;
    case 8:
        m_kuihani.Keisan(cl, c);
        break;
    case 10:
        m_projectCut.Keisan(cl, false);
        break;
    case 11:
        m_projectFill.Keisan(cl, true);
        break;
    case 12:
        TaisakukouBindDriver(CAnchorDriver::kOrder, m_anchor, c, cl, arcs);
        CAnchorDriver::KeisanOrder(cl, c, m_anchor, arcs);
        break;
    case 13:
        TaisakukouBindDriver(CAnchorDriver::kCutStages, m_projectCutAnc.m_anchor, c, cl, arcs);
        CAnchorDriver::Get().SetCut(m_projectCutAnc.GetCutSettings());
        m_projectCutAnc.Keisan(cl, arcs);
        break;
    case 22:
        TaisakukouBindDriver(CAnchorDriver::kCheck, m_anchor, c, cl, arcs);
        CAnchorDriver::KeisanAnchor(cl, c, m_anchor, arcs);
        break;
    case 23:
        m_takuchi.Keisan(cl, c);
        break;
    case 24:
        TaisakukouBindDriver(CAnchorDriver::kGeotext, m_geotext, c, cl, arcs);
        CAnchorDriver::KeisanGeotext(cl, c, m_geotext, arcs);
        break;
    default:
        return false;
    }
    m_bModified = true;
    return true;
}

void CTaisakukou::KeisanPerDate(const CConditionList& cl, const CCase& c)
{
    m_perDate[1].Copy(m_perDate[0]);
    m_perDate[1].Keisan(cl, c);
    m_bModified = true;
}

void CTaisakukou::SetTaisakuStratumProp(const CConditionList& cl, const std::vector<unsigned>& map, bool markModified)
{
    std::vector<std::unique_ptr<CSauseProp>> old = m_sause.m_soils.RemoveAll(false);
    const int n = int(old.size());
    auto target = [&](int i) { return i < int(map.size()) ? int(map[size_t(i)]) : i; };
    int size = std::max(n, cl.GetStratumPropSize());
    for (int i = 0; i < n; ++i)
        size = std::max(size, target(i) + 1);
    m_sause.m_soils.SetSize(size);
    bool moved = false;
    for (int i = 0; i < n; ++i) {
        if (!old[size_t(i)])
            continue;
        int to = target(i);
        // A place already taken (a map that is no permutation): the first
        // free one, so that no value is lost.
        while (to < m_sause.m_soils.GetSize() && m_sause.m_soils.GetAt(to))
            to = to + 1 < m_sause.m_soils.GetSize() ? to + 1 : 0;
        moved = moved || to != i;
        m_sause.m_soils.SetAt(to, std::move(old[size_t(i)]));
    }
    // Trailing empty places are not kept.
    int last = m_sause.m_soils.GetSize();
    while (last > n && !m_sause.m_soils.GetAt(last - 1))
        --last;
    m_sause.m_soils.SetSize(last);
    if (moved && markModified)
        m_bModified = true;
}

void CTaisakukou::CopyAll(const CTaisakukou& other)
{
    if (this == &other)
        return;
    m_nMode = other.m_nMode;
    m_tika.Copy(other.m_tika);
    m_haneage.Copy(other.m_haneage);
    m_kuihani.Copy(other.m_kuihani);
    m_haido.Copy(other.m_haido);
    m_morido.Copy(other.m_morido);
    m_kiriMori.Copy(other.m_kiriMori);
    m_projectCut.Copy(other.m_projectCut);
    m_projectFill.Copy(other.m_projectFill);
    m_projectCutAnc.Copy(other.m_projectCutAnc);
    m_tansui.Copy(other.m_tansui);
    m_takuchi.Copy(other.m_takuchi);
    for (int i = 0; i < 2; ++i) {
        m_perDate[i].Copy(other.m_perDate[i]);
    }
    m_anchor.Copy(other.m_anchor);
    m_geotext.Copy(other.m_geotext);
    m_sause.Copy(other.m_sause);
    for (int i = 0; i < 2; ++i)
        CopyNewmark(m_newmark[size_t(i)], other.m_newmark[size_t(i)].get(), i);
}

bool CTaisakukou::operator==(const CTaisakukou& o) const
{
    return m_nMode == o.m_nMode && m_tika == o.m_tika && m_haneage == o.m_haneage && m_kuihani == o.m_kuihani
        && m_haido == o.m_haido && m_morido == o.m_morido && m_kiriMori == o.m_kiriMori
        && m_projectCut == o.m_projectCut && m_projectFill == o.m_projectFill && m_projectCutAnc == o.m_projectCutAnc
        && m_tansui == o.m_tansui && m_takuchi == o.m_takuchi && m_perDate[0] == o.m_perDate[0]
        && m_perDate[1] == o.m_perDate[1] && m_anchor == o.m_anchor && m_geotext == o.m_geotext
        && SameNewmark(m_newmark[0].get(), o.m_newmark[0].get(), 0)
        && SameNewmark(m_newmark[1].get(), o.m_newmark[1].get(), 1) && m_sause == o.m_sause;
}

void CTaisakukou::CreateContours(const CRepeateKey& key)
{
    for (const CAnchorData* data : {&m_anchor, &m_geotext, &m_projectCutAnc.m_anchor})
        if (CRepMesh* mesh = data->GetMesh())
            mesh->CreateContour(key, true);
}

void CTaisakukou::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The plans are in every version's record; the Newmark data and the
        // seepage analysis came with this version.
        const int layout = StoreLayoutFor(ar, {1, 1, kCurrentDocVer, kCurrentDocVer});
        ar << int32_t(m_nMode);
        m_tika.Serialize(ar);
        m_haneage.Serialize(ar);
        m_kuihani.Serialize(ar);
        m_haido.Serialize(ar);
        m_morido.Serialize(ar);
        m_kiriMori.Serialize(ar);
        m_projectCut.Serialize(ar);
        m_projectFill.Serialize(ar);
        m_projectCutAnc.Serialize(ar);
        m_tansui.Serialize(ar);
        m_takuchi.Serialize(ar);
        m_perDate[0].Serialize(ar);
        m_perDate[1].Serialize(ar);
        m_anchor.Serialize(ar);
        m_geotext.Serialize(ar);
        if (layout >= 3)
            for (auto& n : m_newmark) {
                ar << uint8_t(n ? 1 : 0);
                if (n)
                    n->Serialize(ar);
            }
        if (layout >= 4)
            m_sause.Serialize(ar);
        return;
    }
    const int layout = LoadLayout(ar, 4);
    CTaisakukou t;
    int32_t mode = -1;
    ar >> mode;
    t.SetMode(mode);
    if (layout >= 2) {
        t.m_tika.Serialize(ar);
        t.m_haneage.Serialize(ar);
        t.m_kuihani.Serialize(ar);
        t.m_haido.Serialize(ar);
        t.m_morido.Serialize(ar);
        t.m_kiriMori.Serialize(ar);
        t.m_projectCut.Serialize(ar);
        t.m_projectFill.Serialize(ar);
        t.m_projectCutAnc.Serialize(ar);
        t.m_tansui.Serialize(ar);
        t.m_takuchi.Serialize(ar);
        t.m_perDate[0].Serialize(ar);
        t.m_perDate[1].Serialize(ar);
        t.m_anchor.Serialize(ar);
        t.m_geotext.Serialize(ar);
    }
    if (layout >= 3)
        for (int i = 0; i < 2; ++i) {
            uint8_t present = 0;
            ar >> present;
            if (present)
                t.MakeNewmark(i).Serialize(ar);
        }
    if (layout >= 4)
        t.m_sause.Serialize(ar);
    CopyAll(t);
}

} // namespace arn
