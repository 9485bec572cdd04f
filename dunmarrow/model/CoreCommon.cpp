/*
 * Holds the job site, map and earthquake conditions together as one unit and passes initialising,
 * storing, copying and comparing on to them. IsCalcCommon and GetError put the same questions,
 * chosen by q.type: the first answers yes or no, the second collects a line of text for each item
 * found missing. The two switches must therefore change together, so that the text is empty
 * exactly when the calculation is allowed.
 */
#include "model/CoreCommon.h"

#include "geometry/CommonFunc.h"
#include "map/GeoMapImage.h"

namespace {

bool IsBlank(double v) { return !IsValidValue(v); }

// The regional coefficient of the older standards is given by the user but missing.
bool MissingArea(const CPrmQuake& q) { return q.bInpArea != 0 && IsBlank(q.areaValue); }

// One of the three coefficients of the newer standards is given by the user but missing.
bool MissingAreaH24(const CPrmQuake& q) { return q.bInpAreaH24 != 0 && !q.typeAreaH24.IsValid(); }

// One of the first two coefficients of ground types I to III is missing
// (water-supply standard).
bool MissingGroundCoefficient(const CPrmQuake& q)
{
    for (const tagTYPEGROUND& g : q.typeGround)
        if (IsBlank(g.dValue[0]) || IsBlank(g.dValue[1]))
            return true;
    return false;
}

} // namespace

void CCoreCommon::Init()
{
    m_PrmJobsite.Init();
    m_PrmMap.Init();
    m_PrmQuake.Init();
    SetPrmPtr();
}

void CCoreCommon::Store(CArchive& ar, int version) const
{
    // Load reads the three blocks back in this order; the sequence is part of the file format, so
    // a change on one side makes stored projects unreadable.
    m_PrmJobsite.Store(ar, version);
    m_PrmMap.Store(ar, version);
    m_PrmQuake.Store(ar, version);
}

void CCoreCommon::Load(CArchive& ar, int version)
{
    m_PrmJobsite.Load(ar, version);
    m_PrmMap.Load(ar, version);
    m_PrmQuake.Load(ar, version);
}

// Only the values are taken over; the m_pPrm shortcuts go on pointing at this object's own
// members, not at those of other.
void CCoreCommon::Copy(const CCoreCommon* other)
{
    m_PrmJobsite.Copy(other->m_PrmJobsite);
    m_PrmMap.Copy(&other->m_PrmMap);
    m_PrmQuake.Copy(other->m_PrmQuake);
}

bool CCoreCommon::IsSame(const CCoreCommon* other) const
{
    return m_PrmJobsite.IsSame(other->m_PrmJobsite) && m_PrmMap.IsSame(&other->m_PrmMap)
        && m_PrmQuake.IsSame(other->m_PrmQuake);
}

bool CCoreCommon::IsModify() const { return m_PrmJobsite.IsModify() || m_PrmMap.m_bModify || m_PrmQuake.IsModify(); }

void CCoreCommon::SetPrmPtr()
{
    m_pPrmJobsite = &m_PrmJobsite;
    m_pPrmMap = &m_PrmMap;
    m_pPrmQuake = &m_PrmQuake;
}

void CCoreCommon::AddGrid(COLORREF color)
{
    CGeoMapImage* layer = m_PrmMap.AddNew();
    layer->m_nType = CGeoMapImage::typeGrid;
    layer->m_crColor = color;
}

bool CCoreCommon::IsCalcCommon() const
{
    const CPrmQuake& q = m_PrmQuake;
    // The unit weight of water is asked for first because a blank one blocks the calculation
    // whatever the standard.
    if (IsBlank(q.gmw))
        return false;
    switch (q.type) {
    case 0:
    case 1:
        return !MissingArea(q);
    case 2:
        return !MissingArea(q) && !MissingGroundCoefficient(q);
    case 3:
    case 9:
        return !IsBlank(q.M);
    case 5:
    case 6:
    case 7:
    case 8:
        return !MissingAreaH24(q);
    // Any other type, such as 4, needs nothing beyond gmw.
    default:
        return true;
    }
}

CString CCoreCommon::GetError() const
{
    const CPrmQuake& q = m_PrmQuake;
    const CString areaLine = u"\n・ 地域別補正係数が指定されていません。";
    CString text;
    if (IsBlank(q.gmw))
        text += u"\n・ 水の単位体積重量 γw が入力されていません。";
    switch (q.type) {
    case 0:
    case 1:
    case 2:
        if (MissingArea(q))
            text += areaLine;
        // Type 2 can report both items: with gmw blank as well, the text holds three lines and
        // then the hint.
        if (q.type == 2 && MissingGroundCoefficient(q))
            text += u"\n・ 設計水平震度の標準値が入力されていません。";
        break;
    case 3:
    case 9:
        if (IsBlank(q.M))
            text += u"\n・ マグニチュードが入力されていません。";
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        if (MissingAreaH24(q))
            text += areaLine;
        break;
    default:
        break;
    }
    // The hint follows only when some item is missing, so an empty result keeps its meaning.
    if (!text.IsEmpty())
        text += u"\n\n[1: 共通設定] に戻って値を設定してください。";
    return text;
}
