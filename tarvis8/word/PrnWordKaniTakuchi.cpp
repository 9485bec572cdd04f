// The residential-land parts of the Word summary: the figure page with the
// slip totals and moments, and the per-segment table of the slip data.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "view/ARNwinView.h"

namespace {

// The last line that a table row may reach on a page.
constexpr int kTakuchiWordPage = 41;

CString TakuchiR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString TakuchiN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

// The sums of a segment table's rows.
struct WordTakuchiSums
{
    // Serves both for one segment's row and for the running totals, so the printing code can take
    // either. Everything starts at zero for the sums to build on.
    double d = 0, l = 0, W = 0, U = 0, NN = 0, NQ = 0, SN = 0, SQ = 0, H = 0;
    // Index 0 is the normal state and index 1 the seismic one.
    double MR[2] = {0, 0}, MD[2] = {0, 0};
};

} // namespace

void CPrnManager::WordKaniReportTakuchiPic()
{
    arn::CTaisakukou* works = Taisakukou();
    // Without a case, works or an active result the page is left out and the line count stays as
    // it was.
    if (!m_pCase || !works || !works->GetTakuchi().GetActiveRes(-1))
        return;
    CPrnStable report;
    WordSliceReport(report);
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    // The calculation fills the list and both factors. It comes before the picture, so that a
    // failure leaves nothing half written.
    if (!report.CalcTakuchiSlices(list, true, fsN, fsQ))
        return;
    const arn::CTakuchiTerms terms = arn::TakuchiTerms(list);
    // The picture and the block inserted after it depend on the same choice and have to be changed
    // together.
    const bool slices = m_pView && m_pView->DrawOption().flag[0] == 1;
    if (slices)
        WordInsertPicture(CString("SLICE_DANMEN"), CRect(0, 0, 975, 500));
    else
        WordInsertPicture(CString("DANMEN"), CRect(0, 0, 900, 450));
    if (m_pWord)
        m_pWord->InsertBlock(CString(slices ? u"ＶＰ＿Ｐｉｃｔｕｒｅ＿３" : u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"));
    // The lines are counted even when there is no Word server, which is why the test for it comes
    // only afterwards.
    m_nWordLine += 15;
    WordGyokan(3);
    if (!m_pWord)
        return;
    const std::pair<const char16_t*, CString> fields[] = {
        {u"Ｌ", TakuchiR(list.GetTotalL(), 22)},
        {u"Ａ", TakuchiR(list.GetTotalA(), 1)},
        {u"Ｕ", TakuchiR(list.GetTotalU(), 31)},
        {u"ＮＮ", TakuchiR(list.GetTotalN(), 24)},
        {u"ＳＮ", TakuchiR(list.GetTotalS(), 28)},
        {u"ＭＲＮ", TakuchiN(terms.MR[0], 52)},
        {u"ＭＤＮ", TakuchiN(terms.MD[0], 53)},
        {u"ＦｓＮ", TakuchiR(fsN, 13)},
        {u"ＮＱ", TakuchiR(list.GetTotalNNe(), 24)},
        {u"ＳＱ", TakuchiR(list.GetTotalSe(), 28)},
        // The seismic coefficient the calculation took.
        {u"Ｋｈ", TakuchiR(works->GetTakuchi().m_Kh, 21)},
        {u"Ｈ", TakuchiN(terms.H, 50)},
        {u"ＭＲＱ", TakuchiN(terms.MR[1], 52)},
        {u"ＭＤＱ", TakuchiN(terms.MD[1], 53)},
        {u"ＦｓＱ", TakuchiR(fsQ, 13)},
        {u"ＳｉｋｉＮａｍｅ",
            GetCalcMethodName(
                report.m_nCalcMethod, report.m_nTansuiMethod, report.m_nJanbuKind, report.m_nShinJanbuKind)},
    };
    // The fields must be set before the blocks below are inserted.
    for (const auto& [field, value] : fields)
        m_pWord->SetField(CString(field), value);
    const CString stem(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿");
    // Setting 1 puts both states into one block, 2 writes the two seismic blocks, and anything
    // else the two normal ones.
    switch (m_pCase->GetQuake()) {
    case 1:
        m_pWord->InsertBlock(stem + CString(u"４Ｂ"));
        break;
    case 2:
        m_pWord->InsertBlock(stem + CString(u"３Ｑ"));
        m_pWord->InsertBlock(stem + CString(u"４Ｑ"));
        break;
    default:
        m_pWord->InsertBlock(stem + CString(u"３Ｎ"));
        m_pWord->InsertBlock(stem + CString(u"４Ｎ"));
        break;
    }
}

// The argument matters only when both states are computed: the table is then split in two, and a
// non-zero value chooses the second half's heading and row. The totals are built afresh on each
// call.
void CPrnManager::WordKaniReportTK(int second)
{
    arn::CTaisakukou* works = Taisakukou();
    if (!m_pCase || !works || !works->GetTakuchi().GetActiveRes(-1))
        return;
    CPrnStable report;
    WordSliceReport(report);
    // Fills m_arrWork2 with one record for each segment. Without records no table is begun.
    report.MakeTakuchiResultSlice();
    const auto& records = report.m_arrWork2;
    if (records.empty())
        return;
    if (m_nWordLine > kTakuchiWordPage)
        WordSetReturn();
    else
        WordGyokan(2);
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    report.CalcTakuchiSlices(list, true, fsN, fsQ);

    const int quake = m_pCase->GetQuake();
    CString head(u"１Ｎ"), row(u"２Ｎ");
    if (quake == 2) {
        head = CString(u"１Ｑ");
        row = CString(u"２Ｑ");
    } else if (quake == 1) {
        head = CString(second ? u"８" : u"６");
        row = CString(second ? u"９" : u"７");
    }
    const CString stem(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＴＫ＿");
    // This and the helper below do nothing without a Word server, so the loop can go on counting
    // lines.
    const auto put = [this](const CString& block) {
        if (m_pWord)
            m_pWord->InsertBlock(block);
    };
    const auto set = [this](const char16_t* field, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(field), value);
    };
    if (m_nWordLine + 7 > kTakuchiWordPage)
        WordSetReturn();
    put(stem + head);
    m_nWordLine += 5;
    WordTakuchiSums sums;
    const int n = int(records.size());
    // The pass with i equal to n is the extra one that writes the totals row.
    for (int i = 0; i <= n; ++i) {
        WordTakuchiSums one;
        if (i < n) {
            int first = 0, last = 0;
            arn::CDPoint start, end;
            bool isArc = false;
            arn::CArc arc;
            // A segment the list does not know is left out of both the rows and the totals, and
            // its number is not given to another.
            if (!list.GetKukanInfo(i, first, last, start, end, isArc, arc))
                continue;
            // The width is added up from the list's slices, first to last inclusive: widths of
            // 1.5, 1.5 and 0.8 give 3.8. The other values come from the record at the same index,
            // so the list and the records must be in the same order.
            for (int j = first; j <= last && j < list.GetSize(); ++j)
                one.d += list.GetSlicePtr(j)->GetWidth();
            const arn::RESULTSLICE& r = *records[size_t(i)];
            one.l = r.l;
            one.W = r.W;
            one.U = r.U;
            one.NN = r.GetN(false);
            one.NQ = r.GetNNe();
            one.SN = r.S;
            one.SQ = r.Se;
            one.H = r.H;
            for (int k = 0; k < 2; ++k) {
                one.MR[k] = r.MR[k];
                one.MD[k] = r.MD[k];
            }
            // The unrounded values are added, so the total can differ in its last digit from the
            // sum of the printed rows.
            sums.d += one.d;
            sums.l += one.l;
            sums.W += one.W;
            sums.U += one.U;
            sums.NN += one.NN;
            sums.NQ += one.NQ;
            sums.SN += one.SN;
            sums.SQ += one.SQ;
            sums.H += one.H;
            for (int k = 0; k < 2; ++k) {
                sums.MR[k] += one.MR[k];
                sums.MD[k] += one.MD[k];
            }
        }
        const WordTakuchiSums& v = i < n ? one : sums;
        set(u"Ｎｏ", i < n ? FormatInt(i + 1, int(0x80000000), CString()) : CString(u"合計"));
        set(u"ｄ", TakuchiR(v.d, 5));
        set(u"ｌ", TakuchiR(v.l, 22));
        set(u"Ｗ", TakuchiR(v.W, 32));
        set(u"Ｕ", TakuchiR(v.U, 31));
        set(u"ＮＮ", TakuchiR(v.NN, 24));
        set(u"ＮＱ", TakuchiR(v.NQ, 24));
        set(u"ＳＮ", TakuchiR(v.SN, 28));
        set(u"ＳＱ", TakuchiR(v.SQ, 28));
        set(u"ＭＲＮ", TakuchiN(v.MR[0], 52));
        set(u"ＭＤＮ", TakuchiN(v.MD[0], 53));
        set(u"Ｈ", TakuchiN(v.H, 50));
        set(u"ＭＲＱ", TakuchiN(v.MR[1], 52));
        set(u"ＭＤＱ", TakuchiN(v.MD[1], 53));
        if (m_nWordLine + 2 > kTakuchiWordPage) {
            WordSetReturn();
            put(stem + head);
            // The count is set, not added to. Starting from 4, a continued page takes 36 rows
            // before the next heading.
            m_nWordLine = 4;
        }
        put(stem + row);
        ++m_nWordLine;
    }
}
