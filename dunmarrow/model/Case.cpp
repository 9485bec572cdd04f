// The stability case as data: record, copies, comparisons, what a dialog's
// close message makes stale and the check before a calculation.
#include "model/Case.h"

#include "framework/Archive.h"
#include "framework/Array.h"
#include "geometry/CommonFunc.h"
#include "geometry/PolyFunc.h"
#include "countermeasure/PrmMes.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/AppMessage.h"
#include "stability/ArcSet.h"

#include <cstdint>
#include <memory>

CCase::CCase() { Init(); }

CCase::~CCase() { ClearTempList(); }

void CCase::Init()
{
    m_bUse = 0;
    m_nMeasureIndex = 0;
    m_prmCase.Init();
    m_prmGrid.Init();
    m_prmLoad.Init();
    m_prmSection.Init();
    m_prmCalc.Init();
    for (int i = 0; i < 2; ++i) {
        m_spBlock[i].Init();
        m_prmArc[i].Init();
        m_prmResult[i].Init();
    }
    m_view.Init();
    m_measures.Init();
    m_anaIdSoil = m_anaIdFl = m_anaIdRl = -1;
}

void CCase::Store(CArchive& ar, int version) const
{
    ar << int32_t(m_bUse) << int32_t(m_nMeasureIndex);
    if (m_bUse == 0)
        return;
    m_prmCase.Store(ar, version);
    m_prmGrid.Store(ar, version);
    m_prmLoad.Store(ar, version);
    m_prmCalc.Store(ar, version);
    for (int i = 0; i < 2; ++i) {
        m_prmArc[i].Store(ar, version);
        m_prmResult[i].Store(ar, version);
    }
    m_prmSection.Store(ar, version);
    m_measures.Store(ar, version);
    if (version >= 61)
        ar << int32_t(m_anaIdSoil) << int32_t(m_anaIdFl) << int32_t(m_anaIdRl);
}

void CCase::ReadRecord(CArchive& ar, int version)
{
    int32_t use = 0, index = 0;
    ar >> use >> index;
    m_bUse = use;
    m_nMeasureIndex = index;
    if (use == 0)
        return;
    m_prmCase.Load(ar, version);
    m_prmGrid.Load(ar, version);
    m_prmLoad.Load(ar, version);
    m_prmCalc.Load(ar, version);
    for (int i = 0; i < 2; ++i) {
        m_prmArc[i].Load(ar, version);
        m_prmResult[i].Load(ar, version);
    }
    m_prmSection.Load(ar, version);
    m_measures.Load(ar, version);
    if (version >= 61) {
        int32_t soil = 0, fl = 0, rl = 0;
        ar >> soil >> fl >> rl;
        m_anaIdSoil = soil;
        m_anaIdFl = fl;
        m_anaIdRl = rl;
    }
}

void CCase::Load(CArchive& ar, int version)
{
    // The whole record goes into a scratch case first, so a damaged record
    // throws before anything of this case changes.
    auto read = std::make_unique<CCase>();
    read->ReadRecord(ar, version);
    LoadFrom(*read, version);
}

void CCase::LoadFrom(const CCase& read, int version)
{
    if (read.m_bUse == 0) {
        Init();
        return;
    }
    m_bUse = read.m_bUse;
    m_nMeasureIndex = read.m_nMeasureIndex;
    m_prmCase.Copy(&read.m_prmCase);
    m_prmGrid.Copy(&read.m_prmGrid);
    m_prmLoad.Copy(&read.m_prmLoad);
    m_prmCalc.Copy(&read.m_prmCalc);
    for (int i = 0; i < 2; ++i) {
        m_prmArc[i].Copy(&read.m_prmArc[i]);
        m_prmResult[i].Copy(&read.m_prmResult[i]);
    }
    m_prmSection.Copy(&read.m_prmSection);
    m_measures.Copy(&read.m_measures);
    m_anaIdSoil = read.m_anaIdSoil;
    m_anaIdFl = read.m_anaIdFl;
    m_anaIdRl = read.m_anaIdRl;
    AfterLoad(version);
}

void CCase::AfterLoad(int version)
{
    if (version < 101)
        FollowLowVersionsData(version);
    for (CPrmResult& r : m_prmResult) {
        r.keyShow.nShowPattern = 0;
        r.ResultShow(0);
        r.keyShow.nShowPattern = 0;
        r.CreateAllContour();
    }
    if (m_prmResult[1].meshResult[0].IsExistResult() || m_prmResult[1].meshResult[1].IsExistResult())
        m_measures.SetAnteiCalc();
}

