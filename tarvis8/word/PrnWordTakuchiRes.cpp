// The residential-land Word report's list of every stored result: centre,
// moments and safety factors of both states, the blocks choosing the
// columns the case's seismic mode shows.
#include "report/PrnManager.h"

#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/word/WordServer.h"

namespace {

constexpr int kTakuchiResPage = 41;

CString TakuchiResR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString TakuchiResN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

} // namespace

void CPrnManager::WordTakuchiRes()
{
    arn::CTaisakukou* works = Taisakukou();
    if (!m_pWord || !m_pCase || !works || works->GetTakuchi().GetResSize() <= 0)
        return;
    const arn::CTakuchiData& data = works->GetTakuchi();
    CWordServer& word = *m_pWord;
    WordCaseMemo(CString(u"計算結果一覧表"), false);
    word.SetField(CString(u"Ｍｏｄｅ"), CString());
    const int quake = m_pCase->GetQuake();
    CString title(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿１Ｎ"), head(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿ＨＥＡＤ＿１"),
        row(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿１Ｎ");
    if (quake == 2) {
        title = CString(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿１Ｑ");
        row = CString(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿１Ｑ");
    } else if (quake == 1) {
        title = CString(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿１Ｑ");
        head = CString(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿ＨＥＡＤ＿２");
        row = CString(u"ＶＰ＿ＴａｋｕｃｈｉＲｅｓ＿ＤＡＴＡ＿２");
    }
    word.SetField(CString(u"Ｋｈ"), TakuchiResR(m_pCase->m_Kh, 21));
    const auto open = [&] {
        word.InsertBlock(title);
        m_nWordLine += 1;
        WordGyokan(3);
        word.InsertBlock(head);
        m_nWordLine += 4;
    };
    open();
    for (int i = 0; i < data.GetResSize(); ++i) {
        const arn::CTakuchiResult* res = data.GetActiveRes(i);
        if (!res)
            continue;
        if (m_nWordLine + 2 > kTakuchiResPage) {
            WordSetReturn();
            open();
        }
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        word.SetField(CString(u"ＸＯ"), TakuchiResR(res->XO, 33));
        // The centre's Y takes the digits of the X coordinates.
        word.SetField(CString(u"ＹＯ"), TakuchiResR(res->YO, 33));
        word.SetField(CString(u"ＭＲＱ"), TakuchiResN(res->MR[1], 52));
        word.SetField(CString(u"ＭＤＱ"), TakuchiResN(res->MD[1], 53));
        word.SetField(CString(u"ＦｓＱ"), TakuchiResR(res->Fs[1], 13));
        word.SetField(CString(u"ＭＲＮ"), TakuchiResN(res->MR[0], 52));
        word.SetField(CString(u"ＭＤＮ"), TakuchiResN(res->MD[0], 53));
        word.SetField(CString(u"ＦｓＮ"), TakuchiResR(res->Fs[0], 13));
        word.InsertBlock(row);
        m_nWordLine += 1;
    }
}
