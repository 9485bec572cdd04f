/*
 * Writes the slices of one result as tab-separated text in four layouts: standard, Takuchi, anchor
 * and Janbu with free groundwater. In each, a CResultCalc makes the slices, the driver computes
 * the safety factors on that same list, and CalcKaju adds the surcharge components before the rows
 * are written. The order matters because the rows mostly read what those steps left in the slices,
 * normal state in m_normal and seismic in m_seismic. If the slices cannot be made, the text is
 * empty. Headings and cells are matched by position alone, so a column added to one must be added
 * to the other.
 */
#include "dialogs/result/SliceInfoTable.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/CalcTakuchi.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"

#include <array>
#include <vector>

namespace {

// Stands for a value that is not there. Real values are compared with a strict greater-than, so
// the marker itself never counts as one.
constexpr double kSliceInfoBlank = -9e32;

// y of point i of the effective resistance, the blank value where the
// array has no such point.
double SliceInfoRu(const std::vector<arn::CDPoint>& points, int i)
{
    // The points belong to slice borders: row i reads point i for its left side and i + 1 for its
    // right, so n slices use n + 1 points. An empty array gives blanks on both sides, which is how
    // an unwanted seismic state shows.
    return i >= 0 && i < int(points.size()) ? points[size_t(i)].y : kSliceInfoBlank;
}

// The item decides only the number of decimals; the width comes from the caller.
CString SliceInfoCell(double value, int width, int item)
{
    return arn::GetFormatStr(value, width, arn::CUnitFilter::ValidDigit(item), CString());
}

// The format must hold exactly one floating-point conversion, since one double is handed over.
CString SliceInfoNumber(const char16_t* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// "%.3lf\t", or "- \t" for a value the slice does not have.
CString SliceInfoOptional(double value, bool has)
{
    // Both texts end in a tab, so a lacking value still takes up its column.
    return has ? SliceInfoNumber(u"%.3lf\t", value) : CString(u"- \t");
}

// The slice's degrees, written from radians with the table's own π.
double SliceInfoDegrees(const arn::CSlice& s) { return s.m_d.alpha * 180.0 / 3.1415926536; }

// The divisor nα of a slice's resistance at the safety factor F; 0 for the
// formulas that have none.
double SliceInfoNAlpha(const arn::CCase& c, const arn::CSlice& s, double F)
{
    // A blank, zero or negative F gives 0 here and does not reach the nα formula. F may well be
    // blank, as a state can lack a safety factor.
    if (!c.IsCalcBishopJanbu() || !arn::isvalids(F) || !(F > 0))
        return 0.0;
    // The last argument tells the Janbu form of nα from the Bishop one.
    return arn::CCalcBase::NAlpha(s.m_d, F, c.IsCalcJanbu());
}

// The effective resistance of both states on the list, the seismic one
// only where it is wanted.
void SliceInfoRuPoints(arn::CCalcDriver& driver, arn::CSliceList& list, const arn::CCase& c, double fs, double fsq,
    std::vector<arn::CDPoint>& normal, std::vector<arn::CDPoint>& seismic)
{
    driver.GetFullRu(list, 0, fs, normal);
    // Emptied even when the seismic state is not wanted, so that SliceInfoRu yields blanks and no
    // points of an earlier use.
    seismic.clear();
    if (CSliceInfoTable::WantsSeismicRu(c))
        driver.GetFullRu(list, 1, fsq, seismic);
}

// The start of a row that all three layouts share: number to U.
CString SliceInfoGeometry(const arn::CSlice& s, const arn::CSliceList& list, int number, bool withRadians)
{
    // Without a slip circle there is no centre or radius, so y, Xc, Yc and R become dashes below.
    const bool circle = list.m_ctx.circle;
    const arn::CDPoint g = s.TotalJuushin();
    const arn::CDPoint b = s.TotalJuushinBtm();
    CString row;
    row.Format(u"%d\t%.3lf\t%.3lf\t%.3lf\t", number, s.GetDepthLeft(), s.GetDepthRight(), s.GetWidth());
    // The angle in radians is an extra column, so this flag must agree with the heading the caller
    // writes. With it the row start has 18 cells, No. to R.
    if (withRadians)
        row.AppendFormat(u"%.3lf\t%.3lf\t%.15lf\t", s.GetLength(), SliceInfoDegrees(s), s.m_d.alpha);
    else
        row.AppendFormat(u"%.3lf\t%.3lf\t", s.GetLength(), SliceInfoDegrees(s));
    // A depth of 0 is still a water level and is written as 0.000; only a negative one becomes a
    // dash.
    row += SliceInfoOptional(s.GetShowHwater(), s.GetShowHwater() >= 0);
    // The height of the circle's centre above the slice's centroid: yc 50 and a centroid at 42.5
    // give 7.500.
    row += SliceInfoOptional(list.m_ctx.yc - g.y, circle);
    row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.2lf\t%.4lf\t", g.x, g.y, b.x, b.y, s.GetC(), s.GetPhi());
    row += SliceInfoOptional(list.m_ctx.xc, circle);
    row += SliceInfoOptional(list.m_ctx.yc, circle);
    row += SliceInfoOptional(list.m_ctx.r, circle);
    return row;
}

// The normal force is an argument because Standard writes 0 for it in a seismic-only case; the
// other callers pass the slice's own. The six cells are A, W, N(N), N(Q), Ne and U.
CString SliceInfoForces(const arn::CSlice& s, double nNormal)
{
    CString text;
    text.Format(u"%.2lf\t%.2lf\t%.2lf\t%.2lf\t%.2lf\t%.2lf\t", s.GetArea(), s.GetWeight(), nNormal, s.m_seismic.N,
        s.m_seismic.Ne, s.m_normal.U);
    return text;
}

// The five surcharge components of a slice in a state (0 normal, 1
// seismic), as CalcKaju left them.
std::array<double, 5> SliceInfoKaju(const arn::CSlice& s, int state)
{
    // The components are put in the order of the headings qh, qvN, qvT, qN, qT. They mean
    // something only once CalcKaju has run on the list.
    const arn::RESULTKAJU& k = s.m_kaju[state];
    return {k.Qh, k.QvN, k.QvT, k.QN, k.QT};
}

// A load block: the five components, then (where given) the arbitrary
// forces' PS and PT, each "%.2lf\t".
CString SliceInfoLoadBlock(const std::array<double, 5>& q, const double* arbitPsPt = nullptr)
{
    CString text;
    for (double v : q)
        text.AppendFormat(u"%.2lf\t", v);
    // A null pointer leaves the two cells out altogether: the anchor table has five load cells per
    // state, the standard and Takuchi tables seven.
    if (arbitPsPt)
        text.AppendFormat(u"%.2lf\t%.2lf\t", arbitPsPt[0], arbitPsPt[1]);
    return text;
}

// The deterrent forces that row i counts, into `out`: those on its slice.
// A merged block shows as one slice: its last row counts the forces on all
// of its slices and its other rows none.
int SliceInfoArbit(const arn::CSliceList& list, int i, bool merged, arn::CArbitSTArray& out)
{
    // Must come before the early return: Standard prints the sums in `out` even when the count is
    // 0.
    out.Init();
    const arn::CrackTerms& block = list.m_crack;
    // With a block from slice 2 to 4, rows 2 and 3 return 0, row 4 gathers the forces of slices 2,
    // 3 and 4, and row 5 asks for its own slice again.
    if (!(merged && block.exists && i >= block.c0 && i <= block.c1))
        return list.m_arbitST.GetArbitSliceCount(i, out, true);
    if (i < block.c1)
        return 0;
    int count = 0;
    // The slices of the block share one `out`, emptied once at the top, and their counts are added
    // up.
    for (int k = block.c0; k <= block.c1; ++k)
        count += list.m_arbitST.GetArbitSliceCount(k, out, false);
    return count;
}

} // namespace

// Decides both whether the seismic resistance is computed and, in JanbuFreeWater, whether its two
// columns are written, so the two cannot drift apart.
bool CSliceInfoTable::WantsSeismicRu(const arn::CCase& c)
{
    return c.GetQuake() != 0 && !c.IsCalcBishopJanbu() && !c.IsTansuiKeisanModeNow();
}

// Solves the case for Fs and Pr, then writes one row per slice, with the deterrent forces worked
// into S and T. Bishop and Janbu results get four more columns for the planned safety factor, and
// a merged crack block gets a closing line.
CString CSliceInfoTable::Standard(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make)
{
    CResultCalc calc;
    if (!calc.Make(work, cl, make))
        return CString();
    arn::CCalcDriver& driver = calc.driver;
    arn::CSliceList& rows = calc.list;
    double fs, fsq, pr, prq;
    // The four variables are filled by this call and hold nothing before it. It also leaves the
    // resistances and forces in the slices of `rows`.
    driver.KeisanFsPrOnList(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], rows);
    rows.CalcKaju(cl, work);
    const int quake = work.GetQuake();
    const bool bishopJanbu = work.IsCalcBishopJanbu();
    std::vector<arn::CDPoint> ru, ruQ;
    // Needs the safety factors just computed, so it cannot move above the calculation.
    SliceInfoRuPoints(driver, rows, work, fs, fsq, ru, ruQ);
    arn::CSliceList fixN, fixQ;
    // Only for the formulas with a divisor nα, whose slice resistance depends on the safety
    // factor. For the others both lists stay empty and are not read.
    if (bishopJanbu)
        driver.KeisanFixNaToGetS(fixN, fixQ);

