/*
 * Manages the case list as a whole and reads and writes the separate block of mixing parameters.
 * Load always begins from a fresh case, and LoadMixing then fills the first case, so it has to run
 * after Load and after the rest of the project body. Comparison, validity and change checks walk
 * through the cases and stop at the first one that decides the answer.
 */
#include "model/CoreMeasure.h"

#include "framework/Archive.h"

#include <cstring>

namespace {

// The tag of the mixing block and the block's layout.
constexpr char kMixingTag[] = "VELKO_MIXING_PARAMETERS";
// The closing zero of the literal is not written: sizeof gives 24, the tag in the file has 23
// bytes.
constexpr int kMixingTagSize = int(sizeof kMixingTag) - 1;
constexpr int32_t kMixingLayout = 1;

} // namespace

void CCoreMeasure::Init()
{
    m_CaseArray.CreateCase();
    ResetModify();
    m_CaseArray.SetActiveID(0);
    if (CCase* active = m_CaseArray.GetActiveCase())
        active->m_bUse = 1;
}

void CCoreMeasure::Load(CArchive& ar, int version, int /*type*/)
{
    Init();
    if (version >= 52)
        m_CaseArray.Load(ar, version);
}

void CCoreMeasure::StoreMixing(CArchive& ar, int version) const
{
    ar.Write(kMixingTag, UINT(kMixingTagSize));
    ar << kMixingLayout;
    // The case list stores its first case only, and nothing of a case out
    // of use.
    const CCase* stored = m_CaseArray.GetSize() > 0 ? m_CaseArray.GetAt(0) : nullptr;
    // LoadMixing hands whatever follows the layout number to the first case, so a zero is written
    // even when there is nothing to store.
    if (stored && stored->m_bUse != 0)
        stored->m_measures.StoreMixing(ar, version);
    else
        ar << int32_t(0);
}

void CCoreMeasure::LoadMixing(CArchive& ar, int version)
{
    char tag[kMixingTagSize];
    const UINT got = ar.Read(tag, UINT(kMixingTagSize));
    // Only the bytes received are compared: none, or different ones, mean there is no block, while
    // 10 matching bytes go on to the length check. The bytes read are not put back, so nothing
    // else may follow here.
    if (got == 0 || std::memcmp(tag, kMixingTag, got) != 0)
        return;
    // The start of the tag alone is a file cut short.
    if (got != UINT(kMixingTagSize))
        throw CArchiveException(CArchiveException::endOfFile);
    int32_t layout = 0;
    ar >> layout;
    if (layout != kMixingLayout)
        throw CArchiveException(CArchiveException::badSchema);
    if (m_CaseArray.GetSize() == 0)
        throw CArchiveException(CArchiveException::badIndex);
    m_CaseArray.GetAt(0)->m_measures.LoadMixing(ar, version);
}

// Cases are compared by position, so the same cases in another order count as different.
bool CCoreMeasure::IsSame(const CCoreMeasure* other) const
{
    // Lists of different length differ.
    if (m_CaseArray.GetSize() != other->m_CaseArray.GetSize())
        return false;
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (!m_CaseArray.GetAt(i)->IsSame(other->m_CaseArray.GetAt(i)))
            return false;
    return true;
}

bool CCoreMeasure::IsValid() const
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (!m_CaseArray.GetAt(i)->IsValid())
            return false;
    return true;
}

bool CCoreMeasure::IsModify() const
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        if (m_CaseArray.GetAt(i)->IsModify())
            return true;
    return false;
}

void CCoreMeasure::ResetModify()
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        m_CaseArray.GetAt(i)->ResetModify();
}

void CCoreMeasure::Draw(CPrmAnalyzeArray* points)
{
    CCase* active = m_CaseArray.GetActiveCase();
    if (active == nullptr)
        return;
    // The section takes over the calculation's current method before each drawing, so the values
    // shown follow a changed choice.
    active->m_prmSection.flValueKind = active->m_prmCalc.nDuMethod;
    active->Draw(&m_CaseArray.m_drawSet, points);
}

// Loading a project older than version 52 uses this to give the cases the water weight of the
// earthquake conditions.
void CCoreMeasure::SetWaterGamma(double gamma)
{
    for (int i = 0; i < m_CaseArray.GetSize(); ++i)
        m_CaseArray.GetAt(i)->m_prmCalc.dGammaW = gamma;
}
