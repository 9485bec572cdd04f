// The blocks every slope Word report shares: the page title line, the
// numbered headings, the two extra heading blocks and the site blocks.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "report/PrnARN.h"
#include "outside/arninput/ConditionList.h"
#include "outside/word/WordServer.h"

void CPrnManager::WordCaseMemo(const CString& title, bool landscape)
{
    m_strWordSectionTitle = title;
    if (m_pWord) {
        m_pWord->SetField(CString(u"Ｔｉｔｌｅ"), title);
        m_pWord->InsertBlock(CString(landscape ? u"ＶＰ＿ＣａｓｅＭｅｍｏＹ＿１" : u"ＶＰ＿ＣａｓｅＭｅｍｏＴ＿１"));
    }
    ResetMidasiNo();
    m_nWordLine = 2;
}

void CPrnManager::WordPageTitle(const CString& title)
{
    const int line = m_nWordLine;
    WordCaseMemo(title, false);
    m_nWordLine = line + 2;
}

void CPrnManager::WordMidasi(const CString& title, int level, bool spacing)
{
    CString number;
    switch (level) {
    case 0:
        ++m_nMidasi1;
        m_nMidasi2 = m_nMidasi3 = 0;
        number.Format(u"%d.", m_nMidasi1);
        break;
    case 1:
        ++m_nMidasi2;
        m_nMidasi3 = 0;
        number.Format(u"%d.%d", m_nMidasi1, m_nMidasi2);
        break;
    case 2:
        ++m_nMidasi3;
        number.Format(u"%d.%d.%d", m_nMidasi1, m_nMidasi2, m_nMidasi3);
        break;
    default:
        break;
    }
    if (m_pWord) {
        m_pWord->SetField(CString(u"Ｍｉｄａｓｉ"), number);
        m_pWord->SetField(CString(u"Ｔｉｔｌｅ"), title);
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｍｉｄａｓｉ＿") + ToFullWidthNum(level));
    }
    ++m_nWordLine;
    if (spacing)
        WordGyokan(3);
}

// The headings of the conditions and the results parts take a line of the
// page as every other heading does, so that the page tests of what follows
// count it; at the top of a page no spacing follows them.
void CPrnManager::WordMidasi10()
{
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｍｉｄａｓｉ＿１０"));
    if (m_nWordLine++ > 0)
        WordGyokan(3);
}

void CPrnManager::WordMidasi11()
{
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｍｉｄａｓｉ＿１１"));
    if (m_nWordLine++ > 0)
        WordGyokan(3);
}

namespace {

void WordSiteFields(CWordServer& word, const arn::CCase* c)
{
    const arn::CConditionList* cl = GetConditionList();
    word.SetField(CString(u"Ｓｉｔｅ"), CPrnManager::EscapeXml(cl ? cl->m_siteName : CString()));
    word.SetField(CString(u"Ｃａｓｅ"), CPrnManager::EscapeXml(CPrnARN::CaseLineText(c)));
    word.SetField(CString(u"Ｒｅｍａｒｋｓ"), CPrnManager::EscapeXml(cl ? cl->m_remarks : CString()));
}

} // namespace

void CPrnManager::WordGenba(const CString& formulaName)
{
    if (m_pWord) {
        WordSiteFields(*m_pWord, m_pCase);
        m_pWord->SetField(CString(u"ＫｅｉｓａｎＳｉｋｉＮａｍｅ"), formulaName);
        // The report opening with its cover: the printed report has no
        // cover, and no page header stands on it.
        m_pWord->SetCoverPage();
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔ＿０"));
    }
    WordSetReturn();
    // The summary's page under the cover opens with its title, as on paper.
    WordCaseMemo(CString(u"安定計算総括表"), false);
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｇｅｎｂａ＿０"));
    m_nWordLine += 5;
    WordGyokan(2);
}

void CPrnManager::WordGenbaTitle(const CString& title)
{
    if (m_pWord)
        WordSiteFields(*m_pWord, m_pCase);
    WordCaseMemo(title, false);
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿Ｇｅｎｂａ＿３"));
    m_nWordLine += 5;
    WordGyokan(2);
}