    // The crack block of a SHIN-Janbu calculation counts as one slice.
    const arn::CrackTerms& block = rows.m_crack;
    // Both Janbu formulas count for a real block, but only the plain one for a thrust Q without a
    // block. That second case merely adds the Q/Ea line at the end; the numbering below also asks
    // for block.exists.
    const bool janbu = work.m_nCalcType == arn::CCase::kJanbu || work.m_nCalcType == arn::CCase::kShinJanbu;
    const bool merged
        = (block.exists && janbu) || (!block.exists && work.m_nCalcType == arn::CCase::kJanbu && block.Q != 0);
    const int first = block.c0, last = block.c1;

    // The tab pairs in the heading are empty separator columns, which the rows repeat with "\t\t".
    CString text(u"No. \t h1 \t h2 \t d \t l \t α \t α(rad) \t hw \t y \t");
    text += CString(u" Gx \t Gy \t Ax \t Ay \t c \t φ \t Xc \t Yc \t R \t A \t W \t N(N) \t N(Q) \t Ne \t U \t");
    text += CString(u" [N]qh \t qvN \t qvT \t qN \t qT \t PS \t PT \t [Q]qh \t qvN \t qvT \t qN \t qT \t PS \t PT \t ");
    text += CString(u" S \t Se \t nα \t nα(Q) \t T(N) \t T(Q) \t Te \t\t Ru(L) \t Ru(R) \t RuQ(L) \t RuQ(R) ");
    if (bishopJanbu)
        text += CString(u"\t\t S(Pr) \t Se(Pr) \t nα(PrN) \t nα(PrQ)");
    text += CString(u"\n");
    for (int i = 0; i < rows.GetSize(); ++i) {
        const arn::CSlice& s = *rows.GetSlicePtr(i);
        int number = i + 1;
        // The slices of a block share a number and the later ones close up. With first 2 and last
        // 4, rows 2, 3 and 4 show 3, and row 5 shows 5 + 1 - 2 = 4.
        if (merged && block.exists && i > first)
            number = i <= last ? first + 1 : i + 1 - (last - first);
        // Local copies, as the forces and zeros below must change the printed values but not the
        // slices.
        std::array<double, 5> loads = SliceInfoKaju(s, 0);
        double S = s.m_normal.S, T = s.m_normal.T, N = s.m_normal.N;
        double Se = s.m_seismic.S, TQ = s.m_seismic.T;
        double ruL = SliceInfoRu(ru, i), ruR = SliceInfoRu(ru, i + 1);
        arn::CArbitSTArray arbit;
        // The resisting part adds to S and the driving part comes off T: with S 100, T 80, rN 12
        // and tN 5 the row shows 112 and 75. Only the states that the case calculates are
        // adjusted.
        if (SliceInfoArbit(rows, i, merged, arbit) > 0) {
            if (quake != 2) {
                S += arbit.rN;
                T -= arbit.tN;
            }
            if (quake != 0) {
                Se += arbit.rQ;
                TQ -= arbit.tQ;
            }
        }
        double arbitN[2] = {arbit.rN, arbit.tN};
        const double arbitQ[2] = {arbit.rQ, arbit.tQ};
        // In a seismic-only case the normal columns are written as 0. This stands after the force
        // adjustment so that nothing is added to the zeros again.
        if (quake == 2) {
            loads = {0, 0, 0, 0, 0};
            arbitN[0] = arbitN[1] = 0;
            S = T = N = ruL = ruR = 0;
        }
        CString row = SliceInfoGeometry(s, rows, number, true);
        row += SliceInfoForces(s, N);
        row += SliceInfoLoadBlock(loads, arbitN);
        row += SliceInfoLoadBlock(SliceInfoKaju(s, 1), arbitQ);
        if (bishopJanbu)
            row.AppendFormat(u"%.3lf\t%.3lf\t%.4lf\t%.4lf\t%.3lf\t%.3lf\t%.3lf\t\t", S, Se,
                SliceInfoNAlpha(work, s, fs), SliceInfoNAlpha(work, s, fsq), T, TQ, s.m_seismic.Te);
        else
            row.AppendFormat(u"%.3lf\t%.3lf\t \t \t%.3lf\t%.3lf\t%.3lf\t\t", S, Se, T, TQ, s.m_seismic.Te);
        // The last Ru cell has no tab after it, because the block for Bishop and Janbu begins with
        // its own separator.
        row += SliceInfoCell(ruL, 9, 27) + CString(u"\t") + SliceInfoCell(ruR, 9, 27) + CString(u"\t")
            + SliceInfoCell(SliceInfoRu(ruQ, i), 9, 27) + CString(u"\t")
            + SliceInfoCell(SliceInfoRu(ruQ, i + 1), 9, 27);
        if (bishopJanbu) {
            // The slices at the planned safety factors, where one is set.
            const arn::CSlice* n = fixN.GetSlicePtr(i);
            const arn::CSlice* q = fixQ.GetSlicePtr(i);
            // The cell stays empty if the list has no such slice, the state is not calculated or
            // no planned safety factor is set. Its tab is written all the same, so the columns
            // hold their places.
            const bool normal = n && quake != 2 && work.m_PFs[0] > kSliceInfoBlank;
            const bool seismic = q && quake != 0 && work.m_PFs[1] > kSliceInfoBlank;
            row += CString(u"\t\t");
            row += (normal ? SliceInfoCell(n->m_normal.S, 8, 28) : CString()) + CString(u"\t");
            row += (seismic ? SliceInfoCell(q->m_seismic.S, 8, 28) : CString()) + CString(u"\t");
            // nα is taken at the planned safety factor and on the slice from that calculation,
            // unlike the nα columns before it, which use the computed Fs.
            row += (normal ? SliceInfoCell(SliceInfoNAlpha(work, *n, work.m_PFs[0]), 7, 23) : CString())
                + CString(u"\t");
            row += seismic ? SliceInfoCell(SliceInfoNAlpha(work, *q, work.m_PFs[1]), 7, 23) : CString();
        }
        text += row + CString(u"\n");
    }
    if (merged) {
        // The water thrust and the earth pressure on the crack face land
        // under S and Se.
        text += CString(u"Q/Ea") + arn::SameString(5, CString(u"     \t")) + arn::SameString(9, CString(u" "))
            + CString(u"\t") + arn::SameString(32, CString(u"     \t"));
        // With Q 30, Ea 12 and dEa 5 the line shows 42.000 under S and 47.000 under Se. Without a
        // block both are dashes, even though Q is not 0.
        const double qea = block.exists ? block.Q + block.Ea : kSliceInfoBlank;
        if (qea <= kSliceInfoBlank)
            text += CString(u"-\t-");
        else
            text.AppendFormat(u"%.3lf\t%.3lf", qea, qea + block.dEa);
        text += CString(u"\n");
    }
    return text;
}

