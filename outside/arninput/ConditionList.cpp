// CConditionList record (layout 2):
//   int32 layout,
//   site texts: string site name, string survey-line name, string case text,
//     string remarks,
//   figure: double xmin, xmax, ymin, ymax, int32 right-upper, int32 grid mode,
//     double grid pitch, double number pitch,
//   6 x CShapeArray record (kinds 0 to 5),
//   int32 n, n x CStratumProp record,
//   int32 n, n x SCF record,
//   2 x CDesignatedSTArray record (designated strengths 1 and 2),
//   int32 editable kind, 6 x int32 editable index,
//   from layout 2: designated pairs, 2 x (double C, double φ).
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Case.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/SpTopograph.h"

#include <algorithm>

namespace arn {

namespace {
// Keeps the data of one site's section: shapes in six arrays by kind, stratum properties, C/φ
// sets, and the figure's texts and ranges. Items refer to one another by array index, with -1 for
// none, so RemoveStratumProp and RemoveCFbyIndex renumber what points past the removed item.
// CreateTisoPoly turns a terrain and the stratum lines into stratum polygons and gives them
// properties, holding the former polygons for one UndoTisoPoly. Serialize stores and loads the
// record in one fixed order.
int g_fitWtoG = 0;
int g_hMax = 1;

std::array<CShapeArray, kShapeKinds> MakeArrays()
{
    return {CShapeArray(0), CShapeArray(1), CShapeArray(2), CShapeArray(3), CShapeArray(4), CShapeArray(5)};
}
} // namespace

// These two switches are shared by all condition lists and are not part of the record Serialize
// writes.
int CConditionList::GetFitWtoG() { return g_fitWtoG; }
void CConditionList::SetFitWtoG(int on) { g_fitWtoG = on ? 1 : 0; }
int CConditionList::GetHMax() { return g_hMax; }
void CConditionList::SetHMax(int on) { g_hMax = on ? 1 : 0; }

CConditionList::CConditionList(bool newSite)
    : m_shapes(MakeArrays())
{
    // Serialize passes false for its temporary list, so that a loaded site holds just the strata
    // of its record.
    if (newSite) {
        // A new site starts with one stratum to put values into.
        CStratumProp* p = m_props.AddNew();
        p->m_name = CString(u"盛土");
    }
}

CConditionList::~CConditionList() = default;

CShapeArray* CConditionList::GetShapeArrayPtr(int kind)
{
    return (kind >= 0 && kind < kShapeKinds) ? &m_shapes[size_t(kind)] : nullptr;
}

const CShapeArray* CConditionList::GetShapeArrayPtr(int kind) const
{
    return (kind >= 0 && kind < kShapeKinds) ? &m_shapes[size_t(kind)] : nullptr;
}

int CConditionList::GetShapeSize(int kind) const
{
    const CShapeArray* a = GetShapeArrayPtr(kind);
    return a ? a->GetSize() : 0;
}

CShape* CConditionList::GetShape(int kind, int index) const
{
    // A kind or index out of range gives null, so an index of -1 can be passed straight in to mean
    // no shape.
    const CShapeArray* a = GetShapeArrayPtr(kind);
    return (a && index >= 0 && index < a->GetSize()) ? a->GetAt(index) : nullptr;
}

int CConditionList::FindSameCoord(const CShape& shape) const
{
    // The first match wins. The shape itself is not skipped if it is already in the list.
    const int kind = shape.WhatKind();
    for (int i = 0; i < GetShapeSize(kind); ++i) {
        if (GetShape(kind, i)->IsSameCoord(shape))
            return i;
    }
    return -1;
}

CShape* CConditionList::CreateShape(int kind, const CString& name)
{
    CShapeArray* a = GetShapeArrayPtr(kind);
    if (!a)
        return nullptr;
    auto s = CShape::Create(kind);
    // The name is taken as given, even if another shape has it; GetCorrectShapeName supplies a
    // free one.
    s->SetName(name);
    // The pointer is fetched before the move, which hands ownership to the array. The caller must
    // not delete it.
    CShape* raw = s.get();
    a->Add(std::move(s));
    return raw;
}

void CConditionList::DeleteShape(int kind, int index)
{
    CShapeArray* a = GetShapeArrayPtr(kind);
    if (!a || index < 0 || index >= a->GetSize())
        return;
    a->RemoveAt(index);
    // The editable index follows its shape: with 3 editable, deleting 1 makes it 2, and deleting 3
    // makes it -1.
    int& e = m_editIndex[size_t(kind)];
    if (e == index)
        e = -1;
    else if (e > index)
        --e;
    if (kind == kTerrain && m_undoTerrain == index) {
        m_undoTerrain = -1;
        m_undoPolys.reset();
    }
}

CString CConditionList::GetKindName(int kind)
{
    static const char16_t* const words[kShapeKinds]
        = {u"地形", u"地層線", u"水位", u"すべり面", u"荷重", u"ボーリング"};
    return kind >= 0 && kind < kShapeKinds ? CString(words[kind]) : CString();
}

namespace {

// The name made unique in the array; `self`, when it is in the array, does
// not count as another shape of the name.
CString ConditionListUniqueName(const CShapeArray* a, const CString& name, const CShape* self)
{
    // With a null array nothing is taken, so the name comes back unchanged.
    const auto taken = [&](const CString& candidate) {
        for (int i = 0; a && i < a->GetSize(); ++i)
            if (a->GetAt(i) != self && a->GetAt(i)->GetName() == candidate)
                return true;
        return false;
    };
    if (!taken(name))
        return name;
    // The number is added to the whole name: with "A" and "A(2)" in use, "A" becomes "A(3)", while
    // "A(2)" becomes "A(2)(2)". The loop ends because the array holds finitely many names.
    for (int n = 2;; ++n) {
        CString c = CString(name.ToQString() + QStringLiteral("(%1)").arg(n));
        if (!taken(c))
            return c;
    }
}

} // namespace

CString CConditionList::GetCorrectShapeName(int kind, const CString& name) const
{
    return ConditionListUniqueName(GetShapeArrayPtr(kind), name, nullptr);
}

void CConditionList::CorrectShapeName(CShape& shape) const
{
    // The shape may already be in the array. Passing it as self keeps its own name from counting
    // as taken, so a unique name stays as it is.
    shape.SetName(ConditionListUniqueName(GetShapeArrayPtr(shape.WhatKind()), shape.GetName(), &shape));
}

CShape* CConditionList::GetEditableShape(int kind) const
{
    // A negative kind stands for the kind last made editable.
    if (kind < 0)
        kind = m_editKind;
    return GetShape(kind, GetEditableIndex(kind));
}

int CConditionList::GetEditableIndex(int kind) const
{
    if (kind < 0)
        kind = m_editKind;
    return (kind >= 0 && kind < kShapeKinds) ? m_editIndex[size_t(kind)] : -1;
}

void CConditionList::SetEditable(int kind, int index)
{
    if (kind < 0 || kind >= kShapeKinds)
        return;
    m_editKind = kind;
    // An index without a shape leaves the kind with nothing editable, yet the kind still becomes
    // the current one.
    m_editIndex[size_t(kind)] = (index >= 0 && index < GetShapeSize(kind)) ? index : -1;
    // The selected points belonged to the former editable shape, so they are dropped on each
    // change.
    m_editPoint = m_editPoint2 = -1;
}

CStratumProp* CConditionList::GetStratumProp(int i) const
{
    return (i >= 0 && i < m_props.GetSize()) ? m_props.GetAt(i) : nullptr;
}

void CConditionList::RemoveStratumProp(int i)
{
    if (i < 0 || i >= m_props.GetSize())
        return;
    m_props.RemoveAt(i);
    // The polygons of every terrain hold property indexes, so all of them are corrected. Removing
    // property 1 turns polygon indexes 0, 1, 2 into 0, -1, 1.
    for (int t = 0; t < GetShapeSize(kTerrain); ++t) {
        auto* polys = static_cast<CSpTopograph*>(GetShape(kTerrain, t))->GetPolyArray();
        for (int k = 0; polys && k < polys->GetSize(); ++k) {
            CSpStratum* p = polys->GetAt(k);
            if (p->GetPropIndex() == i)
                p->SetPropID(-1);
            else if (p->GetPropIndex() > i)
                p->SetPropID(p->GetPropIndex() - 1);
        }
    }
}

void CConditionList::RemoveStratumPropNotUse()
{
    // Going downwards, a removal shifts just the indexes that have already been checked. When no
    // terrain has polygons, nothing counts as used and all properties go.
    for (int i = m_props.GetSize() - 1; i >= 0; --i) {
        bool used = false;
        for (int t = 0; t < GetShapeSize(kTerrain) && !used; ++t) {
            auto* polys = static_cast<CSpTopograph*>(GetShape(kTerrain, t))->GetPolyArray();
            for (int k = 0; polys && k < polys->GetSize() && !used; ++k)
                used = polys->GetAt(k)->GetPropIndex() == i;
        }
        if (!used)
            RemoveStratumProp(i);
    }
}

void CConditionList::SetStratumPropOfTopograph(CSpTopograph& terrain)
{
    auto* polys = terrain.GetPolyArray();
    // Polygon k takes property k. With 3 properties and 5 polygons, the last two get -1, that is,
    // no property.
    for (int k = 0; polys && k < polys->GetSize(); ++k)
        polys->GetAt(k)->SetPropID(k < m_props.GetSize() ? k : -1);
}

SCF* CConditionList::GetCF(int id) const { return (id >= 0 && id < m_cf.GetSize()) ? m_cf.GetAt(id) : nullptr; }
double CConditionList::GetC(int id) const { return GetCF(id) ? GetCF(id)->m_c : kBlank; }
double CConditionList::GetF(int id) const { return GetCF(id) ? GetCF(id)->m_phi : kBlank; }

int CConditionList::GetRevCaseCount(int id) const { return GetCF(id) ? int(GetCF(id)->m_cases.size()) : 0; }

CString CConditionList::GetRevCaseName(int id, int i) const
{
    return i >= 0 && i < GetRevCaseCount(id) ? GetCF(id)->m_cases[size_t(i)] : CString();
}

CCase* CConditionList::GetRevCasePtr(int id, int i, const std::vector<CCase*>& open) const
{
    if (i < 0 || i >= GetRevCaseCount(id))
        return nullptr;
    // The set knows its cases by name, so the result is null when no open case bears that name.
    const CString& name = GetCF(id)->m_cases[size_t(i)];
    for (CCase* c : open)
        if (c && c->GetCaseName() == name)
            return c;
    return nullptr;
}

int CConditionList::Add(const SCF& cf)
{
    *m_cf.AddNew() = cf;
    // The new set goes to the end, so its index is the last one and the indexes of the others do
    // not change.
    return m_cf.GetSize() - 1;
}

void CConditionList::DeleteCF(int id)
{
    if (GetCF(id))
        m_cf.RemoveAt(id);
}

std::vector<int> CConditionList::GetCFbyCalcType(const CCase& c) const
{
    std::vector<int> r;
    // This overload compares the calculation settings through IsSameCalc, while the next one looks
    // at the set's kind alone.
    for (int i = 0; i < m_cf.GetSize(); ++i)
        if (m_cf.GetAt(i)->IsSameCalc(c))
            r.push_back(i);
    return r;
}

std::vector<int> CConditionList::GetCFbyCalcType(int kind) const
{
    std::vector<int> r;
    for (int i = 0; i < m_cf.GetSize(); ++i)
        if (m_cf.GetAt(i)->m_kind == kind)
            r.push_back(i);
    return r;
}

int CConditionList::AddCF(double c, double phi)
{
    SCF* cf = m_cf.AddNew();
    cf->m_c = c;
    cf->m_phi = phi;
    return m_cf.GetSize() - 1;
}

int CConditionList::AddCF(const SCF& cf, int mode, int index)
{
    // Mode 2 overwrites a set in place, so cases that hold its index then see the new values. Any
    // other mode, or an index without a set, appends instead.
    if (mode == 2 && GetCF(index)) {
        *m_cf.GetAt(index) = cf;
        return index;
    }
    return Add(cf);
}

int CConditionList::GetSameParamCF(const SCF& cf, int from) const
{
    // Sorted copies make the order of the case names irrelevant: sets naming A, B and B, A are the
    // same. Repeated names still count.
    auto sorted = [](const CCaseArray& names) {
        std::vector<CString> v(names.begin(), names.end());
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<CString> cases = sorted(cf.m_cases);
    // A caller finds further matches by passing the last result plus one as the start; a negative
    // start means 0.
    for (int i = std::max(from, 0); i < m_cf.GetSize(); ++i)
        if (m_cf.GetAt(i)->m_kind == cf.m_kind && m_cf.GetAt(i)->IsSameCalc(cf)
            && sorted(m_cf.GetAt(i)->m_cases) == cases)
            return i;
    return -1;
}

std::unique_ptr<SCF> CConditionList::RemoveCFbyIndex(int index, const std::vector<CCase*>& cases)
{
    if (!GetCF(index))
        return nullptr;
    // Just the cases passed in are corrected, so the caller must hand over all that refer to this
    // list. Removing set 2 turns their indexes 1, 2, 3 into 1, -1, 2.
    for (CCase* c : cases)
        if (c && c->GetCFID() == index)
            c->SetCFID(-1);
        else if (c && c->GetCFID() > index)
            c->SetCFID(c->GetCFID() - 1);
    // The set is handed to the caller rather than destroyed, so its values can still be used.
    return m_cf.TakeAt(index);
}

void CConditionList::DeleteAllCF(const std::vector<CCase*>& cases)
{
    // The cases must let go of their indexes, which would otherwise point into an empty list or,
    // later, at unrelated new sets.
    for (CCase* c : cases)
        if (c)
            c->SetCFID(-1);
    m_cf.RemoveAll();
}

int CConditionList::DisposeCFlist(const std::vector<CCase*>& cases)
{
    int removed = 0;
    // Downwards again, so the sets still to be checked keep their places. With three sets and
    // cases using 0 and 2, set 1 goes, the case at 2 moves to 1, and the result is 1.
    for (int i = m_cf.GetSize(); i-- > 0;) {
        const bool used
            = std::any_of(cases.begin(), cases.end(), [i](const CCase* c) { return c && c->GetCFID() == i; });
        if (used)
            continue;
        // The cases of later sets follow the list.
        RemoveCFbyIndex(i, cases);
        ++removed;
    }
    return removed;
}

void CConditionList::RevInfoCasename(const CString& oldName, const CString& newName)
{
    // Since sets hold case names and not pointers, a renamed case must be renamed here too, or
    // GetRevCasePtr no longer finds it.
    for (int i = 0; i < m_cf.GetSize(); ++i)
        m_cf.GetAt(i)->RenameCase(oldName, newName);
}

void CConditionList::DeleteCase(const CString& name)
{
    for (int i = 0; i < m_cf.GetSize(); ++i)
        m_cf.GetAt(i)->RemoveCase(name);
}

int CConditionList::CreateTisoPoly(int terrainIndex)
{
    // A negative index means the editable terrain, or the first one when none is editable.
    if (terrainIndex < 0)
        terrainIndex = std::max(GetEditableIndex(kTerrain), 0);
    auto* terrain = static_cast<CSpTopograph*>(GetShape(kTerrain, terrainIndex));
    if (!terrain)
        return -1;
    // The lowest stratum reaches down to the bottom of the figure, or 10 m
    // below the lowest point when the figure has no bottom.
    CShapeArray work(kTerrain);
    // The recognition works on clones, with the terrain added first and the lines after it in
    // their order. The list's own shapes are therefore untouched if no polygons result.
    work.Add(terrain->Clone());
    for (int k = 0; k < GetShapeSize(kStratumLine); ++k)
        work.Add(GetShape(kStratumLine, k)->Clone());
    std::unique_ptr<COwnArray<CSpStratum>> polys = work.CreatePolygon(m_yMin);
    if (!polys)
        return -1;
    // The undo state is replaced only after success, so a failed attempt keeps the previous one.
    // Whether polygons existed must be noted before TakePolyArray takes them away.
    m_undoTerrain = terrainIndex;
    m_undoHadPolys = terrain->GetPolyArray() != nullptr;
    m_undoPolys = terrain->TakePolyArray();
    const int n = polys->GetSize();
    terrain->SetPolyArray(std::move(polys));
    // Former polygons pass their properties on by position. At the first recognition there are
    // none, so properties are dealt out in order.
    if (m_undoPolys && m_undoPolys->GetSize() > 0)
        TakeStratumPropByPlace(*terrain, *m_undoPolys);
    else
        SetStratumPropOfTopograph(*terrain);
    return n;
}

void CConditionList::TakeStratumPropByPlace(CSpTopograph& terrain, const COwnArray<CSpStratum>& previous) const
{
    // A stratum keeps the property of the polygon it lies in, whatever the
    // order the lines give the new polygons (an imported or re-recognised
    // section would otherwise shift every property by one stratum).
    auto* polys = terrain.GetPolyArray();
    for (int k = 0; polys && k < polys->GetSize(); ++k) {
        CSpStratum& poly = *polys->GetAt(k);
        const CDPoint inner = poly.GetInnerPoint();
        int prop = -1;
        // The first former polygon that contains the inner point and has an existing property
        // decides. One without a property is passed over, and a stratum that finds none gets -1.
        for (int j = 0; j < previous.GetSize() && prop == -1; ++j) {
            const CSpStratum& old = *previous.GetAt(j);
            if (GetStratumProp(old.GetPropIndex()) && old.ContainsPoint(inner))
                prop = old.GetPropIndex();
        }
        poly.SetPropID(prop);
    }
}

namespace {
CConditionList::TerrainChooser& Chooser()
{
    // A local static is built at the first call, so it exists whichever code asks for it first.
    static CConditionList::TerrainChooser chooser;
    return chooser;
}
} // namespace

CConditionList::TerrainChooser CConditionList::SetTerrainChooser(TerrainChooser chooser)
{
    // The former chooser is returned so that the caller can put it back afterwards.
    TerrainChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

int CConditionList::CreateTisoPoly(int* terrainIndex)
{
    int index = terrainIndex ? *terrainIndex : -1;
    if (index < 0)
        index = std::max(GetEditableIndex(kTerrain), 0);
    if (!GetShape(kTerrain, index))
        return -1;
    // A chooser that answers false ends the call before any recognition starts. Without a chooser
    // the index found above is used.
    if (Chooser() && !Chooser()(*this, index))
        return -1;
    const int n = CreateTisoPoly(index);
    // The caller's index is updated only on success; after -1 it still has its old value.
    if (n >= 0 && terrainIndex)
        *terrainIndex = index;
    return n;
}

int CConditionList::UndoTisoPoly(const CCase*)
{
    // The index is read first because the undo resets it to -1.
    const int index = m_undoTerrain;
    return UndoTisoPoly() ? index : -1;
}

bool CConditionList::UndoTisoPoly()
{
    auto* terrain = static_cast<CSpTopograph*>(GetShape(kTerrain, m_undoTerrain));
    if (!terrain)
        return false;
    // This goes one step back only: the saved polygons move into the terrain, and a second call
    // finds no terrain and returns false.
    terrain->SetPolyArray(m_undoHadPolys ? std::move(m_undoPolys) : nullptr);
    m_undoPolys.reset();
    m_undoTerrain = -1;
    return true;
}

void CConditionList::ConvertSiUnit(bool toSI, double coef)
{
    // Written this way round, the test also turns away a NaN, and it keeps the division below from
    // meeting zero.
    if (!(coef > 0))
        return;
    // With a coefficient of 10, conversion to SI multiplies by 10 and the way back by 0.1.
    const double f = toSI ? coef : 1.0 / coef;
    for (auto& a : m_shapes)
        for (int i = 0; i < a.GetSize(); ++i)
            a.GetAt(i)->ConvertSiUnit(f);
    for (int i = 0; i < m_props.GetSize(); ++i)
        m_props.GetAt(i)->ConvertSiUnit(f);
    for (int i = 0; i < m_cf.GetSize(); ++i)
        m_cf.GetAt(i)->ConvertSiUnit(f);
    for (auto& d : m_designated)
        d.ConvertSiUnit(f);
    // Blank values are skipped because scaling would alter the marker. The designated φ is an
    // angle and needs no conversion.
    for (double& c : m_designatedC)
        if (isvalids(c))
            c *= f;
}

void CConditionList::SetDesignatedCF(int set, double c, double phi)
{
    // Set 2 is the second pair; any other number means the first.
    const size_t i = set == 2 ? 1 : 0;
    m_designatedC[i] = c;
    m_designatedPhi[i] = phi;
}

bool CConditionList::IsDesignatedGiven(int set) const
{
    return isvalids(GetDesignatedC(set)) && isvalids(GetDesignatedPhi(set));
}

void CConditionList::SetNorimenProperty(int property)
{
    // 1 fixes the section as rising to the right and 2 as not. Any other value becomes 0 and
    // leaves the direction flag as it stands.
    m_nNorimen = (property == 1 || property == 2) ? property : 0;
    if (m_nNorimen != 0)
        m_rightUpper = m_nNorimen == 1 ? 1 : 0;
}

// The direction flag and the way it is given share one stored number: bit 0
// the flag, bits 1 and 2 the way (files with 0 or 1 give it automatically).
void CConditionList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 3);
        ar << m_siteName << m_lineName << m_caseText << m_remarks;
        // Flag 1 with way 1 is stored as 1 + 2 = 3, and flag 0 with way 2 as 4. Loading splits the
        // number with the same bits.
        ar << m_xMin << m_xMax << m_yMin << m_yMax << int32_t((m_rightUpper ? 1 : 0) | (m_nNorimen << 1))
           << int32_t(m_gridMode) << m_gridPitchX << m_gridPitchY << m_numPitchX << m_numPitchY;
        for (auto& a : m_shapes)
            a.Serialize(ar);
        ar << int32_t(m_props.GetSize());
        for (int i = 0; i < m_props.GetSize(); ++i)
            m_props.GetAt(i)->Serialize(ar);
        ar << int32_t(m_cf.GetSize());
        for (int i = 0; i < m_cf.GetSize(); ++i)
            m_cf.GetAt(i)->Serialize(ar);
        for (auto& d : m_designated)
            d.Serialize(ar);
        ar << int32_t(m_editKind);
        for (int e : m_editIndex)
            ar << int32_t(e);
        for (size_t i = 0; i < 2; ++i)
            ar << m_designatedC[i] << m_designatedPhi[i];
        return;
    }
    // Read into a fresh list and take it over only when the whole record was read.
    CConditionList t(false);
    const int layout = LoadLayout(ar, 3);
    int32_t rightUpper = 0, gridMode = 0;
    ar >> t.m_siteName >> t.m_lineName >> t.m_caseText >> t.m_remarks;
    ar >> t.m_xMin >> t.m_xMax >> t.m_yMin >> t.m_yMax >> rightUpper >> gridMode;
    if (layout >= 3)
        ar >> t.m_gridPitchX >> t.m_gridPitchY >> t.m_numPitchX >> t.m_numPitchY;
    else {
        // Older records keep one pitch of each kind for both axes.
        ar >> t.m_gridPitchX >> t.m_numPitchX;
        t.m_gridPitchY = t.m_gridPitchX;
        t.m_numPitchY = t.m_numPitchX;
    }
    t.m_rightUpper = rightUpper & 1;
    // Two bits can also hold 3, which is no known way and falls back to 0.
    t.m_nNorimen = (rightUpper >> 1) & 3;
    if (t.m_nNorimen > 2)
        t.m_nNorimen = 0;
    t.m_gridMode = gridMode;
    for (auto& a : t.m_shapes)
        a.Serialize(ar);
    int n = LoadCount(ar, 4);
    for (int i = 0; i < n; ++i)
        t.m_props.AddNew()->Serialize(ar);
    n = LoadCount(ar, 4);
    for (int i = 0; i < n; ++i)
        t.m_cf.AddNew()->Serialize(ar);
    for (auto& d : t.m_designated)
        d.Serialize(ar);
    int32_t kind = 0;
    ar >> kind;
    t.m_editKind = std::clamp<int>(kind, 0, kShapeKinds - 1);
    for (size_t k = 0; k < t.m_editIndex.size(); ++k) {
        int32_t e = -1;
        ar >> e;
        // The shapes have been read by now, so each index can be checked against its array. One
        // without a shape becomes -1.
        t.m_editIndex[k] = (e >= 0 && e < t.GetShapeSize(int(k))) ? e : -1;
    }
    // Records of layout 1 end before these pairs, so the defaults stay.
    if (layout >= 2)
        for (size_t i = 0; i < 2; ++i)
            ar >> t.m_designatedC[i] >> t.m_designatedPhi[i];
    m_siteName = t.m_siteName;
    m_lineName = t.m_lineName;
    m_caseText = t.m_caseText;
    m_remarks = t.m_remarks;
    m_xMin = t.m_xMin;
    m_xMax = t.m_xMax;
    m_yMin = t.m_yMin;
    m_yMax = t.m_yMax;
    m_rightUpper = t.m_rightUpper;
    m_nNorimen = t.m_nNorimen;
    m_gridMode = t.m_gridMode;
    m_gridPitchX = t.m_gridPitchX;
    m_gridPitchY = t.m_gridPitchY;
    m_numPitchX = t.m_numPitchX;
    m_numPitchY = t.m_numPitchY;
    m_shapes = std::move(t.m_shapes);
    m_props = std::move(t.m_props);
    m_cf = std::move(t.m_cf);
    m_designated = std::move(t.m_designated);
    m_designatedC = t.m_designatedC;
    m_designatedPhi = t.m_designatedPhi;
    m_editKind = t.m_editKind;
    m_editIndex = t.m_editIndex;
    // The saved polygons belonged to a terrain of the replaced list, so the undo ends here.
    m_undoTerrain = -1;
    m_undoPolys.reset();
}

} // namespace arn
