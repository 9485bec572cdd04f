// The stability formula page of the Word reports: the heading, the
// formulas of the case's method for the normal and the seismic state, the
// closing and explanation blocks and the legend of the surcharge terms.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"

namespace {

// The page's lines by method, without and with the seismic state.
int AnteiSikiPageLines(int kind, bool fillDam, bool seismic)
{
    switch (kind) {
    case 1:
        return fillDam ? (seismic ? 42 : 33) : (seismic ? 33 : 27);
    case 3:
        return seismic ? 20 : 16;
    case 4:
        return seismic ? 15 : 12;
    case 5:
    case 7:
        return seismic ? 16 : 15;
    case 6:
        return seismic ? 14 : 11;
    default:
        return seismic ? 13 : 10;
    }
}

} // namespace

void CPrnManager::WordAnteiSiki(int seismic)
{
    if (!m_pWord || !m_pCase)
        return;
    CWordServer& word = *m_pWord;
    const int s = seismic != 0 ? 1 : 0;
    const int kind = m_nCalcMethod >= 0 ? m_nCalcMethod : m_pCase->m_nCalcType;
    const int quake = m_pCase->GetQuake();
    const bool seismicOnly = quake == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    CPrnStable report;
    WordBindStable(report);
    const int lines = AnteiSikiPageLines(kind, IsFillDam(), s == 1);
    const bool shin = kind == arn::CCase::kShinJanbu;
    const int b = shin ? 4 : 3;
    if (m_nWordLine + lines + (b + 1) * (s + 1) + 2 > 30)
        WordSetReturn();
    WordMidasi(CString(u"安定計算式"), 0, false);
    word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＲｅｐｏｒｔ＿１５"));
    m_nWordLine += 2;
    WordFelleSetumei(s, nullptr);
    const CString prefix = WordFelleSiki(kind, m_nTansuiMethod, 5, report.GetStrengthKind());
    const bool pore = m_nWordKind == 2 ? m_pCase->IsEnableU() : true;
    const int shinType = m_nShinJanbuKind < 0 ? 0 : m_nShinJanbuKind;
    const int normalNo = shin ? 2 * shinType : (pore ? 0 : 2);
    const int seismicNo = shin ? 2 * shinType + 1 : (pore ? 1 : 3);
    const CString closing = shin                         ? ToFullWidthNum(8 + s)
        : kind == arn::CCase::kFelleniusRa && quake == 2 ? CString(u"１４")
                                                         : ToFullWidthNum(4 + s);
    const auto formula = [&](const char16_t* title, int number) {
        if (title) {
            word.SetField(CString(u"Ｔｉｔｌｅ"), CString(title));
            word.InsertBlock(CString(u"ＶＰ＿ＣＦａｉＤｅｃ＿２"));
            ++m_nWordLine;
        }
        word.InsertBlock(prefix + ToFullWidthNum(number));
        m_nWordLine += b;
    };
    if (seismicOnly) {
        formula(nullptr, seismicNo);
    } else {
        formula(s == 1 ? u"＜常時＞" : nullptr, normalNo);
        if (s == 1)
            formula(u"＜地震時＞", seismicNo);
    }
    if ((kind == arn::CCase::kFelleniusPonding && s == 1) || m_nWordLine + lines <= 41)
        WordGyokan(2);
    else
        WordSetReturn();
    if (shin)
        word.InsertBlock(prefix + CString(u"１１"));
    word.InsertBlock(prefix + closing);
    if (s == 1 && (kind == 0 || kind == 2 || kind == 4 || kind == 8)) {
        const int m = kind == 4 ? 6 : quake == 2 ? 9 : 5;
        word.InsertBlock(CString(u"ＶＰ＿ＳｅｔｕｍｅｉＴ＿") + ToFullWidthNum(m));
    }
    if (kind == arn::CCase::kFelleniusPonding && s == 1) {
        WordSetReturn();
        word.InsertBlock(prefix + CString(u"７"));
    }
    m_nWordLine += lines;
    if (shin && shinType == 0) {
        word.InsertBlock(prefix + CString(u"１３"));
        m_nWordLine += 4;
    }

    // The legend of the surcharge terms, when such terms act in the state
    // the page shows.
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return;
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN = -9e32, fsQ = -9e32;
    report.CalcReportSliceList(list, driver, fsN, fsQ);
    list.CalcKaju(*cl, *m_pCase);
    const bool terms
        = s == 1 ? list.IsKajuExist(2) || list.m_arbitST.IsExistQ() : list.IsKajuExist(0) || list.m_arbitST.IsExistN();
    if (!terms)
        return;
    // The legend keeps with the formulas before it (its template block
    // says so): it shares their page where it fits and takes their last
    // lines along where it does not.
    const char16_t* legend = nullptr;
    switch (kind) {
    case 4:
        legend = s == 1 ? u"１０" : u"９";
        break;
    case 5:
        legend = u"０";
        break;
    case 6:
        if (shinType == 0)
            legend = u"１";
        else if (shinType <= 3)
            legend = u"０";
        break;
    case 0:
    case 2:
    case 3:
    case 8:
        legend = s == 1 ? u"４" : u"３";
        break;
    case 9:
        legend = s == 1 ? u"６" : u"３";
        break;
    case 7:
        legend = s == 1 ? u"８" : u"７";
        break;
    default:
        break;
    }
    if (!legend)
        return;
    word.InsertBlock(CString(u"ＶＰ＿ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿") + CString(legend));
}