// Repeats the standard slice columns and adds the levers and moments about the centre of rotation.
// It computes only the safety factors, no Pr, so there are no columns for the planned state.
CString CSliceInfoTable::Takuchi(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make)
{
    CResultCalc calc;
    if (!calc.Make(work, cl, make))
        return CString();
    arn::CCalcDriver& driver = calc.driver;
    arn::CSliceList& rows = calc.list;
    double fs, fsq;
    driver.KeisanFsOnList(fs, fsq, rows);
    rows.CalcKaju(cl, work);
    const int quake = work.GetQuake();
    // Taken from the solved list with its loads, so it has to follow both calls above.
    const arn::CTakuchiMoments moments = arn::CTakuchiData::Moments(rows, work.m_Kh);
    // A centre set for the moments is preferred and the circle's centre is the fallback. Each
    // coordinate is decided on its own.
    const double xo = rows.m_ctx.xo > kSliceInfoBlank ? rows.m_ctx.xo : rows.m_ctx.xc;
    const double yo = rows.m_ctx.yo > kSliceInfoBlank ? rows.m_ctx.yo : rows.m_ctx.yc;

    CString text(u"No. \t h1 \t h2 \t d \t l \t α \t α(rad) \t hw \t y \t");
    text += CString(u" Gx \t Gy \t Ax \t Ay \t c \t φ \t Xc \t Yc \t R \t A \t W \t N(N) \t N(Q) \t Ne \t U \t");
    text += CString(u" [N]qh \t qvN \t qvT \t qN \t qT \t PS \t PT \t [Q]qh \t qvN \t qvT \t qN \t qT \t PS \t PT \t ");
    text += CString(u" S \t Se \t nα \t nα(Q) \t T(N) \t T(Q) \t Te \t\t");
    text += CString(
        u" N'(N)(Q) \t N'e \t H \t dT(N) \t dT(Q) \t Rw \t Rr \t Re \t Rt \t [N]WRw \t N'Rr \t HRe \t dTRt \t MR "
        u"\t MD \t");
    text += CString(u" [Q]WRw \t N'Rr \t HRe \t dTRt \t MR \t MD \n");
    // The second limit keeps the index inside the moment list should it be shorter than the slice
    // list.
    for (int i = 0; i < rows.GetSize() && i < int(moments.slices.size()); ++i) {
        const arn::CSlice& s = *rows.GetSlicePtr(i);
        const arn::CTakuchiSliceMoment& m = moments.slices[size_t(i)];
        CString row = SliceInfoGeometry(s, rows, i + 1, true);
        row += SliceInfoForces(s, s.m_normal.N);
        // The deterrent forces count whatever the seismic mode.
        arn::CArbitSTArray arbit;
        // The count guards the additions to S and T further down, while the PS and PT cells print
        // the sums as they are. Crack slices are not merged in this table, so each row counts its
        // own forces.
        const bool arbitCounts = SliceInfoArbit(rows, i, false, arbit) > 0;
        const double arbitN[2] = {arbit.rN, arbit.tN}, arbitQ[2] = {arbit.rQ, arbit.tQ};
        row += SliceInfoLoadBlock(SliceInfoKaju(s, 0), arbitN);
        row += SliceInfoLoadBlock(SliceInfoKaju(s, 1), arbitQ);
        // The two bare tabs are the nα cells, which have headings here but no values.
        row.AppendFormat(u"%.3lf\t%.3lf\t\t\t%.3lf\t%.3lf\t%.3lf\t\t", s.m_normal.S + (arbitCounts ? arbit.rN : 0),
            s.m_seismic.S + (arbitCounts ? arbit.rQ : 0), s.m_normal.T - (arbitCounts ? arbit.tN : 0),
            s.m_seismic.T - (arbitCounts ? arbit.tQ : 0), s.m_seismic.Te);
        // The levers about the centre: of the weight (horizontal), of the
        // normal force for sliding and of the seismic force (vertical). The
        // formula has no tangential load term dT, so its lever and moment
        // are 0.
        const double rw = (s.m_d.xg - xo) * rows.m_ctx.direction;
        const double rn = arn::CCalcTakuchi::NormalLever(s.m_d, xo, yo, rows.m_ctx.direction);
        const double re = yo - s.m_d.yg;
        const double w = s.GetWeight();
        // These rounded forces are for display only. The N'Rr moments below start from m.Nd, so
        // multiplying the printed N' by the printed Rr need not give exactly the printed moment.
        const double nd = arn::CUnitFilter::RoundUnit(w * s.m_d.cosA, 24);
        const double nde = arn::CUnitFilter::RoundUnit(m.H * s.m_d.sinA, 24);
        row.AppendFormat(u"%.2lf\t%.2lf\t%.2lf\t%.2lf\t%.2lf\t", nd, nde, m.H, 0.0, 0.0);
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t", rw, rn, re, 0.0);
        const bool normal = quake != 2;
        // The six cells are WRw, N'Rr, HRe, dTRt, MR and MD. HRe is 0 here because the seismic
        // force H belongs only to the seismic group that follows.
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.3lf\t", normal ? w * rw : 0.0,
            normal ? m.Nd[0] * rn : 0.0, 0.0, 0.0, normal ? m.MR[0] : 0.0, normal ? m.MD[0] : 0.0);
        const bool seismic = quake != 0;
        // The row's line break is part of this format, so further cells would have to go before
        // it.
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.3lf\n", seismic ? w * rw : 0.0,
            seismic ? m.Nd[1] * rn : 0.0, m.H * re, 0.0, seismic ? m.MR[1] : 0.0, seismic ? m.MD[1] : 0.0);
        text += row;
    }
    return text;
}