void CCase::Copy(const CCase* other, bool rebuildContours)
{
    if (other == this)
        return;
    m_bUse = other->m_bUse;
    m_nMeasureIndex = other->m_nMeasureIndex;
    m_prmCase.Copy(&other->m_prmCase);
    m_prmGrid.Copy(&other->m_prmGrid);
    m_prmLoad.Copy(&other->m_prmLoad);
    m_prmCalc.Copy(&other->m_prmCalc);
    m_prmSection.Copy(&other->m_prmSection);
    m_measures.Copy(&other->m_measures);
    m_view.Copy(&other->m_view);
    for (int i = 0; i < 2; ++i) {
        m_prmArc[i].Copy(&other->m_prmArc[i]);
        CPrmResult& r = m_prmResult[i];
        r.Copy(&other->m_prmResult[i]);
        const int key = r.keyShow.nShowPattern;
        r.ResultShow(0);
        r.keyShow.nShowPattern = key;
        if (rebuildContours)
            r.CreateAllContour();
    }
    m_prmGrid.SetModify();
    m_prmCase.SetModify();
    m_anaIdSoil = other->m_anaIdSoil;
    m_anaIdFl = other->m_anaIdFl;
    m_anaIdRl = other->m_anaIdRl;
}

bool CCase::IsSame(const CCase* other) const
{
    for (int i = 0; i < 2; ++i)
        if (!m_prmArc[i].IsSame(&other->m_prmArc[i]) || !m_prmResult[i].IsSame(&other->m_prmResult[i]))
            return false;
    return m_prmCase.IsSame(&other->m_prmCase) && m_prmGrid.IsSame(&other->m_prmGrid)
        && m_prmLoad.IsSame(&other->m_prmLoad) && m_prmSection.IsSame(&other->m_prmSection)
        && m_prmCalc.IsSame(&other->m_prmCalc) && m_measures.IsSame(&other->m_measures)
        && m_anaIdSoil == other->m_anaIdSoil && m_anaIdFl == other->m_anaIdFl && m_anaIdRl == other->m_anaIdRl;
}

bool CCase::IsValid() const
{
    for (int i = 0; i < 2; ++i)
        if (!m_prmArc[i].IsValid() || !m_prmResult[i].IsValid())
            return false;
    return m_prmCase.IsValid() && m_prmGrid.IsValid() && m_prmLoad.IsValid() && m_prmSection.IsValid()
        && m_prmCalc.IsValid() && m_measures.IsValid();
}

bool CCase::IsModify() const
{
    for (int i = 0; i < 2; ++i)
        if (m_prmArc[i].IsModify() || m_prmResult[i].IsModify() || m_prmResult[i].keyShow.IsModify())
            return true;
    return m_prmCase.IsModify() || m_prmGrid.IsModify() || m_prmLoad.IsModify() || m_prmSection.IsModify()
        || m_prmCalc.IsModify() || m_measures.IsModify();
}

void CCase::ResetModify()
{
    m_prmCase.SetModify(false);
    m_prmGrid.SetModify(false);
    m_prmLoad.SetModify(false);
    m_prmSection.SetModify(false);
    m_prmCalc.SetModify(false);
    for (int i = 0; i < 2; ++i) {
        m_prmArc[i].SetModify(false);
        m_prmResult[i].SetModify(false);
        m_prmResult[i].keyShow.SetModify(false);
    }
    m_measures.SetModify(false);
}

void CCase::SetPrintFlag(const CReg* reg, int side, int number)
{
    m_pPrintReg = reg;
    m_printSide = side;
    m_printIndex = number - 1;
}

