// The residential-land Word report's results chapter: the lever arms of
// every slice about the result's centre, the resisting and the driving
// moments slice by slice with their totals, and the safety factor of the
// active result, for each state the case computes. The numbers are those of
// the printed chapter, from the same calculation.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"

#include <functional>

namespace {

constexpr int kTakuchiResultPage = 41;
constexpr double kTakuchiResultPi = 3.1415926536;

CString TakuchiResultR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString TakuchiResultN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString TakuchiResultBlock(const char16_t* suffix) { return CString(u"ＶＰ＿Ｔａｋｕｃｈｉ＿") + CString(suffix); }

} // namespace

void CPrnManager::WordTakuchiResultTable(
    const CString& preface, const CString& head, int rows, const std::function<void(int)>& row)
{
    CWordServer& word = *m_pWord;
    word.SetField(CString(u"Ｎｏ"), CString());
    word.InsertBlock(preface);
    m_nWordLine += 1;
    word.InsertBlock(head);
    m_nWordLine += 4;
    for (int i = 0; i < rows; ++i) {
        if (m_nWordLine + 2 > kTakuchiResultPage) {
            WordSetReturn();
            word.SetField(CString(u"Ｎｏ"), CString());
            word.InsertBlock(preface);
            m_nWordLine = 1;
            word.InsertBlock(head);
            m_nWordLine += 4;
        }
        row(i);
    }
}