// The plainest layout: no radians, no deterrent forces, no nα, and nothing set to 0 by the quake
// mode. S and T are printed as the calculation left them.
CString CSliceInfoTable::Anchor(arn::CCase& work, const arn::CConditionList& cl)
{
    // The same combination for which CSaftyItiranTable::PrintItemsAllowed refuses the standard
    // report items.
    if (work.m_nCalcType == arn::CCase::kJanbu && work.m_nJanbuType == 1)
        return CString();
    CResultCalc calc;
    // This table takes no list maker from its caller but builds the slices itself. The case's
    // water levels go to the list first, before SetSliceArray cuts the slices.
    const auto ownSlices = [&cl](arn::CCase& c, arn::CSliceList& list) {
        list.SetTansui(&c.m_tansuiLevels);
        return list.SetSliceArray(cl, c);
    };
    if (!calc.Make(work, cl, ownSlices))
        return CString();
    arn::CCalcDriver& driver = calc.driver;
    arn::CSliceList& rows = calc.list;
    double fs, fsq, pr, prq;
    driver.KeisanFsPrOnList(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], rows);
    std::vector<arn::CDPoint> ru, ruQ;
    // Uses the safety factors from the call above. Slice i later reads points i and i + 1 of these
    // arrays.
    SliceInfoRuPoints(driver, rows, work, fs, fsq, ru, ruQ);
    rows.CalcKaju(cl, work);

    CString text(u"No. \t h1 \t h2 \t d \t l \t α \t hw \t y \t");
    text += CString(u" Gx \t Gy \t Ax \t Ay \t c \t φ \t Xc \t Yc \t r \t A \t W \t N(N) \t N(Q) \t Ne \t U \t");
    text += CString(u" (N)Qh \t QNv \t QTv \t QN \t QT \t (Q)Qh \t QNv \t QTv \t QN \t QT \t ");
    text += CString(u" S \t Se \t T(N) \t T(Q) \t Te \t Ru(L) \t Ru(R) \t RuQ(L) \t RuQ(R) \n");
    const bool circle = rows.m_ctx.circle;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const arn::CSlice& s = *rows.GetSlicePtr(i);
        const arn::CDPoint g = s.TotalJuushin();
        const arn::CDPoint b = s.TotalJuushinBtm();
        CString row;
        row.Format(u"%d\t%.3lf\t%.3lf\t%.3lf\t", i + 1, s.GetDepthLeft(), s.GetDepthRight(), s.GetWidth());
        // This table writes what the slice lacks as numbers: y -1 and the
        // circle -9999.
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t", s.GetLength(), SliceInfoDegrees(s), s.GetShowHwater(),
            circle ? rows.m_ctx.yc - g.y : -1.0);
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.2lf\t%.4lf\t%.3lf\t%.3lf\t%.3lf\t", g.x, g.y, b.x, b.y,
            s.GetC(), s.GetPhi(), circle ? rows.m_ctx.xc : -9999.0, circle ? rows.m_ctx.yc : -9999.0,
            circle ? rows.m_ctx.r : -9999.0);
        row += SliceInfoForces(s, s.m_normal.N);
        // Called without the PS and PT pair, to fit a heading that has five load columns per
        // state.
        row += SliceInfoLoadBlock(SliceInfoKaju(s, 0));
        row += SliceInfoLoadBlock(SliceInfoKaju(s, 1));
        row.AppendFormat(u"%.3lf\t%.3lf\t%.3lf\t%.3lf\t%.3lf\t", s.m_normal.S, s.m_seismic.S, s.m_normal.T,
            s.m_seismic.T, s.m_seismic.Te);
        row += SliceInfoCell(SliceInfoRu(ru, i), 9, 27) + CString(u"\t") + SliceInfoCell(SliceInfoRu(ru, i + 1), 9, 27)
            + CString(u"\t") + SliceInfoCell(SliceInfoRu(ruQ, i), 9, 27) + CString(u"\t")
            + SliceInfoCell(SliceInfoRu(ruQ, i + 1), 9, 27) + CString(u"\n");
        text += row;
    }
    return text;
}

