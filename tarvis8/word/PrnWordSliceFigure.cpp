// The cross-section figure of the sliced slip surface under the slice
// tables, and the fixed explanation of the slice quantities.
#include "report/PrnManager.h"

#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"

void CPrnManager::WordSliceDanmenPic(CString id, CString block)
{
    // As on paper: the case-name line (the name where the reports print
    // it, unless every page's header names it already), the figure's title
    // and the framed picture.
    if (m_pWord) {
        const bool named = arn::CCase::GetPrintCaseName() == 1 && m_pCase && m_pWord->GetPageHeaderCaseLine().IsEmpty();
        m_pWord->SetField(
            CString(u"ＳｌｉｃｅＣａｓｅＮａｍｅ"), named ? EscapeXml(m_pCase->GetCaseName()) : CString());
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"));
    }
    m_nWordLine += 2;
    WordInsertPicture(id, CRect(0, 0, 1240, 760));
    if (m_pWord)
        m_pWord->InsertBlock(block);
    m_nWordLine += 29;
}

void CPrnManager::WordSlicePicExp(bool portrait)
{
    if (!m_pWord)
        return;
    if (portrait) {
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１"));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳｌｉｃｅＰｉｃＥｘｐ＿０"));
    } else {
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳｌｉｃｅＰｉｃＥｘｐ＿２"));
    }
}
