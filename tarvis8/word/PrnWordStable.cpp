// The standard stability report as a Word document: the sections of the
// print items chosen in the result list, each after a page break (the
// slice summary after a landscape section) when an earlier item was chosen.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"

void CPrnManager::WordStable()
{
    if (!m_pWord)
        return;
    m_pWord->Open(GetPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
    m_nWordKind = 0;
    const arn::CConditionList* cl = GetConditionList();
    for (int n = 0; n <= 10; ++n) {
        if (!IsPrintItem(0, n))
            continue;
        // The C-φ back-calculation needs the case's set.
        if (n == 2 && (!m_pCase || !cl || m_pCase->GetCFID() == -1))
            continue;
        // The separator follows the selection of the earlier items, whether
        // or not their sections wrote anything.
        if (n > 0 && HasPrintItem(0, n)) {
            if (n == 8)
                m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
            else
                WordSetReturn();
        }
        switch (n) {
        case 0:
            WordKaniReport(0);
            break;
        case 1:
            WordKeisanJouken();
            break;
        case 2:
            WordCFai();
            break;
        case 3:
            WordFsPrRuBun();
            break;
        case 4:
            WordRuSiki(0);
            break;
        case 5:
            WordCaseItiran();
            break;
        case 6:
            WordInpZahyo();
            break;
        case 7:
            WordInpKajuTiso();
            break;
        case 8:
            WordSliceSum(0);
            break;
        case 9:
            WordSliceDetail();
            break;
        default:
            WordSliceZahyo();
            break;
        }
    }
    m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}
