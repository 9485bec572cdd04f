// The slice tables of the Word slice summary, one per slip-line section:
// normal and seismic columns side by side, one state on its own, and the
// resisting forces at the planned safety factors for the required
// restraining force. Landscape pages of 28 lines repeat the head.
#include "report/PrnManager.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Helpers.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/SliceSection.h"
#include "word/WordSliceTable.h"

#include <vector>

namespace {

CString SliceInfoN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString SliceInfoR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
// Marks a cell that has no value to show, as distinct from a computed zero, which goes through
// FormatNum as a number.
const CString kSliceInfoDash(u"-");

} // namespace

// Fills the geometry cells that the slice tables share. It inserts nothing itself: the caller sets
// the number and force cells too and then calls Row on its table. The angle is held in radians and
// shown in degrees, so 0.5236 comes out as about 30.
void CPrnManager::WordSliceRowGeometry(const arn::CSlice& slice)
{
    WordSet(CString(u"ｈＬ"), SliceInfoR(slice.GetDepthLeft(), 19));
    WordSet(CString(u"ｈＲ"), SliceInfoR(slice.GetDepthRight(), 20));
    WordSet(CString(u"ｄ"), SliceInfoN(slice.GetWidth(), 5));
    WordSet(CString(u"α"), SliceInfoN(slice.m_d.alpha * 180 / 3.1415926536, 2));
    const double hw = slice.GetShowHwater(m_pCase);
    // Exactly -1.0 means there is no water depth to show. A depth of 0 is a real value and is
    // still printed as a number.
    WordSet(CString(u"ｈｗ"), hw == -1.0 ? kSliceInfoDash : SliceInfoN(hw, 18));
    WordSet(CString(u"ｌ"), SliceInfoR(slice.GetLength(), 22));
    WordSet(CString(u"Ｗ"), SliceInfoR(slice.GetWeight(), 32));
}

// Sets the subtotal cells that do not depend on the state. Width, length, weight and water force
// add up over a section, while end depths, slope angle and water depth do not, so those four get a
// dash. The caller fills the force cells afterwards and calls Subtotal.
void CPrnManager::WordSliceSubtotalGeometry(const CSliceSums& sums)
{
    WordSet(CString(u"Ｎｏ"), CString(u"小計"));
    for (const char16_t* f : {u"ｈＬ", u"ｈＲ", u"α", u"ｈｗ"})
        WordSet(CString(f), kSliceInfoDash);
    WordSet(CString(u"ｄ"), SliceInfoR(sums.b, 5));
    WordSet(CString(u"ｌ"), SliceInfoR(sums.l, 22));
    WordSet(CString(u"Ｗ"), SliceInfoR(sums.w, 32));
    WordSet(CString(u"Ｕ"), SliceInfoR(sums.u, 31));
}