namespace {

// One column of the Janbu table: the first four texts are its cells in the four heading lines, and
// the numbers format its values.
struct SliceInfoJanbuColumn
{
    const char16_t* name1;
    const char16_t* name2;
    const char16_t* symbol;
    const char16_t* unit;
    // The width also sets how many spaces a blank cell gets, so blanks and numbers line up.
    int width, decimals;
};

// The order is fixed: JanbuFreeWater fills values[] by the same index, and the blanks for hw and y
// (6 and 7) and the cells of SliceInfoJanbuArbitLine are picked by number. Columns 0 to 25 are the
// normal state, 26 to 32 the seismic one, and 33 and 34 its effective resistance. A new column in
// between would shift all of these.
const SliceInfoJanbuColumn kSliceInfoJanbuColumns[] = {
    {u"", u"", u"No.", u"", 4, 0},
    {u"すべり面深さ", u"左側", u"h1", u"(m)", 8, 3},
    {u"", u"右側", u"h2", u"(m)", 8, 3},
    {u"スライス幅", u"", u"d", u"(m)", 8, 3},
    {u"すべり面長", u"", u"l", u"(m)", 8, 3},
    {u"すべり面", u"傾斜角", u"α", u"(°)", 7, 3},
    {u"水位からの", u"すべり面深さ", u"hw", u"(m)", 8, 3},
    {u"", u"", u"y", u"(m)", 8, 3},
    {u"重心位置", u"", u"Gx", u"(m)", 8, 3},
    {u"", u"", u"Gy", u"(m)", 8, 3},
    {u"粘着力", u"", u"c", u"(kN/m2)", 7, 2},
    {u"内部摩擦角", u"", u"φ", u"(°)", 8, 4},
    {u"面積", u"", u"A", u"(m2)", 7, 2},
    {u"スライスの", u"重量", u"W", u"(kN/m)", 7, 1},
    {u"浸透水圧の", u"傾斜角", u"θp", u"(°)", 5, 1},
    {u"浸透水圧", u"", u"P", u"(kN/m)", 6, 1},
    {u"間隙水圧", u"", u"U", u"(kN/m)", 6, 1},
    {u"荷重分力", u"水平方向", u"Qh", u"(kN/m)", 7, 1},
    {u"", u"鉛直(法線)", u"QNv", u"(kN/m)", 7, 1},
    {u"", u"鉛直(接線)", u"QTv", u"(kN/m)", 7, 1},
    {u"地すべり抵抗力", u"", u"S", u"(kN/m)", 9, 3},
    {u"", u"", u"nα", u"", 7, 4},
    {u"地すべり力", u"", u"T", u"(kN/m)", 9, 4},
    {u"有効抵抗力", u"左側", u"Ru", u"(kN/m)", 9, 1},
    {u"", u"右側", u"", u"(kN/m)", 9, 1},
    {u"Pr用抵抗力", u"", u"S(PFs)", u"(kN/m)", 9, 3},
    {u"荷重分力(地震時)", u"水平方向", u"Qh", u"(kN/m)", 7, 1},
    {u"", u"鉛直(法線)", u"QNv", u"(kN/m)", 7, 1},
    {u"", u"鉛直(接線)", u"QTv", u"(kN/m)", 7, 1},
    {u"地すべり抵抗力", u"(地震時)", u"Se", u"(kN/m)", 9, 3},
    {u"", u"", u"nα", u"", 7, 4},
    {u"地すべり力", u"(地震時)", u"TTe", u"(kN/m)", 9, 4},
    {u"Pr用抵抗力", u"(地震時)", u"Se(PFs)", u"(kN/m)", 9, 3},
    {u"有効抵抗力", u"左側", u"Ru", u"(kN/m)", 9, 1},
    {u"(地震時)", u"右側", u"", u"(kN/m)", 9, 1},
};

// A summary line: its label, symbol and unit, the normal value and, where
// the case computes the seismic state, the fifth cell and the seismic value.
CString SliceInfoJanbuSummary(const char16_t* label, const CString& symbol, const char16_t* unit, const CString& normal,
    bool seismic, const char16_t* fifth = u"", const CString& quake = CString())
{
    CString line = CString(label) + CString(u"\t") + symbol + CString(u"\t") + CString(unit) + CString(u"\t") + normal;
    // A line has four cells, or six with the seismic state. Lines without a seismic value still
    // get the two extra cells, left empty, so the summary keeps its shape.
    if (seismic)
        line += CString(u"\t") + CString(fifth) + CString(u"\t") + quake;
    return line + CString(u"\n");
}

CString SliceInfoJanbuValue(double value, int item) { return SliceInfoCell(value, 9, item); }

// The line under a slice's row for one deterrent force on it: " 〃 ", then
// the force's resisting increment under S, S(PFs), Se and Se(PFs) and its
// driving decrement, negative, under T and TTe; blanks of the columns'
// widths elsewhere, 33 cells whatever the table's width. A state the case
// does not compute writes 0.
CString SliceInfoJanbuArbitLine(const arn::CArbitST& f, int quake)
{
    // The decrement changes its sign here: a decT of 8 is printed as -8.000 under T. In a mode
    // that leaves the state out, 0 is used instead of the force's own figures.
    const double sN = quake == 2 ? 0.0 : f.m_addS[0], tN = quake == 2 ? 0.0 : -f.m_decT[0];
    const double sQ = quake == 0 ? 0.0 : f.m_addS[1], tQ = quake == 0 ? 0.0 : -f.m_decT[1];
    CString line(u" 〃 ");
    // Starts at 1 because the ditto mark already fills cell 0.
    for (int c = 1; c < 33; ++c) {
        double value = kSliceInfoBlank;
        switch (c) {
        case 20: // S
        case 25: // S(PFs)
            value = sN;
            break;
        case 22: // T
            value = tN;
            break;
        case 29: // Se
        case 32: // Se(PFs)
            value = sQ;
            break;
        case 31: // TTe
            value = tQ;
            break;
        default:
            break;
        }
        line += CString(u"\t");
        // The blank marker, not 0, decides between number and spaces, so an uncalculated state can
        // show its 0.
        line += value > kSliceInfoBlank ? arn::GetFormatStr(value, 9, 3, CString())
                                        : arn::SameString(kSliceInfoJanbuColumns[c].width, CString(u" "));
    }
    return line + CString(u"\n");
}

} // namespace

