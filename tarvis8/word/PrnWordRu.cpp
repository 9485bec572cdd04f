// The effective-resistance section of the Word reports: the page title, the
// formula blocks of the effective resistance for the states the case
// computes with the surcharge legend, and a page per state with the slice
// division and the effective-resistance figure.
#include "report/PrnManager.h"

#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "word/WordSikiSlices.h"

namespace {

CString WordRuLegendName(const char16_t* n) { return CString(u"ＶＰ＿ＬｅｇｅｎｄＯｖｅｒＬｏａｄ＿") + CString(n); }

// Ponding calculations and Bishop or Janbu cases show the normal state only.
bool WordRuNormalOnly(const arn::CCase& c) { return c.IsTansuiKeisanModeNow() || c.IsCalcBishopJanbu(); }

} // namespace

void CPrnManager::WordRuSiki(int n)
{
    if (!m_pCase || !m_pWord)
        return;
    WordCaseMemo(CString(u"有効抵抗力計算式"), false);
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿４"));
    WordRuSikiBody(WordRuNormalOnly(*m_pCase) ? 0 : m_pCase->GetQuake(), 1);
    WordSliceRuPic(n);
}

void CPrnManager::WordRuSikiBody(int state, int closing)
{
    if (!m_pCase || !m_pWord)
        return;
    const int t = state;
    const int s = t == 2 ? 1 : t;
    const int k = m_nCalcMethod;
    const int sj = m_nShinJanbuKind < 0 ? 0 : m_nShinJanbuKind;
    const bool uOk = m_nWordKind == 2 ? m_pCase->IsEnableU() : true;
    const auto W = [](int n) { return CPrnManager::ToFullWidthNum(n); };
    CPrnStable report;
    WordBindStable(report);
    const CString v(u"０");
    CString u, o, c;
    if (k == 6) {
        u = W(s + 2 * sj + 2);
        c = CString(u"１０");
    } else {
        if (t == 1) {
            u = W(uOk ? 2 : 6);
            o = W(uOk ? 3 : 7);
        } else {
            u = W(uOk ? s + 2 : s + 6);
        }
        c = W(s + 4);
    }
    WordFelleSetumei(s != 0 ? 1 : 0, nullptr);
    const CString h = WordFelleSiki(k, m_nTansuiMethod, 2, report.GetStrengthKind());
    WordFormulaBlock(h, v);
    if (t == 1) {
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＰＣｏｍｍｏｎ＿０"));
        WordFormulaBlock(h, u);
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＰＣｏｍｍｏｎ＿１"));
        // SHIN-Janbu has no formula of its own for the seismic state here.
        WordFormulaBlock(h, o);
    } else {
        WordFormulaBlock(h, u);
    }
    if (closing != 0) {
        WordGyokan(2);
        WordFormulaBlock(h, c);
    }
    if (k == 6) {
        if (sj == 2)
            WordFormulaBlock(h, CString(u"１１"));
        else if (sj == 0)
            WordFormulaBlock(h, CString(u"１２"));
    }
    const CWordSikiSlices slices(report, *m_pCase);
    if (!((t != 0 && slices.HasQ()) || (t == 0 && slices.HasN())))
        return;
    const int quake = m_pCase->GetQuake();
    // The legend keeps with the formulas before it: on their page where it
    // fits, else with their last lines on the next.
    if (k == 4)
        m_pWord->InsertBlock(WordRuLegendName(quake != 0 ? u"１０" : u"９"));
    else if (k == 6 && sj == 0)
        m_pWord->InsertBlock(WordRuLegendName(u"１"));
    else if (k == 5 || k == 6)
        m_pWord->InsertBlock(WordRuLegendName(u"０"));
    else if (k == 0 || k == 2 || k == 3 || k == 8 || k == 9 || k == 7) {
        const char16_t* seismic = k == 9 ? u"６" : k == 7 ? u"８" : u"４";
        m_pWord->InsertBlock(WordRuLegendName(t != 0 ? seismic : k == 7 ? u"７" : u"３"));
    }
}

void CPrnManager::WordSliceRuPic(int n)
{
    if (!m_pCase || !m_pWord)
        return;
    const int m = WordRuNormalOnly(*m_pCase) ? 0 : m_pCase->GetQuake();
    const CString title(u"スライス分割図と有効抵抗力図");
    CString index;
    index.Format(u"%d", n);
    // The picture fills the template's 160 x 152 mm box at the pictures'
    // 8 pixels a millimetre, so that its texts keep their printed size.
    const CRect area(0, 0, 1280, 1216);
    if (m == 0 || m == 1) {
        WordSetReturn();
        WordCaseMemo(title + CString(m == 1 ? u"(常時)" : u""), false);
        WordInsertPicture(CString(u"SLICE_RU_N") + index, area);
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿２＿") + ToFullWidthNum(n));
        m_nWordLine += 27;
    }
    if (m == 1 || m == 2) {
        WordSetReturn();
        WordCaseMemo(title + CString(m == 1 ? u"(地震時)" : u""), false);
        WordInsertPicture(CString(u"SLICE_RU_Q") + index, area);
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿４＿") + ToFullWidthNum(n));
        m_nWordLine += 27;
    }
}
