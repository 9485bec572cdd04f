// The slice table of the residential-land formulas in the Word slice
// summary, one state of one slip-line section: the slices' geometry and
// forces, the seismic force, the normal force on the sliding side and the
// loads there, with the section's subtotal. The numbers are those of the
// summary's segment tables: the case's slices about the active result's
// centre with the residential-land data's Kh.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "report/stable/SliceSection.h"
#include "word/WordSliceTable.h"

namespace {

CString SliceTakuchiR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

} // namespace

void CPrnManager::WordSliceInfoTakuchi(int section, bool seismic, arn::CSliceList* /*list*/)
{
    const arn::CConditionList* cl = GetConditionList();
    // The moments belong to the result's centre: the table always computes
    // the case's own slices about it.
    arn::CSliceList own;
    double fsN = -9e32, fsQ = -9e32;
    if (!cl || !WordTakuchiSlices(own, fsN, fsQ))
        return;
    int first = 0, last = 0;
    arn::CDPoint start, end;
    bool isArc = false;
    arn::CArc arc;
    if (!own.GetKukanInfo(section, first, last, start, end, isArc, arc))
        return;
    const arn::CTakuchiTerms terms = arn::TakuchiTerms(own);
    const int state = seismic ? 1 : 0;
    const int loadState = seismic ? 2 : 0;
    const bool loads = m_pCase->IsExistLoad(true, loadState, *cl) || m_pCase->IsExistLoad(false, loadState, *cl);
    const CString stem(
        seismic ? u"ＶＰ＿ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ２＿" : u"ＶＰ＿ＳｌｉｃｅＩｎｆｏＴａｋｕｃｈｉ＿");
    const CString n = ToFullWidthNum(loads ? 2 : 1);
    const CString foot = stem + CString(u"ＦＯＯＴ＿") + n;
    CWordSliceTable table(
        *this, stem + CString(u"ＨＥＡＤ＿") + n, stem + CString(u"ＤＡＴＡ＿") + n, foot, foot + CString(u"＿ＳＵＭ"));
    table.Head();
    const CString dash(u"-");
    CSliceSums sums;
    double ss = 0, sh = 0, snd = 0, sqt = 0;
    arn::CArbitSTArray out;
    for (int j = first; j <= last; ++j) {
        const arn::CSlice* slice = own.GetSlicePtr(j);
        if (!slice || size_t(j) >= terms.slices.size())
            continue;
        const arn::CTakuchiSliceTerms& t = terms.slices[size_t(j)];
        int count = own.m_arbitST.GetArbitSliceCount(j, out, true);
        if (seismic ? !out.IsExistQ() : !out.IsExistN())
            count = 0;
        const arn::SliceForce& f = slice->Force(seismic);
        const double N = arn::RESULTSLICE::Of(*slice).GetN(seismic);
        const double S = f.S + (count > 0 ? (seismic ? out.rQ : out.rN) : 0.0);
        WordSet(CString(u"Ｎｏ"), FormatInt(j + 1, int(0x80000000), CString()));
        WordSliceRowGeometry(*slice);
        WordSet(CString(u"ＮＮ"), SliceTakuchiR(N, 24));
        WordSet(CString(u"Ｕ"), SliceTakuchiR(f.U, 31));
        WordSet(CString(u"ＳＮ"), SliceTakuchiR(S, 28));
        WordSet(CString(u"Ｈ"), seismic ? SliceTakuchiR(t.H, 50) : dash);
        WordSet(CString(u"Ｎｄ"), SliceTakuchiR(t.Nd[state], 24));
        WordSet(CString(u"ＱＴ"), SliceTakuchiR(t.QT[state], 32));
        sums.Add(*slice, N, 0, f.U);
        ss += S;
        sh += t.H;
        snd += t.Nd[state];
        sqt += t.QT[state];
        table.Row();
    }
    WordSliceSubtotalGeometry(sums);
    WordSet(CString(u"ＮＮ"), SliceTakuchiR(sums.n, 24));
    WordSet(CString(u"ＳＮ"), SliceTakuchiR(ss, 28));
    WordSet(CString(u"Ｈ"), seismic ? SliceTakuchiR(sh, 50) : dash);
    WordSet(CString(u"Ｎｄ"), SliceTakuchiR(snd, 24));
    WordSet(CString(u"ＱＴ"), SliceTakuchiR(sqt, 32));
    table.Subtotal();
}
