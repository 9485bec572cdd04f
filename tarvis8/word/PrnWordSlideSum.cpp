// The slip-face totals table: one row per strength group of the slip face
// with its φ, tanφ, c and the sums of the group's slices, normal and, where
// computed, seismic.
#include "report/PrnManager.h"

#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"

#include <climits>

void CPrnManager::WordSlideSum()
{
    if (!m_pWord || !m_pCase)
        return;
    CPrnStable report;
    WordBindStable(report);
    // The ponding data of a ponding print case's slices.
    if (arn::CTaisakukou* works = Taisakukou())
        report.m_pTansuiData = &works->GetTansui();
    report.MakeResultSlice();
    const int groups = report.GetResultSliceNum();
    if (groups < 1)
        return;
    const int quake = m_pCase->GetQuake();
    // The fields naming the formula symbols the table's head shows.
    WordFelleSetumei(quake != 0 ? 1 : 0, nullptr);
    const bool useU = m_nWordKind != 2 || m_pCase->IsEnableU();
    const int head = (useU ? 0 : 8) + (groups != 1 ? 4 : 0);
    const int data = head + (quake == 1 ? 2 : 1);
    const CString headBlock = CString(u"ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＨＥＡＤ＿") + ToFullWidthNum(head);
    const CString dataBlock = CString(u"ＶＰ＿ＳｌｉｄｅＳｕｍ＿ＤＡＴＡ＿") + ToFullWidthNum(data);
    CWordServer& word = *m_pWord;
    word.SetField(CString(u"Ｇｅｎｂａ＿２"), quake == 1 ? CString(u"※上段：常時、下段：地震時") : CString());
    word.InsertBlock(headBlock);
    m_nWordLine += 4;
    const CString none;
    auto num = [&](double x, int code) { return FormatNum(x, code, true, none); };
    for (int i = 0; i < groups; ++i) {
        const arn::RESULTSLICE& rec = *report.m_arrWork1[size_t(i)];
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, INT_MIN, none));
        word.SetField(CString(u"φ"), FormatNum(arn::CUnitFilter::RoundUnit(rec.phi, 10), 10, true, none));
        word.SetField(CString(u"ｔａｎφ"), FormatTanDeg(rec.phi, true));
        word.SetField(CString(u"Ｃ"), FormatNum(arn::CUnitFilter::RoundUnit(rec.c, 3), 3, true, none));
        word.SetField(CString(u"Σｌ"), num(rec.l, 22));
        word.SetField(CString(u"ΣＮ"), num(rec.GetN(false), 24));
        word.SetField(CString(u"ΣＵ"), num(rec.U, 31));
        word.SetField(CString(u"ΣＳ"), num(rec.S, 28));
        word.SetField(CString(u"ΣＴ"), num(rec.GetT(false), 29));
        // A seismic-only case shows its seismic sums in the one row.
        const bool only = quake == 2;
        word.SetField(CString(only ? u"ΣＮ" : u"ΣＮＮｅ"), num(rec.GetNNe(), 24));
        word.SetField(CString(only ? u"ΣＳ" : u"ΣＳｅ"), num(rec.Se, 28));
        word.SetField(CString(only ? u"ΣＴ" : u"ΣＴＴｅ"), num(rec.GetTTe(), 29));
        if (m_nWordLine > 41) {
            WordSetReturn();
            // The repeated head takes its lines on the new page as well.
            word.InsertBlock(headBlock);
            m_nWordLine += 4;
        }
        word.InsertBlock(dataBlock);
        ++m_nWordLine;
    }
    if (m_nWordLine > 10)
        WordSetReturn();
}