void CPrnManager::WordTakuchiResult()
{
    arn::CTaisakukou* works = Taisakukou();
    if (!m_pWord || !m_pCase || !works || !works->GetTakuchi().GetActiveRes(-1))
        return;
    CPrnStable report;
    WordSliceReport(report);
    // The slices about the result's centre with the case's own Kh, as the
    // printed chapter computes them.
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    const arn::CTakuchiResult* res = report.CalcTakuchiSlices(list, false, fsN, fsQ);
    const arn::CConditionList* cl = GetConditionList();
    if (!res || !cl)
        return;
    list.CalcKaju(*cl, *m_pCase);
    const arn::CTakuchiTerms terms = arn::TakuchiTerms(list);
    const int q = m_pCase->GetQuake();
    const bool loadN = list.IsKajuExist(0) || list.m_arbitST.IsExistN();
    const bool loadQ = list.IsKajuExist(2) || list.m_arbitST.IsExistQ();
    const bool load = q == 0 ? loadN : (q == 2 ? loadQ : (loadN || loadQ));
    const int n = list.GetSize();
    CWordServer& word = *m_pWord;
    const auto field = [&word](const char16_t* name, const CString& value) { word.SetField(CString(name), value); };
    const auto number = [](int i) { return FormatInt(i + 1, int(0x80000000), CString()); };

    ResetMidasiNo();
    WordMidasi(CString(u"計算結果"), 5, true);
    WordMidasi(CString(u"各モーメントの腕の長さ"), 0, true);

    // Lever arms; the seismic head adds the arm of the seismic force.
    field(u"Ｎｏ", CString());
    field(u"ＸＯ", TakuchiResultR(res->XO, 33));
    field(u"ＹＯ", TakuchiResultR(res->YO, 34));
    field(u"Ｋｈ", TakuchiResultR(m_pCase->m_Kh, 21));
    const bool leverQ = q != 0;
    WordTakuchiResultTable(
        TakuchiResultBlock(u"３Ｎ"), TakuchiResultBlock(leverQ ? u"ＨＥＡＤ＿１Ｑ" : u"ＨＥＡＤ＿１Ｎ"), n, [&](int i) {
            const arn::CTakuchiSliceTerms& t = terms.slices[size_t(i)];
            field(u"Ｎｏ", number(i));
            field(u"Ｘｇ", TakuchiResultN(t.centroid.x, 33));
            field(u"Ｙｇ", TakuchiResultN(t.centroid.y, 34));
            field(u"Ｘａ", TakuchiResultN(t.base.x, 33));
            field(u"Ｙａ", TakuchiResultN(t.base.y, 34));
            field(u"α", TakuchiResultN(t.alpha * 180 / kTakuchiResultPi, 2));
            field(u"Ｒｗ", TakuchiResultN(t.Rw, 51));
            field(u"Ｒｒ", TakuchiResultN(t.Rr, 51));
            field(u"Ｒｅ", TakuchiResultN(t.Re, 51));
            field(u"Ｒｔ", TakuchiResultN(t.Rt, 51));
            word.InsertBlock(TakuchiResultBlock(leverQ ? u"ＤＡＴＡ＿１Ｑ" : u"ＤＡＴＡ＿１Ｎ"));
            m_nWordLine += 1;
        });

    // The states the case computes, each framed by its caption in a
    // normal-and-seismic case, the seismic one on a page of its own.
    const auto states = [&](const std::function<void(int)>& table) {
        for (int state = 0; state < 2; ++state) {
            const bool seismic = state == 1;
            if (seismic ? q == 0 : q == 2)
                continue;
            if (q == 1) {
                if (seismic)
                    WordSetReturn();
                word.InsertBlock(TakuchiResultBlock(seismic ? u"４Ｑ" : u"４Ｎ"));
                m_nWordLine += 1;
            }
            table(state);
        }
    };

    // Resisting moments.
    WordSetReturn();
    WordMidasi(CString(u"抵抗モーメント"), 0, true);
    const bool arbit = list.m_arbitST.IsExist();
    states([&](int state) {
        const bool seismic = state == 1;
        WordTakuchiResultTable(
            TakuchiResultBlock(seismic ? u"３Ｑ" : u"３Ｎ"), TakuchiResultBlock(u"ＨＥＡＤ＿２"), n, [&](int i) {
                const arn::CSlice& s = *list.GetSlicePtr(i);
                const arn::SliceForce& f = s.Force(seismic);
                double S = f.S;
                if (arbit)
                    S += list.m_arbitST.CalcSumPerSlice(i).m_addS[state];
                field(u"Ｎｏ", number(i));
                field(u"ｄ", TakuchiResultR(s.GetWidth(), 5));
                field(u"ｌ", TakuchiResultR(s.GetLength(), 22));
                field(u"α", TakuchiResultN(s.m_d.alpha * 180 / kTakuchiResultPi, 2));
                field(u"φ", TakuchiResultN(arn::CUnitFilter::RoundUnit(s.GetPhi(), 10), 10));
                field(u"Ｃ", TakuchiResultN(arn::CUnitFilter::RoundUnit(s.GetC(), 3), 3));
                field(u"Ｎ", TakuchiResultR(seismic ? f.N - f.Ne : f.N, 24));
                field(u"Ｕ", TakuchiResultR(f.U, 31));
                field(u"Ｓ", TakuchiResultR(S, 28));
                field(u"ＭＲ", TakuchiResultN(terms.slices[size_t(i)].MR[state], 52));
                word.InsertBlock(TakuchiResultBlock(u"ＤＡＴＡ＿２"));
                m_nWordLine += 1;
            });
        field(u"ＭＲ", TakuchiResultN(terms.MR[state], 52));
        word.InsertBlock(TakuchiResultBlock(u"ＦＯＯＴ＿２"));
    });

    // Driving moments; the load term's column only where loads act.
    WordSetReturn();
    WordMidasi(CString(u"滑動モーメント"), 0, true);
    states([&](int state) {
        const bool seismic = state == 1;
        const char16_t* kind = load ? (seismic ? u"３Ｑ" : u"３Ｎ") : (seismic ? u"４Ｑ" : u"４Ｎ");
        WordTakuchiResultTable(TakuchiResultBlock(seismic ? u"３Ｑ" : u"３Ｎ"),
            TakuchiResultBlock(u"ＨＥＡＤ＿") + CString(kind), n, [&](int i) {
                const arn::CTakuchiSliceTerms& t = terms.slices[size_t(i)];
                field(u"Ｎｏ", number(i));
                field(u"Ｗ", TakuchiResultN(t.W, 32));
                field(u"Ｎ", TakuchiResultN(t.Nd[state], 24));
                field(u"Ｈ", seismic ? TakuchiResultN(t.H, 50) : CString(u"-"));
                field(u"ＷＲｗ", TakuchiResultN(t.WRw, 53));
                field(u"ＮＲｒ", TakuchiResultN(t.NdRr[state], 53));
                field(u"ＨＲｅ", seismic ? TakuchiResultN(t.HRe, 53) : CString(u"-"));
                if (load)
                    field(u"ＱＴＲｔ", TakuchiResultN(t.QTRt[state], 53));
                field(u"ＭＤ", TakuchiResultN(t.MD[state], 53));
                word.InsertBlock(TakuchiResultBlock(u"ＤＡＴＡ＿") + CString(kind));
                m_nWordLine += 1;
            });
        field(u"ＭＤ", TakuchiResultN(terms.MD[state], 53));
        word.InsertBlock(TakuchiResultBlock(u"ＦＯＯＴ＿") + CString(kind));
    });

    // The safety factor of the stored result.
    WordSetReturn();
    WordMidasi(CString(u"安全率計算結果"), 0, true);
    word.InsertBlock(TakuchiResultBlock(u"０"));
    const bool modified = m_nCalcMethod == 11;
    for (int state = 0; state < 2; ++state) {
        const bool seismic = state == 1;
        if (seismic ? q == 0 : q == 2)
            continue;
        if (q == 1)
            word.InsertBlock(TakuchiResultBlock(seismic ? u"５Ｑ" : u"５Ｎ"));
        field(u"ＭＤ", TakuchiResultN(res->MD[size_t(state)], 53));
        field(u"ＭＲ", TakuchiResultN(res->MR[size_t(state)], 52));
        field(seismic ? u"ＦｓＱ" : u"ＦｓＮ", TakuchiResultR(res->Fs[size_t(state)], 13));
        int block;
        if (seismic)
            block = modified ? (load ? 14 : 9) : (load ? 12 : 7);
        else
            block = modified ? (load ? 15 : 10) : (load ? 13 : 8);
        word.InsertBlock(TakuchiResultBlock(u"") + ToFullWidthNum(block));
    }
}