void CCase::RecalcParameters(UINT message, int side)
{
    CDanmenTikei& tikei = m_prmSection.danmenTikei;
    switch (message) {
    case WM_CLOSE_CASE_INFO:
    case WM_MENU_CASE_INFO:
        m_measures.ChangeMeasureType(m_prmCase.number);
        break;
    case WM_CLOSE_TERRAIN:
    case WM_MENU_TERRAIN:
    case WM_MENU_FL_AREA:
        tikei.flArea.CreateFlArea(tikei.blocks);
        ClearResult(-1);
        break;
    case WM_CLOSE_STRATUM_RECOG:
    case WM_MENU_STRATUM_RECOG:
    case WM_CLOSE_SOIL_COND:
    case WM_MENU_SOIL_COND:
        tikei.RefreshFlArea();
        ClearResult(-1);
        break;
    case WM_CLOSE_LOADS:
    case WM_MENU_LOADS:
        m_prmLoad.CreateLoad(&tikei);
        ClearResult(-1);
        break;
    case WM_APPLY_LOADS:
        m_prmLoad.CreateLoad(&tikei);
        break;
    case WM_CLOSE_CALC_COND:
    case WM_MENU_CALC_COND:
    case WM_MENU_FL_VALUES:
    case WM_MENU_RL_VALUES:
    case WM_MENU_CRACK:
        ClearResult(-1);
        break;
    case WM_CLOSE_ARC_RANGE:
    case WM_MENU_ARC_RANGE:
    case WM_CLOSE_PASS_LINES:
    case WM_MENU_PASS_LINES:
    case WM_CLOSE_NOTPASS_LINES:
    case WM_MENU_NOTPASS_LINES:
    case WM_CLOSE_ARC_AREA:
    case WM_MENU_ARC_AREA:
    case WM_MENU_POINT_ARRANGE:
        ClearResult(side);
        break;
    case WM_MENU_MEASURE_METHOD:
    case WM_MENU_MEASURE_DEPTH:
    case WM_MENU_SCP_SPEC:
    case WM_MENU_SCP_SPACING:
    case WM_MENU_SCP_RESULT:
    case WM_MENU_GD_SPEC:
    case WM_MENU_GD_RESULT:
    case WM_MENU_ARW_PLACE:
    case WM_MENU_ARW_SOIL:
    case WM_MENU_ARW_WEIGHT:
    case WM_MENU_ARW_BASE:
        if (const CPrmMeasure* m = m_measures.GetSelMeasure(); m && m->anteiCalc)
            ClearResult(1);
        break;
    default:
        break;
    }
}

void CCase::ClearResult(int phase)
{
    switch (phase) {
    case -1:
        m_prmResult[0].InitBeforeCalc();
        m_prmResult[1].InitBeforeCalc();
        m_measures.ClearAnteiCalc();
        break;
    case 0:
        m_prmResult[0].InitBeforeCalc();
        break;
    case 1:
        m_prmResult[1].InitBeforeCalc();
        m_measures.ClearAnteiCalc();
        break;
    default:
        break;
    }
}

bool CCase::ClearResultAnaID(int id)
{
    for (const auto& m : m_measures) {
        // A wall stands on no point, so that an id left in its anaID
        // names none.
        const CPrmMes* mes = m->GetMes();
        if (m->IsAtPoint() && mes && mes->haichiEnabled && mes->anaID == id) {
            ClearResult(1);
            return true;
        }
    }
    return false;
}

bool CCase::ClearResultAnaCheck(CPrmAnalyzeArray* points)
{
    for (const auto& m : m_measures) {
        const CPrmMes* mes = m->GetMes();
        if (m->IsAtPoint() && mes && mes->haichiEnabled
            && (points == nullptr || points->GetAtAnaID(mes->anaID) == nullptr)) {
            ClearResult(1);
            return true;
        }
    }
    return false;
}

bool CCase::IsExistFlArea() const
{
    for (const auto& b : m_prmSection.danmenTikei.flArea.areaBlocks)
        if (IsValidValue(b->stratumProp.fl) || IsValidValue(b->stratumProp.ru))
            return true;
    return false;
}

bool CCase::IsExistResult(int phase) const
{
    if (phase < 0)
        return IsExistResult(0) || IsExistResult(1);
    if (phase > 1)
        return false;
    const CPrmResult& r = m_prmResult[phase];
    return r.meshResult[0].IsExistResult() || r.meshResult[1].IsExistResult();
}

