// The stability formula page of the residential-land formulas in the Word
// calculation conditions: the moment equilibrium about the result's centre
// for the states the case computes, the symbols, the centre, and the
// legend of the load terms where loads or arbitrary deterrent forces act.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"

#include <initializer_list>

void CPrnManager::WordAnteiSikiTakuchi()
{
    arn::CTaisakukou* works = Taisakukou();
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pWord || !m_pCase || !cl || !works || !works->GetTakuchi().GetActiveRes(-1))
        return;
    // The page wants 29 of 30 lines: it starts a page unless it has one.
    if (m_nWordLine + 29 > 30)
        WordSetReturn();
    WordMidasi(CString(u"安定計算式"), 0, false);
    WordPut(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１５"));
    m_nWordLine += 2;
    WordFelleSetumei(2, nullptr);
    const CString stem(m_nCalcMethod == 11 ? u"ＶＰ＿ＢａｓＴａｋｕｃｈｉＵＢ" : u"ＶＰ＿ＢａｓＴａｋｕｃｈｉ");
    // The formula blocks by seismic setting; a null breaks the page before
    // the moment centre.
    const auto blocks = [&](std::initializer_list<const char16_t*> suffixes, int lines) {
        for (const char16_t* suffix : suffixes) {
            if (suffix)
                WordPut(stem + CString(suffix));
            else
                WordSetReturn();
        }
        m_nWordLine += lines;
    };
    const int quake = m_pCase->GetQuake();
    if (quake == 2)
        blocks({u"＿４", u"＿０", u"＿６", nullptr, u"＿１"}, 23);
    else if (quake == 0)
        blocks({u"＿５", u"＿１０", u"＿７", nullptr, u"＿２"}, 21);
    else
        blocks({u"＿３Ｎ", u"＿５", u"＿３Ｑ", u"＿４", u"＿０", nullptr, u"＿８", u"＿１"}, 23);

    // The legend of the load terms.
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    if (!WordTakuchiSlices(list, fsN, fsQ))
        return;
    list.CalcKaju(*cl, *m_pCase);
    if (!list.IsKajuExist(quake) && list.m_arbitST.GetSize() < 1)
        return;
    // The legend keeps with the formulas before it: on their page where
    // it fits, else with their last lines on the next.
    const int legend = quake == 1 ? 14 : quake == 2 ? 12 : 13;
    WordGyokan(1);
    WordPut(CString(u"ＶＰ＿ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿") + ToFullWidthNum(legend));
}