// Writes the table for Janbu with free groundwater: a summary of site, case and totals, two empty
// lines, then a heading of four lines and the slice rows. The body is built first and joined
// behind the summary at the end.
CString CSliceInfoTable::JanbuFreeWater(arn::CCase& work, const arn::CConditionList& cl, const ListMaker& make)
{
    CResultCalc calc;
    if (!calc.Make(work, cl, make))
        return CString();
    arn::CCalcDriver& driver = calc.driver;
    arn::CSliceList& rows = calc.list;
    double fs, fsq, pr, prq;
    driver.KeisanFsPrOnList(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], rows);
    rows.CalcKaju(cl, work);
    const int quake = work.GetQuake();
    std::vector<arn::CDPoint> ru, ruQ;
    SliceInfoRuPoints(driver, rows, work, fs, fsq, ru, ruQ);
    arn::CSliceList fixN, fixQ;
    // Gives the slices at the planned safety factors, the source of the S(PFs) and Se(PFs)
    // columns.
    driver.KeisanFixNaToGetS(fixN, fixQ);
    const arn::CrackTerms& block = rows.m_crack;
    const bool merged = (block.exists && work.IsCalcJanbu()) || (!block.exists && block.Q != 0);
    // Cuts the column table at one of its group borders: 26 for normal only, 33 with the seismic
    // state, 35 when its effective resistance is wanted too.
    const int columns = quake == 0 ? 26 : (WantsSeismicRu(work) ? 35 : 33);

    // The seepage pressure inclines as the water surface over the slice.
    const slicekernel::Profile& water = rows.m_section.water;
    CString body;
    // The heading is written across, one line of cells at a time: the first names of the columns,
    // then the second names, symbols and units.
    for (int line = 0; line < 4; ++line) {
        for (int i = 0; i < columns; ++i) {
            const SliceInfoJanbuColumn& k = kSliceInfoJanbuColumns[i];
            const char16_t* cells[4] = {k.name1, k.name2, k.symbol, k.unit};
            body += CString(cells[line]) + CString(i + 1 < columns ? u"\t" : u"\n");
        }
    }
    for (int i = 0; i < rows.GetSize(); ++i) {
        const arn::CSlice& s = *rows.GetSlicePtr(i);
        int number = i + 1;
        // The numbering of Standard: a block from 2 to 4 shows as 3 on its three rows, and the
        // next row is 4.
        if (merged && block.exists && i > block.c0)
            number = i <= block.c1 ? block.c0 + 1 : i + 1 - (block.c1 - block.c0);
        const arn::CDPoint g = s.TotalJuushin();
        // The angle is positive where the water rises to the right: 10.0 at the left, 12.0 at the
        // right and a width of 4 give atan(0.5), about 26.6°. Without a water surface, or with a
        // width of 0 that cannot be divided by, it is blank.
        const double thetaP = water.Empty() || !(s.GetWidth() > 0)
            ? kSliceInfoBlank
            : std::atan((water.At(s.GetRightX()) - water.At(s.GetLeftX())) / s.GetWidth()) * 180.0 / 3.1415926536;
        const std::array<double, 5> qn = SliceInfoKaju(s, 0);
        const std::array<double, 5> qq = SliceInfoKaju(s, 1);
        const arn::CSlice* n = fixN.GetSlicePtr(i);
        const arn::CSlice* q = fixQ.GetSlicePtr(i);
        // Blank unless the slice exists, the state is calculated and a planned safety factor is
        // set.
        const double sPfs = n && quake != 2 && work.m_PFs[0] > kSliceInfoBlank ? n->m_normal.S : kSliceInfoBlank;
        const double sePfs = q && quake != 0 && work.m_PFs[1] > kSliceInfoBlank ? q->m_seismic.S : kSliceInfoBlank;
        // Must hold its values in the order of kSliceInfoJanbuColumns. All 35 are worked out for
        // each slice, and the loop below writes only the first `columns` of them. The TTe column
        // is the sum of T and Te.
        const double values[35] = {double(number), s.GetDepthLeft(), s.GetDepthRight(), s.GetWidth(), s.GetLength(),
            SliceInfoDegrees(s), s.GetShowHwater(), rows.m_ctx.circle ? rows.m_ctx.yc - g.y : kSliceInfoBlank, g.x, g.y,
            s.GetC(), s.GetPhi(), s.GetArea(), s.GetWeight(), thetaP, s.m_normal.P, s.m_normal.U, qn[0], qn[1], qn[2],
            s.m_normal.S, SliceInfoNAlpha(work, s, fs), s.m_normal.T, SliceInfoRu(ru, i), SliceInfoRu(ru, i + 1), sPfs,
            qq[0], qq[1], qq[2], s.m_seismic.S, SliceInfoNAlpha(work, s, fsq), s.m_seismic.T + s.m_seismic.Te, sePfs,
            SliceInfoRu(ruQ, i), SliceInfoRu(ruQ, i + 1)};
        for (int c = 0; c < columns; ++c) {
            const SliceInfoJanbuColumn& k = kSliceInfoJanbuColumns[c];
            // hw of -1 (no water) and y without a circle are blanks of the
            // cell's width.
            const bool blank = (c == 6 && values[c] == -1) || (c == 7 && !rows.m_ctx.circle);
            body += blank ? arn::SameString(k.width, CString(u" "))
                          : arn::GetFormatStr(values[c], k.width, k.decimals, CString());
            body += CString(c + 1 < columns ? u"\t" : u"\n");
        }
        arn::CArbitSTArray arbit;
        // Adds one line per deterrent force right under the slice's row. For a merged block they
        // come after its last row, as SliceInfoArbit reports 0 for the rows before it.
        if (SliceInfoArbit(rows, i, merged, arbit) > 0)
            for (int k = 0; k < arbit.GetSize(); ++k)
                body += SliceInfoJanbuArbitLine(arbit.GetAt(k), quake);
    }

    // Only adds the two seismic cells to the summary lines; the normal values are written in every
    // mode.
    const bool seismic = quake != 0;
    auto v = [](double value, int item) { return SliceInfoJanbuValue(value, item); };
    CString summary;
    summary += SliceInfoJanbuSummary(u"現場名", cl.m_siteName, u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"測線名", cl.m_lineName, u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"備考", cl.m_remarks, u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"ケース名", work.GetCaseName(), u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"", CString(), u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"安定解析式", arn::CCalcDriver::CalcNameFromCase(work), u"", CString(), seismic);
    summary += SliceInfoJanbuSummary(u"安全率", CString(u"Fs"), u"", v(fs, 13), seismic, u"(地震時)", v(fsq, 13));
    summary += SliceInfoJanbuSummary(
        u"計画安全率", CString(u"p.Fs"), u"", v(work.m_PFs[0], 13), seismic, u"", v(work.m_PFs[1], 13));
    summary += SliceInfoJanbuSummary(u"必要抑止力", CString(u"Pr"), u"(kN/m)", v(pr, 25), seismic, u"", v(prq, 25));
    // The horizontal seismic coefficient has no normal value, hence the dash in that cell.
    summary
        += SliceInfoJanbuSummary(u"水平震度係数", CString(u"Kh"), u"", CString(u"-"), seismic, u"", v(work.m_Kh, 21));
    summary += SliceInfoJanbuSummary(u"すべり面長", CString(u"Σl"), u"(m)", v(rows.GetTotalL(), 22), seismic);
    summary += SliceInfoJanbuSummary(u"すべり面の弦からの深さ", CString(u"b"), u"(m)", v(rows.m_da, 5), seismic);
    summary += SliceInfoJanbuSummary(u"すべり面の斜面弦長", CString(u"L"), u"(m)", v(rows.m_La, 22), seismic);
    // f0, like the chord length and depth above it, is read from the list the calculation worked
    // on.
    summary += SliceInfoJanbuSummary(u"修正係数", CString(u"f0"), u"", v(rows.m_f0, 9), seismic);
    summary += SliceInfoJanbuSummary(u"スライス面積", CString(u"ΣA"), u"(m2)", v(rows.GetTotalA(), 1), seismic);
    summary += SliceInfoJanbuSummary(
        u"地すべり抵抗力", CString(u"ΣS"), u"(kN/m)", v(rows.GetTotalS(), 28), seismic, u"", v(rows.GetTotalSe(), 28));
    summary += SliceInfoJanbuSummary(
        u"地すべり力", CString(u"ΣT"), u"(kN/m)", v(rows.GetTotalT(), 29), seismic, u"", v(rows.GetTotalTTe(), 29));
    summary += SliceInfoJanbuSummary(u"間隙水圧", CString(u"ΣU"), u"(kN/m)", v(rows.GetTotalU(), 31), seismic);
    // The seepage pressure is summed here over the slices' normal state, whereas the totals above
    // come from the list itself.
    double totalP = 0;
    for (const arn::CSlice& s : rows.m_slices)
        totalP += s.m_normal.P;
    summary += SliceInfoJanbuSummary(u"浸透水圧", CString(u"ΣP"), u"(kN/m)", v(totalP, 31), seismic);
    // Written whether or not a crack block exists, since a thrust Q can stand without one.
    summary += SliceInfoJanbuSummary(u"水圧外力", CString(u"Q"), u"(kN/m)", v(block.Q, 26), seismic);
    return summary + CString(u"\n\n") + body;
}