bool IsWaterLower(const CDPolyM& water, const CSpBlock& block)
{
    if (water.GetSize() == 0)
        return false;
    // The outline as a closed ring, whether or not the block repeats its
    // first vertex.
    CDPolyM outline;
    outline.Copy(&block);
    if (outline.GetSize() > 1 && !(outline.GetStartPoint() == outline.GetEndPoint()))
        outline.AddNew(outline.GetStartPoint(), 0);
    CDPolyM cross;
    CrossPointAry(&water, &outline, cross, 0);
    if (cross.GetSize() > 0)
        return true;
    CSpBlock probe;
    probe.Copy(&block);
    const CDPointM inner = probe.CalcInnerPoint();
    if (!inner.IsValid())
        return false;
    const double top = water.GetYmax(inner.x);
    if (!IsValidValue(top))
        return false;
    return !(inner.y - top > 1e-13);
}

namespace {

void AddNamed(CStringArray& messages, const CString& text, const CString& name)
{
    messages.Add(name.IsEmpty() ? text : text + CString(u"(") + name + CString(u")"));
}

} // namespace

bool CCase::IsAllValid(CStringArray& messages, int phase)
{
    const CDanmenTikei& tikei = m_prmSection.danmenTikei;
    const int kind = m_prmCalc.nDuMethod;
    if (tikei.blocks.GetSize() == 0) {
        messages.Add(CString(u"計算するには地層ブロックが必要です。"));
        messages.Add(CString(u"   (※) 「地層認識」がされていません。"));
    }
    for (const auto& b : tikei.blocks)
        if (!b->stratumProp.IsValid(0, 0, 0, kind)) {
            AddNamed(messages, CString(u"「土質条件」で未入力なところがあります。"), b->stratumProp.name);
            break;
        }
    if (!m_prmLoad.IsValid())
        messages.Add(CString(u"「荷重」で未入力なところがあります。"));
    if (CString missing; !m_prmCalc.IsValidCalcCondition(missing))
        messages.Add(CString(u"「安定計算の条件」で未入力なところがあります。") + missing);
    if (kind == 2) {
        for (const auto& b : tikei.blocks)
            if (!IsValidValue(b->stratumProp.rl) && b->stratumProp.nonLiquid == 0) {
                AddNamed(messages, CString(u"「RL値入力」で未入力なところがあります。"), b->stratumProp.name);
                break;
            }
    } else if (kind == 0 || kind == 1) {
        for (const auto& b : tikei.flArea.areaBlocks) {
            const double value = kind == 0 ? b->stratumProp.fl : b->stratumProp.ru;
            if (!IsValidValue(value) && IsWaterLower(tikei.water, *b)) {
                messages.Add(CString(kind == 0 ? u"「FL値入力」で未入力なところがあります。"
                                               : u"「ru値入力」で未入力なところがあります。"));
                break;
            }
        }
    }
    if (phase == 0 || phase == 1) {
        const CPrmArc& arc = m_prmArc[phase];
        static const char16_t* const sideName[2] = {u"(左側)", u"(右側)"};
        for (int s = 0; s < 2; ++s) {
            if (!arc.packArea[s].bUseSide)
                continue;
            if (!(s == 0 ? arc.IsValidUpper() : arc.IsValidLower()))
                messages.Add(CString(u"「円弧範囲」で未入力なところがあります。") + CString(sideName[s]));
            const CArcSet* chosen = arc.GetCurrentKindRange(s);
            if (chosen && chosen->HasZeroPitch())
                messages.Add(CString(u"「円弧範囲」のピッチが 0.0 です。") + CString(sideName[s]));
            else if (chosen && chosen->IsTooMany())
                messages.Add(CString(u"円弧の数が多すぎます: ") + FormatCountComma(chosen->CircleCount())
                    + CString(u" 個 (上限 ") + FormatCountComma(double(CArcSet::kMaxCircles)) + CString(u")")
                    + CString(sideName[s]));
        }
    }
    if (m_prmCalc.bCrack) {
        if (m_prmCalc.nCrackMethod == 1) {
            if (!IsValidValue(m_prmCalc.dZt))
                messages.Add(CString(u"「亀裂の設定」で未入力なところがあります。"));
        } else if (m_prmCalc.nCrackMethod == 0) {
            const CDPolyM& line = m_prmCalc.nCrackLine == 1 ? tikei.crack : tikei.water;
            if (line.GetSize() == 0)
                messages.Add(CString(u"「亀裂の設定」で深さラインが未入力です。"));
        }
    }
    if (phase == 1)
        m_measures.CheckMeasureRects(tikei.ground, tikei.blocks, &messages);
    return messages.GetSize() == 0;
}