// Adds at most one note under the subtotal. The crack test comes first, so a crack section never
// gets the crown thrust note, and an initial slide crack gets no note at all.
void CPrnManager::WordSliceNote(const CSliceSection& s, const CPrnStable& report, CWordSliceTable& table)
{
    if (s.crackSection) {
        if (s.IsInitialSlideCrack(report))
            return;
        table.Note(CString(m_nCalcMethod == 6 && m_nShinJanbuKind == 2 ? u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿１３"
                                                                       : u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿１２"));
    } else if (s.HasCrownThrust()) {
        // The thrust is set ahead of the note so that its field is filled when the note block goes
        // out.
        WordSet(CString(u"Ｑ"), SliceInfoR(s.Q, 26));
        table.Note(CString(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿１４"));
    }
}

// Picks the block name stem. With word kind 2 and a case whose U is not enabled, the NotU stem
// replaces whatever stem was passed, including the NotT one. In other cases, a null case among
// them, the caller's stem is kept.
CString CPrnManager::WordSliceInfoStem(const char16_t* stem) const
{
    return CString(m_nWordKind == 2 && m_pCase && !m_pCase->IsEnableU() ? u"ＶＰ＿ＳｌｉｃｅＩｎｆｏＮｏｔＵ＿" : stem);
}

// Writes one section with the normal and seismic states side by side. Rows are written and summed
// in one pass, then the section's thrusts are added, then the subtotal is set, with the initial
// slide crack overriding some of its cells. If there is no case or the section cannot be made,
// nothing is written.
void CPrnManager::WordSliceInfo(int segment, arn::CSliceList* given, const void* anchor)
{
    CPrnStable report;
    WordBindStable(report);
    CSliceSection s;
    if (!m_pCase || !s.Make(report, segment, given, anchor))
        return;
    const arn::CSliceList& list = *s.list;
    // The offset selects the table variant: methods 4 to 6 add 6 and a case with a quake mode adds
    // 3. Method 5 with quake gives 9, method 1 without gives 0.
    const int base = (m_nCalcMethod >= 4 && m_nCalcMethod <= 6 ? 6 : 0) + (m_pCase->GetQuake() != 0 ? 3 : 0);
    CWordSliceTable table(*this, WordSliceInfoStem(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿"), base);
    table.Head();
    std::vector<double> ru;
    // Without a calculation object ru stays empty, and the lookups below then give the invalid
    // value -9e32. An invalid safety factor is replaced by 1.0 so that it does not enter the
    // calculation.
    if (s.driver.GetCalc())
        s.driver.GetCalc()->GetRu(
            list.m_ws.slices.data(), list.m_ws.slices.size(), list.m_ctx, arn::isvalids(s.fsN) ? s.fsN : 1.0, ru);
    // The values belong to slice boundaries, so slice j has entry j on its left and j + 1 on its
    // right. With five slices and the upper side on the left, slice 4 reads entry 4 on its left
    // and shows 0 on its right. With the upper side on the right, it is the left end of slice 0
    // that shows 0.
    const auto ruText = [&](int j, bool right) {
        // The end where the mass enters the ground holds none.
        const auto at = [&ru](int k) { return k >= 0 && k < int(ru.size()) ? ru[size_t(k)] : -9e32; };
        double v;
        if (list.IsRightUpper())
            v = right ? at(j + 1) : (j == 0 ? 0.0 : at(j));
        else
            v = right ? (j == list.GetSize() - 1 ? 0.0 : at(j + 1)) : at(j);
        return SliceInfoR(v, 27);
    };
    const bool initial = s.IsInitialSlideCrack(report);
    arn::CArbitSTArray kept, out;
    CSliceSums sums;
    double ss = 0, ssq = 0, st = 0, stq = 0;
    // Both ends of the range are included. An index without a slice yields no row and adds nothing
    // to the sums.
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        // Fills out with the arbitrary forces on this slice. The same object serves every row, so
        // its totals are used only where the returned count is positive.
        const int count = s.BeginRow(report, *slice, j, out, CSliceSection::kArbitBoth);
        // The next row overwrites out, and the crack subtotal after the loop still needs these
        // forces.
        if (initial)
            kept.Copy(out);
        WordSet(CString(u"Ｎｏ"),
            s.IsSubSlice(j) ? CString(u" 〃") : FormatInt(s.SliceNumber(j), int(0x80000000), CString()));
        WordSliceRowGeometry(*slice);
        const arn::SliceForce& fn = slice->m_normal;
        const arn::SliceForce& fq = slice->m_seismic;
        const double nq = fq.N - fq.Ne;
        if (initial) {
            // The crack block shows its forces once, in the subtotal.
            for (const char16_t* f : {u"ＮＮ", u"Ｕ", u"ＳＮ", u"ＴＮ", u"ｎαＮ", u"ＮＱ", u"ＳＱ", u"ＴＱ", u"ｎαＱ"})
                WordSet(CString(f), kSliceInfoDash);
        } else {
            // Arbitrary forces raise the resistance and lower the driving force. With S = 100, T =
            // 80, rN = 20 and tN = 5, the row shows 120 and 75. The seismic T also takes in Te
            // before its deduction.
            const double S = fn.S + (count > 0 ? out.rN : 0.0);
            const double Sq = fq.S + (count > 0 ? out.rQ : 0.0);
            const double T = fn.T - (count > 0 ? out.tN : 0.0);
            const double Tq = fq.T + fq.Te - (count > 0 ? out.tQ : 0.0);
            WordSet(CString(u"ＮＮ"), SliceInfoR(fn.N, 24));
            WordSet(CString(u"Ｕ"), SliceInfoR(fn.U, 31));
            WordSet(CString(u"ＳＮ"), SliceInfoR(S, 28));
            WordSet(CString(u"ＴＮ"), SliceInfoR(T, 29));
            WordSet(CString(u"ｎαＮ"), SliceInfoR(fn.na, 23));
            WordSet(CString(u"ＮＱ"), SliceInfoR(nq, 24));
            WordSet(CString(u"ＳＱ"), SliceInfoR(Sq, 28));
            WordSet(CString(u"ＴＱ"), SliceInfoR(Tq, 29));
            WordSet(CString(u"ｎαＱ"), SliceInfoR(fq.na, 23));
            ss += S;
            ssq += Sq;
            st += T;
            stq += Tq;
        }
        WordSet(CString(u"ＲｕＬ"), s.crackSection ? kSliceInfoDash : ruText(j, false));
        WordSet(CString(u"ＲｕＲ"), s.crackSection ? kSliceInfoDash : ruText(j, true));
        // Runs for the crack block as well. Its rows show dashes for N and U, yet both still reach
        // the subtotal through these sums.
        sums.Add(*slice, fn.N, nq, fn.U);
        table.Row();
    }
    // These thrusts act once on the section, so they are added after the loop and appear in no
    // row. With Q = 10, Ea = 5 and dEa = 2, the normal sum grows by 15 and the seismic sum by 17.
    // Testing the crack first keeps Q from being added twice.
    if (s.crackSection) {
        st += s.Q + s.Ea;
        stq += s.Q + s.Ea + s.dEa;
    } else if (s.HasCrownThrust()) {
        st += s.Q;
        stq += s.Q;
    }
    WordSliceSubtotalGeometry(sums);
    WordSet(CString(u"ＮＮ"), SliceInfoR(sums.n, 24));
    WordSet(CString(u"ＮＱ"), SliceInfoR(sums.nq, 24));
    WordSet(CString(u"ＳＮ"), SliceInfoR(ss, 28));
    WordSet(CString(u"ＳＱ"), SliceInfoR(ssq, 28));
    WordSet(CString(u"ＴＮ"), SliceInfoR(st, 29));
    WordSet(CString(u"ＴＱ"), SliceInfoR(stq, 29));
    for (const char16_t* f : {u"ｎαＮ", u"ｎαＱ", u"ＲｕＬ", u"ＲｕＲ"})
        WordSet(CString(f), kSliceInfoDash);
    // The loop summed no S or T for an initial slide crack, so the first slice's forces, with the
    // kept arbitrary forces, replace the values just set. This has to happen before Subtotal
    // writes the line.
    if (const arn::CSlice* s0 = list.GetSlicePtr(s.first); s0 && initial) {
        // An invalid thrust counts as zero here, otherwise the -9e32 marker would swamp T.
        const double Q = arn::isvalids(s.Q) ? s.Q : 0.0;
        WordSet(CString(u"ＳＮ"), SliceInfoR(s0->m_normal.S + kept.rN, 28));
        WordSet(CString(u"ＴＮ"), SliceInfoR(s0->m_normal.T + Q - kept.tN, 29));
        WordSet(CString(u"ｎαＮ"), SliceInfoR(s0->m_normal.na, 23));
        WordSet(CString(u"ＳＱ"), SliceInfoR(s0->m_seismic.S + kept.rQ, 28));
        WordSet(CString(u"ＴＱ"), SliceInfoR(s0->m_seismic.T + s0->m_seismic.Te + Q - kept.tQ, 29));
        WordSet(CString(u"ｎαＱ"), SliceInfoR(s0->m_seismic.na, 23));
    }
    // The rows of a crack section showed dashes here. The block's values are read once, at the
    // slice that starts it.
    if (s.crackSection) {
        WordSet(CString(u"ＲｕＬ"), ruText(s.c0, false));
        WordSet(CString(u"ＲｕＲ"), ruText(s.c0, true));
    }
    table.Subtotal();
    WordSliceNote(s, report, table);
}

// Writes one section for a single state. The seismic flag selects the forces, the arbitrary forces
// and the safety factor, but the results go into the same N-suffixed cells in either state. The
// table variant therefore depends on the method alone, without the quake offset.
void CPrnManager::WordSliceInfoMain(int segment, bool seismic, arn::CSliceList* given)
{
    CPrnStable report;
    WordBindStable(report);
    CSliceSection s;
    if (!m_pCase || !s.Make(report, segment, given))
        return;
    arn::CSliceList& list = *s.list;
    CWordSliceTable table(
        *this, WordSliceInfoStem(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏ＿"), m_nCalcMethod >= 4 && m_nCalcMethod <= 6 ? 6 : 0);
    table.Head();
    // The effective resistance of the table's own state, at that state's
    // safety factor.
    std::vector<arn::CDPoint> ru;
    const double fs = seismic ? s.fsQ : s.fsN;
    s.driver.GetFullRu(list, seismic ? 1 : 0, arn::isvalids(fs) ? fs : 1.0, ru);
    // Reads the value at a boundary from the point's y. An index outside the list gives the
    // invalid value, so an empty result needs no separate test.
    const auto ruAt = [&ru](int k) { return SliceInfoR(k >= 0 && k < int(ru.size()) ? ru[size_t(k)].y : -9e32, 27); };
    const bool initial = s.IsInitialSlideCrack(report);
    arn::CArbitSTArray out;
    CSliceSums sums;
    double ss = 0, st = 0;
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        // Asks for this state's arbitrary forces only, which is why the matching pair, rQ and tQ
        // or rN and tN, is read below.
        const int count
            = s.BeginRow(report, *slice, j, out, seismic ? CSliceSection::kArbitSeismic : CSliceSection::kArbitNormal);
        WordSet(CString(u"Ｎｏ"),
            s.IsSubSlice(j) ? CString(u"〃") : FormatInt(s.SliceNumber(j), int(0x80000000), CString()));
        WordSliceRowGeometry(*slice);
        const arn::SliceForce& f = slice->Force(seismic);
        // Seismic N is shown without its Ne part: 120 with an Ne of 20 gives 100. The normal
        // state's N is taken as it is.
        const double n = seismic ? f.N - f.Ne : f.N;
        if (initial) {
            for (const char16_t* field :
                {u"ＮＮ", u"Ｕ", u"ＳＮ", u"ＴＮ", u"ｎαＮ", u"ＮＱ", u"ＳＱ", u"ＴＱ", u"ｎαＱ"})
                WordSet(CString(field), kSliceInfoDash);
        } else {
            const double S = f.S + (count > 0 ? (seismic ? out.rQ : out.rN) : 0.0);
            const double T = f.T + (seismic ? f.Te : 0.0) - (count > 0 ? (seismic ? out.tQ : out.tN) : 0.0);
            WordSet(CString(u"ＮＮ"), SliceInfoR(n, 24));
            WordSet(CString(u"Ｕ"), SliceInfoR(f.U, 31));
            WordSet(CString(u"ＳＮ"), SliceInfoR(S, 28));
            WordSet(CString(u"ＴＮ"), SliceInfoR(T, 29));
            WordSet(CString(u"ｎαＮ"), SliceInfoR(f.na, 23));
            ss += S;
            st += T;
        }
        WordSet(CString(u"ＲｕＬ"), s.crackSection ? kSliceInfoDash : ruAt(j));
        WordSet(CString(u"ＲｕＲ"), s.crackSection ? kSliceInfoDash : ruAt(j + 1));
        sums.Add(*slice, n, 0, f.U);
        table.Row();
    }
    // The earthquake increment dEa belongs to the seismic state only. Q and Ea enter in both.
    if (s.crackSection)
        st += s.Q + s.Ea + (seismic ? s.dEa : 0.0);
    else if (s.HasCrownThrust())
        st += s.Q;
    WordSliceSubtotalGeometry(sums);
    WordSet(CString(u"ＮＮ"), SliceInfoR(sums.n, 24));
    WordSet(CString(u"ＮＱ"), SliceInfoR(0.0, 24));
    WordSet(CString(u"ＳＮ"), SliceInfoR(ss, 28));
    WordSet(CString(u"ＴＮ"), SliceInfoR(st, 29));
    WordSet(CString(u"ｎαＮ"), kSliceInfoDash);
    WordSet(CString(u"ｎαＱ"), kSliceInfoDash);
    if (const arn::CSlice* s0 = list.GetSlicePtr(s.first); s0 && initial) {
        const arn::SliceForce& f = s0->Force(seismic);
        WordSet(CString(u"ＳＮ"), SliceInfoR(f.S, 28));
        WordSet(CString(u"ＴＮ"), SliceInfoR(f.T + (seismic ? f.Te : 0.0) + (arn::isvalids(s.Q) ? s.Q : 0.0), 29));
        WordSet(CString(u"ｎαＮ"), SliceInfoR(f.na, 23));
    }
    WordSet(CString(u"ＲｕＬ"), s.crackSection ? ruAt(s.c0) : kSliceInfoDash);
    WordSet(CString(u"ＲｕＲ"), s.crackSection ? ruAt(s.c0 + 1) : kSliceInfoDash);
    table.Subtotal();
    WordSliceNote(s, report, table);
}

// Writes the resisting forces at the planned safety factors. Geometry, N and U come from the
// section's own list, S and its companion cell from listN and listQ, while T and Ru are dashes
// throughout. Either extra list may be null, and its state then shows dashes.
void CPrnManager::WordSliceInfoNotT(int segment, arn::CSliceList* given, arn::CSliceList* listN, arn::CSliceList* listQ)
{
    CPrnStable report;
    WordBindStable(report);
    CSliceSection s;
    if (!m_pCase || !s.Make(report, segment, given))
        return;
    const arn::CSliceList& list = *s.list;
    const int base = (m_nCalcMethod >= 4 && m_nCalcMethod <= 6 ? 6 : 0) + (m_pCase->GetQuake() != 0 ? 3 : 0);
    CWordSliceTable table(*this, WordSliceInfoStem(u"ＶＰ＿ＳｌｉｃｅＩｎｆｏＮｏｔＴ＿"), base);
    table.Head();
    const bool initial = s.IsInitialSlideCrack(report);
    // Entry 0 is the planned factor of the normal state, entry 1 that of the seismic state.
    const bool plannedN = arn::isvalids(m_pCase->m_PFs[0]);
    const bool plannedQ = arn::isvalids(m_pCase->m_PFs[1]);
    arn::CArbitSTArray kept, out;
    CSliceSums sums;
    double ss = 0, ssq = 0;
    // S at the planned safety factor with the slice's arbitrary forces, or
    // a dash that blanks the state's sum for good.
    const auto planned = [this](const char16_t* sField, const char16_t* naField, const arn::CSlice* sp, bool seismic,
                             double add, double& sum) {
        const arn::SliceForce* f = sp ? &sp->Force(seismic) : nullptr;
        if (!f || !arn::isvalids(f->S)) {
            WordSet(CString(sField), kSliceInfoDash);
            WordSet(CString(naField), kSliceInfoDash);
            sum = -9e32;
            return;
        }
        WordSet(CString(sField), SliceInfoR(f->S + add, 28));
        WordSet(CString(naField), SliceInfoR(f->na, 23));
        // Once a slice has no valid S, the sum stays invalid. Slices with 50, none and 70 give a
        // dash in the subtotal, not 120, since a partial total would pass for the whole section.
        if (arn::isvalids(sum))
            sum += f->S + add;
    };
    for (int j = s.first; j <= s.last; ++j) {
        const arn::CSlice* slice = list.GetSlicePtr(j);
        if (!slice)
            continue;
        // The slices are matched by index alone, so listN and listQ must be divided in the same
        // way as the section's list.
        arn::CSlice* sN = listN ? listN->GetSlicePtr(j) : nullptr;
        arn::CSlice* sQ = listQ ? listQ->GetSlicePtr(j) : nullptr;
        // A state without a planned safety factor has no such S.
        if (sN && !plannedN)
            sN->m_normal.S = sN->m_normal.na = -9e32;
        // This writes into the caller's list, which keeps the invalid values after the return. It
        // has to come before planned reads S in the same pass.
        if (sQ && !plannedQ)
            sQ->m_seismic.S = sQ->m_seismic.na = -9e32;
        const int count = s.BeginRow(report, *slice, j, out, CSliceSection::kArbitBoth);
        if (initial)
            kept.Copy(out);
        WordSet(CString(u"Ｎｏ"),
            s.IsSubSlice(j) ? CString(u" 〃") : FormatInt(s.SliceNumber(j), int(0x80000000), CString()));
        WordSliceRowGeometry(*slice);
        const double nq = slice->m_seismic.N - slice->m_seismic.Ne;
        WordSet(CString(u"ＴＮ"), kSliceInfoDash);
        WordSet(CString(u"ＴＱ"), kSliceInfoDash);
        if (initial) {
            for (const char16_t* f : {u"ＮＮ", u"Ｕ", u"ＳＮ", u"ｎαＮ", u"ＮＱ", u"ＳＱ", u"ｎαＱ"})
                WordSet(CString(f), kSliceInfoDash);
        } else {
            WordSet(CString(u"ＮＮ"), SliceInfoR(slice->m_normal.N, 24));
            WordSet(CString(u"Ｕ"), SliceInfoR(slice->m_normal.U, 31));
            planned(u"ＳＮ", u"ｎαＮ", sN, false, count > 0 ? out.rN : 0.0, ss);
            WordSet(CString(u"ＮＱ"), SliceInfoR(nq, 24));
            planned(u"ＳＱ", u"ｎαＱ", sQ, true, count > 0 ? out.rQ : 0.0, ssq);
        }
        WordSet(CString(u"ＲｕＬ"), kSliceInfoDash);
        WordSet(CString(u"ＲｕＲ"), kSliceInfoDash);
        sums.Add(*slice, slice->m_normal.N, nq, slice->m_normal.U);
        table.Row();
    }
    WordSliceSubtotalGeometry(sums);
    WordSet(CString(u"ＮＮ"), SliceInfoR(sums.n, 24));
    WordSet(CString(u"ＮＱ"), SliceInfoR(sums.nq, 24));
    WordSet(CString(u"ＳＮ"), arn::isvalids(ss) ? SliceInfoR(ss, 28) : kSliceInfoDash);
    WordSet(CString(u"ＳＱ"), arn::isvalids(ssq) ? SliceInfoR(ssq, 28) : kSliceInfoDash);
    for (const char16_t* f : {u"ＴＮ", u"ＴＱ", u"ｎαＮ", u"ｎαＱ", u"ＲｕＬ", u"ＲｕＲ"})
        WordSet(CString(f), kSliceInfoDash);
    // The rows of an initial slide crack never call planned, so ss and ssq are still zero. All
    // four cells are set again here, to a value or a dash, so that those zeros do not appear as
    // results.
    if (initial) {
        const arn::CSlice* sN0 = listN ? listN->GetSlicePtr(s.first) : nullptr;
        const arn::CSlice* sQ0 = listQ ? listQ->GetSlicePtr(s.first) : nullptr;
        const bool n0 = sN0 && arn::isvalids(sN0->m_normal.S);
        const bool q0 = sQ0 && arn::isvalids(sQ0->m_seismic.S);
        WordSet(CString(u"ＳＮ"), n0 ? SliceInfoR(sN0->m_normal.S + kept.rN, 28) : kSliceInfoDash);
        WordSet(CString(u"ｎαＮ"), n0 ? SliceInfoR(sN0->m_normal.na, 23) : kSliceInfoDash);
        WordSet(CString(u"ＳＱ"), q0 ? SliceInfoR(sQ0->m_seismic.S + kept.rQ, 28) : kSliceInfoDash);
        WordSet(CString(u"ｎαＱ"), q0 ? SliceInfoR(sQ0->m_seismic.na, 23) : kSliceInfoDash);
    }
    table.Subtotal();
}
