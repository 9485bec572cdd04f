// CSaftyDanmen record (layout 2): int32 layout, int32 n, n x (case name,
// int32 formula, int32 C-φ number, comment), int32 remarks flag, four
// remark texts, int32 pattern, four x (int32 move flag, double x, double y).
#include "outside/arncalc/SaftyDanmen.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Record.h"

#include <algorithm>

namespace arn {

namespace {

// Keeps the sheet's flow of cases and moves the whole sheet to and from the archive. SetSize makes
// the entries, SetCaseParam then fills them from cases, and Serialize writes everything but the
// case pointers. Loading builds a separate sheet and moves it in at the end, so a record that
// throws midway leaves the present one untouched.
constexpr int kSaftyDanmenTextLimit = 4096;
// A flow longer than this is no sheet anyone drew.
constexpr int kSaftyDanmenMaxFlow = 1000;

} // namespace

// A negative size gives an empty flow and 5000 gives 1000, the same limit Serialize accepts on
// loading, so a stored flow can be read back.
void CSaftyDanmen::SetSize(int n) { m_flow.resize(size_t(std::clamp(n, 0, kSaftyDanmenMaxFlow))); }

CSaftyDanmenFlow* CSaftyDanmen::GetAt(int i) { return (i >= 0 && i < GetSize()) ? &m_flow[size_t(i)] : nullptr; }

const CSaftyDanmenFlow* CSaftyDanmen::GetAt(int i) const
{
    return (i >= 0 && i < GetSize()) ? &m_flow[size_t(i)] : nullptr;
}

void CSaftyDanmen::SetCaseParam(int i, const CCase* c, const CConditionList*)
{
    CSaftyDanmenFlow* e = GetAt(i);
    if (!e || !c)
        return;
    e->m_strCaseName = c->GetCaseName();
    e->m_nCalcType = c->m_nCalcType;
    e->m_nCFID = c->GetCFID();
    // The pointer is borrowed, not owned: the case must outlive its use here. It is null after
    // loading until this method sets it again.
    e->m_pCase = c;
}

bool CSaftyDanmen::IsCFai() const
{
    // Numbers start at 1 for this test; 0 and the default -1 do not count.
    return std::any_of(m_flow.begin(), m_flow.end(), [](const CSaftyDanmenFlow& e) { return e.m_nCFID >= 1; });
}

void CSaftyDanmen::RemoveAll()
{
    m_flow.clear();
    m_bBikou = 0;
    m_strBikou = {};
    m_cadPos = {};
}

void CSaftyDanmen::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order and the int32 widths written here are the format itself; the loading branch
        // below must follow them step by step.
        StoreLayout(ar, 2);
        ar << int32_t(GetSize());
        for (const CSaftyDanmenFlow& e : m_flow)
            ar << e.m_strCaseName << int32_t(e.m_nCalcType) << int32_t(e.m_nCFID) << e.m_strComment;
        ar << int32_t(m_bBikou);
        for (const CString& s : m_strBikou)
            ar << s;
        ar << int32_t(m_cadPos.m_nPattern);
        for (int b = 0; b < CSaftyDanmenCadPos::kBlocks; ++b)
            ar << int32_t(m_cadPos.m_bMove[size_t(b)]) << m_cadPos.m_x[size_t(b)] << m_cadPos.m_y[size_t(b)];
        return;
    }
    const int layout = LoadLayout(ar, 2);
    CSaftyDanmen read;
    if (layout == 1) {
        // The old sheet kept a list of cases it never filled.
        const int n = LoadCount(ar, 8);
        // The cases are read only to carry the archive past them to whatever follows the sheet;
        // their contents are dropped.
        for (int i = 0; i < n; ++i) {
            CCase skipped;
            skipped.Serialize(ar);
        }
        *this = std::move(read);
        return;
    }
    const int n = LoadCount(ar, 16);
    // Checked before the resize, so a count above the limit allocates no entries.
    if (n > kSaftyDanmenMaxFlow)
        throw CArchiveException(CArchiveException::badIndex);
    read.m_flow.resize(size_t(n));
    for (CSaftyDanmenFlow& e : read.m_flow) {
        int32_t kind = 0;
        int32_t cf = 0;
        LoadBoundedString(ar, e.m_strCaseName, kSaftyDanmenTextLimit);
        ar >> kind >> cf;
        LoadBoundedString(ar, e.m_strComment, kSaftyDanmenTextLimit);
        e.m_nCalcType = kind;
        e.m_nCFID = cf;
    }
    int32_t flag = 0;
    ar >> flag;
    read.m_bBikou = flag != 0 ? 1 : 0;
    for (CString& s : read.m_strBikou)
        LoadBoundedString(ar, s, kSaftyDanmenTextLimit);
    int32_t pattern = 0;
    ar >> pattern;
    // A pattern outside the known ones is pulled to the nearest: 7 becomes 3, -1 becomes 0.
    read.m_cadPos.m_nPattern = std::clamp(int(pattern), 0, 3);
    for (int b = 0; b < CSaftyDanmenCadPos::kBlocks; ++b) {
        int32_t move = 0;
        ar >> move >> read.m_cadPos.m_x[size_t(b)] >> read.m_cadPos.m_y[size_t(b)];
        read.m_cadPos.m_bMove[size_t(b)] = move != 0 ? 1 : 0;
    }
    *this = std::move(read);
}

} // namespace arn
