// The anchorage tables of the geotextile option in the Word reports: the
// vertical force on each layer's anchorage as the slices of the soil above
// it make it up, and the surcharges that act on those slices, once per
// state of the option's case. The slices are those of the printed report.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/Slice.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnArcAnchor.h"

#include <cmath>

namespace {

// Page capacity in counted lines, compared with m_nWordLine. Each insertion below must raise that
// count by the lines its block takes, or later page breaks come at the wrong place.
constexpr int kSigmaVPage = 39;
constexpr int kGeotextKajuPage = 41;

// Prefixes of the block names. The calls below append the suffix that picks the title, head, data
// or closing block of one family.
const CString kSigmaVD(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌＧｅｏｔｅｘｔ＿");
const CString kSigmaVK(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿");

CString SigmaVNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

// The anchor driver's condition list takes precedence over the global one. Either may be null, so
// callers test the result before using it.
const arn::CConditionList* SigmaVConditions()
{
    const arn::CConditionList* cl = arn::CAnchorDriver::Get().GetConditionList();
    return cl ? cl : GetConditionList();
}

} // namespace

// Writes one table set per state: 0 gives only the normal state, 2 only the seismic one, and
// another value gives both, normal first. The first set starts a new page only if stablePrint is
// set, while a second set always does, because first has been cleared by then.
void CPrnManager::WordSliceDetailGeotextAll()
{
    if (!WordAnchorData(24))
        return;
    bool first = !arn::CAnchorDriver::printFlag.stablePrint;
    const int q = WordGeotextQuake();
    if (q != 2) {
        if (!first)
            WordSetReturn();
        WordSliceDetailGeotext(false);
        first = false;
    }
    if (q != 0) {
        if (!first)
            WordSetReturn();
        WordSliceDetailGeotext(true);
    }
}

// Builds the slices above each layer, then writes a title, a head, one row per stratum piece and a
// total. It leaves before writing anything if the anchor data, the case or the condition list is
// absent.
void CPrnManager::WordSliceDetailGeotext(bool seismic)
{
    arn::CAnchorData* data = WordAnchorData(24);
    const arn::CCase* c = arn::CAnchorDriver::Get().GetCase();
    const arn::CConditionList* cl = SigmaVConditions();
    if (!data || !c || !cl)
        return;
    CWordServer& word = *m_pWord;
    // Index of the state in the per-state arrays: 0 normal, 1 seismic. Wd, m_geo and
    // SigmaVSurcharge all take this same index.
    const int s = seismic ? 1 : 0;
    WordCaseMemo(CString(u"定着部における鉛直力σv 集計表 ") + CString(seismic ? u"(地震時)" : u"(常時)"), false);
    word.SetField(CString(u"ＮＱ"), CString(seismic ? u"地震時" : u"常時"));
    const double gammaW = arn::CCase::GetGanmaW();
    word.SetField(CString(u"γＷ"), FormatNum(gammaW, arn::CUnitFilter::GetGammaWdigitType(), true, CString()));
    word.InsertBlock(kSigmaVD + CString(u"１２"));
    m_nWordLine += 4;
    const bool surcharge = data->m_bSurcharge == 1;
    const std::vector<arn::CAnchor*> layers = ArrangedCalcAnchors(*data);
    const int count = data->GetArrayAnchor().GetSize();
    for (int i = 0; i < count; ++i) {
        // The loop runs over the data's own anchor count, so a shorter arranged list yields null
        // here instead of reading past its end.
        const arn::CAnchor* layer = i < int(layers.size()) ? layers[size_t(i)] : nullptr;
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        // A layer that is not listed still gets its number and a two-line block, so the numbering
        // has no gaps. The surcharge tables skip such a layer but keep the same i + 1 numbers.
        if (!IsSigmaVListed(layer)) {
            if (m_nWordLine + 2 >= kSigmaVPage)
                WordSetReturn();
            word.InsertBlock(kSigmaVD + CString(u"１０"));
            m_nWordLine += 2;
            continue;
        }
        const std::unique_ptr<SigmaVSlices> slices = MakeSigmaVSlices(*cl, *c, *layer, surcharge);
        const arn::CSliceList& list = slices->list;
        const double wd = slices->Wd(s);
        word.SetField(CString(u"Ｗｄ"), SigmaVNum(wd, 32));
        word.SetField(CString(u"ｄ"), SigmaVNum(list.GetTotalD(), 33));
        word.SetField(CString(u"Ｓｖ"), SigmaVNum(layer->m_geo[size_t(s)].Sv, 38));
        if (m_nWordLine + 7 >= kSigmaVPage)
            WordSetReturn();
        word.InsertBlock(kSigmaVD + CString(u"９"));
        m_nWordLine += 1;
        word.InsertBlock(kSigmaVD + CString(u"ＨＥＡＤ"));
        m_nWordLine += 3;
        // A row that does not fit opens a new page under the head again.
        const auto row = [&] {
            if (m_nWordLine + 1 > kSigmaVPage) {
                WordSetReturn();
                word.InsertBlock(kSigmaVD + CString(u"ＨＥＡＤ"));
                m_nWordLine += 3;
            }
            word.InsertBlock(kSigmaVD + CString(u"ＤＡＴＡ１"));
            m_nWordLine += 1;
        };
        // Weights and unit weights are asked of the layer's own working case, not of the driver's
        // case c. The pointer is valid only while slices lives, which is this pass of the loop.
        const arn::CCase* work = &slices->work;
        CString id;
        for (size_t j = 0; j < slices->shown.size(); ++j) {
            const arn::CSlice& slice = *slices->shown[j];
            const double q = surcharge ? SigmaVSurcharge(slice, s) : 0.0;
            for (int k = 0; k < slice.GetTisoCount(); ++k) {
                // The surcharge gets a row of its own ahead of the slice's first stratum. For the
                // third slice the rows are then numbered 3-0, 3-1, 3-2; without a surcharge they
                // begin at 3-1.
                if (k == 0 && q != 0) {
                    word.SetField(CString(u"Ｎａｍｅ"), CString(u"(上載荷重)"));
                    word.SetField(CString(u"Ｗｄ１"), SigmaVNum(q, 32));
                    id.Format(u"%d-0", int(j) + 1);
                    word.SetField(CString(u"ＳＩＤ"), id);
                    for (const char16_t* name : {u"Ｍｏｉｓｔ", u"ｈ１", u"ｈ２", u"Ａ", u"γ"})
                        word.SetField(CString(name), CString(u"-"));
                    word.SetField(CString(u"ｄ"), SigmaVNum(slice.GetWidth(), 33));
                    row();
                }
                const bool moist = slice.IsMoist(k);
                const double area = slice.GetArea(k);
                const double gamma = slice.GetGanma(work, k, 0);
                // Below the water level the piece counts with its submerged weight. With area 2, γ
                // 19 and γw 10, ww is 20, the row shows γ as 9 and the weight is reduced by 20.
                // The deduction is rounded as a weight before it is subtracted; above the water
                // level it is 0.
                const double ww = moist ? 0.0 : arn::CUnitFilter::RoundUnit(gammaW * area, 32);
                word.SetField(CString(u"Ｎａｍｅ"), slice.GetTisoName(k));
                word.SetField(CString(u"Ｍｏｉｓｔ"), CString(moist ? u"湿潤" : u"水中"));
                word.SetField(CString(u"ｈ１"), SigmaVNum(slice.GetTisoHtLeft(k), 19));
                word.SetField(CString(u"ｈ２"), SigmaVNum(slice.GetTisoHtRight(k), 20));
                // The width appears once per slice: on the surcharge row if there is one,
                // otherwise on the first stratum row. The remaining rows clear the field, which
                // would otherwise be set to the earlier value.
                word.SetField(CString(u"ｄ"), k == 0 && q == 0 ? SigmaVNum(slice.GetWidth(), 33) : CString());
                word.SetField(CString(u"Ａ"), SigmaVNum(area, 1));
                word.SetField(CString(u"γ"), SigmaVNum(moist ? gamma : gamma - gammaW, 16));
                word.SetField(CString(u"Ｗｄ１"), SigmaVNum(slice.GetWeight(work, k) - ww, 32));
                id.Format(u"%d-%d", int(j) + 1, k + 1);
                word.SetField(CString(u"ＳＩＤ"), id);
                row();
            }
        }
        // The total repeats the width and Wd computed for the layer's title. It is not added up
        // from the rounded figures in the rows, so it can differ from their sum in the last digit.
        word.SetField(CString(u"ｄ"), SigmaVNum(list.GetTotalD(), 33));
        word.SetField(CString(u"Ｗｄ１"), SigmaVNum(wd, 32));
        word.InsertBlock(kSigmaVD + CString(u"ＤＡＴＡ４"));
        m_nWordLine += 1;
        word.InsertBlock(kSigmaVD + CString(u"１１"));
        m_nWordLine += 2;
        WordGyokan(3);
    }
}

// Writes the surcharge table of a state only if that state is selected, at least one distributed
// or concentrated load acts in it, and its restraint sum is positive. Each table starts on a new
// page.
void CPrnManager::WordSliceKajuGeotextAll()
{
    const arn::CAnchorData* data = WordAnchorData(24);
    const arn::CCase* c = arn::CAnchorDriver::Get().GetCase();
    const arn::CConditionList* cl = SigmaVConditions();
    if (!data || !c || !cl || data->m_bSurcharge == 0)
        return;
    std::vector<arn::CShape*> loads;
    c->GetCustomActiveLoadList(*cl, loads, 0, nullptr);
    int acting[2] = {0, 0};
    for (const arn::CShape* shape : loads) {
        const auto* load = static_cast<const arn::CSpOverLoad*>(shape);
        if (!load->IsBunpu() && !load->IsSyutyu())
            continue;
        // Each comparison adds 0 or 1, so a load flagged for both states counts in both. Loads
        // that are neither distributed nor concentrated were passed over above.
        acting[0] += load->m_bNormal != 0;
        acting[1] += load->m_bSeismic != 0;
    }
    // Sum of the two force parts per state. A part of magnitude 9e32 is left out, since it would
    // swamp the sum: 120 and 9e32 give 120. Without a result both sums stay 0 and no table is
    // written.
    double restraint[2] = {0, 0};
    if (const arn::CArcAnchorResult* r = WordAnchorResult())
        for (int s = 0; s < 2; ++s)
            for (double part : {r->m_Pcos[size_t(s)], r->m_Psin[size_t(s)]})
                if (std::fabs(part) != 9e32)
                    restraint[s] += part;
    const int q = WordGeotextQuake();
    if (q != 2 && acting[0] > 0 && restraint[0] > 0) {
        WordSetReturn();
        WordSliceKajuGeotext(false);
    }
    if (q != 0 && acting[1] > 0 && restraint[1] > 0) {
        WordSetReturn();
        WordSliceKajuGeotext(true);
    }
}

void CPrnManager::WordSliceKajuGeotext(bool seismic)
{
    arn::CAnchorData* data = WordAnchorData(24);
    const arn::CCase* c = arn::CAnchorDriver::Get().GetCase();
    const arn::CConditionList* cl = SigmaVConditions();
    if (!data || !c || !cl)
        return;
    CWordServer& word = *m_pWord;
    const int s = seismic ? 1 : 0;
    WordCaseMemo(CString(u"σvに作用する上載荷重 集計表 ") + CString(seismic ? u"(地震時)" : u"(常時)"), false);
    const bool counted = data->m_bSurcharge == 1;
    const std::vector<arn::CAnchor*> layers = ArrangedCalcAnchors(*data);
    const int count = data->GetArrayAnchor().GetSize();
    CString text;
    for (int i = 0; i < count; ++i) {
        const arn::CAnchor* layer = i < int(layers.size()) ? layers[size_t(i)] : nullptr;
        if (!IsSigmaVListed(layer))
            continue;
        const std::unique_ptr<SigmaVSlices> slices = MakeSigmaVSlices(*cl, *c, *layer, counted);
        const arn::CSliceList& list = slices->list;
        // If surcharges are not counted the list stays empty, and the slices below get no load
        // rows.
        std::vector<arn::CShape*> loads;
        if (counted)
            slices->work.GetCustomActiveLoadList(*cl, loads, 0, nullptr);
        // A layer whose surcharge total is exactly 0 in this state is left out entirely, before
        // its title fields are set.
        if (slices->total[s] == 0)
            continue;
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        word.SetField(CString(u"ＱｖＮ０"), SigmaVNum(slices->total[s], 32));
        if (m_nWordLine + 5 < kGeotextKajuPage)
            WordGyokan(2);
        else
            WordSetReturn();
        // This query numbers the states 0 and 2, unlike the index s. Its answer also decides
        // whether the head is repeated after a page break.
        const bool hasKaju = list.IsKajuExist(seismic ? 2 : 0);
        if (hasKaju) {
            word.InsertBlock(kSigmaVK + CString(u"９"));
            m_nWordLine += 1;
            word.InsertBlock(kSigmaVK + CString(u"ＨＥＡＤ＿１０"));
            m_nWordLine += 3;
        }
        const bool rightUpper = list.IsRightUpper();
        for (size_t j = 0; j < slices->shown.size(); ++j) {
            const arn::CSlice& slice = *slices->shown[j];
            const bool last = j + 1 == slices->shown.size();
            // GetAlpha gives degrees, while CalcQ below is handed radians: 30 becomes about
            // 0.5236.
            const double alpha = slice.GetAlpha() * 3.14159265358979323846 / 180;
            const CString block
                = kSigmaVK + CString(slice.m_kaju[size_t(s)].count <= 1 ? u"ＤＡＴＡ＿１３" : u"ＤＡＴＡ＿１１");
            bool first = true;
            int rows = 0;
            // Writes one load row for the current slice. Number and width stand only on the
            // slice's first row, and first is not reset by a page break, so they are not repeated
            // on the new page.
            const auto put = [&](const arn::CSpOverLoad& load, const arn::sKaju& rec) {
                if (m_nWordLine + 1 >= kGeotextKajuPage) {
                    WordSetReturn();
                    if (hasKaju) {
                        word.InsertBlock(kSigmaVK + CString(u"ＨＥＡＤ＿１０"));
                        m_nWordLine += 3;
                    }
                }
                text.Format(u"%d-0", int(j) + 1);
                word.SetField(CString(u"Ｎｏ"), first ? text : CString());
                word.SetField(CString(u"ｂ"), first ? SigmaVNum(slice.GetWidth(), 33) : CString());
                // All value fields start as dashes, then the load's kind fills its own: q1 and q2
                // for a distributed load, Q and α otherwise. Without this, a row would keep values
                // set for the row before it.
                for (const char16_t* name : {u"Ｑ", u"ｑ１", u"ｑ２", u"α", u"ＱｖＮ"})
                    word.SetField(CString(name), CString(u"－"));
                if (load.IsBunpu()) {
                    word.SetField(CString(u"ｑ１"), SigmaVNum(rec.q1, 39));
                    word.SetField(CString(u"ｑ２"), SigmaVNum(rec.q2, 39));
                } else {
                    word.SetField(CString(u"Ｑ"), SigmaVNum(rec.Q, 39));
                    word.SetField(CString(u"α"), SigmaVNum(rec.alpha, 40));
                }
                word.SetField(CString(u"ＱｖＮ"), SigmaVNum(rec.QvN, 32));
                word.InsertBlock(block);
                m_nWordLine += 1;
                ++rows;
                first = false;
            };
            for (const arn::CShape* shape : loads) {
                const auto& load = *static_cast<const arn::CSpOverLoad*>(shape);
                if (!load.IsValidSettings() || (seismic ? load.m_bSeismic : load.m_bNormal) == 0)
                    continue;
                // A fresh record for each load, so nothing carries over from the last one. A load
                // for which CalcQ returns false gets no row.
                arn::sKaju rec;
                rec.Init();
                if (!load.CalcQ(rightUpper, slice.GetLeftX(), slice.GetRightX(), slice.GetWidth(), alpha, rec))
                    continue;
                put(load, rec);
                // A concentrated load on the right edge of the last slice
                // acts on that edge too.
                if (last && load.IsSyutyu()) {
                    arn::sKaju edge;
                    edge.Init();
                    // The edge is tested as a narrow strip around x: for 12.5 it runs from
                    // 12.4999999 to 12.5000001. Width and angle remain those of the last slice.
                    const double x = slice.GetRightX();
                    if (load.CalcQ(rightUpper, x - 1e-7, x + 1e-7, slice.GetWidth(), alpha, edge))
                        put(load, edge);
                }
            }
            // A sum row is needed only from two rows on, as a single row already shows the slice's
            // whole force. The sum is the slice's own surcharge value, not an addition of the
            // printed figures.
            if (rows >= 2) {
                word.SetField(CString(u"ＱｖＮ"), SigmaVNum(SigmaVSurcharge(slice, s), 32));
                word.InsertBlock(kSigmaVK + CString(u"ＤＡＴＡ＿１２"));
                m_nWordLine += 1;
            }
        }
    }
}
