// The countermeasure Word report: one document per countermeasure or
// planning kind, its section framed by the title, the input conditions
// with the planned safety factors and the results.
#include "report/PrnManager.h"

#include "outside/arninput/Case.h"
#include "outside/arninput/Shape.h"
#include "outside/word/WordServer.h"
#include "report/PrnARN.h"

// Each section method fetches the same writer through GetWord(), so the document has to be opened
// here before the dispatch. A section may return without writing, as WordEarthwork does for a plan
// that never ran; the end block still follows.
void CPrnManager::WordTaisaku()
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    word->Open(GetPrnFolder() + CString(u"ARN_TAISAKU.docx"), TRUE);
    switch (m_nPrintKind) {
    case 1:
        WordHaido();
        break;
    case 2:
        WordMorido();
        break;
    case 3:
        WordRoadCut();
        break;
    case 4:
        WordUnderWater();
        break;
    case 5:
        WordHaneage();
        break;
    case 8:
        WordTaisakuPr();
        break;
    case 9:
        WordTaisakuHane();
        break;
    case 12:
        WordKeikakuKirido();
        break;
    case 13:
        WordKeikakuMorido();
        break;
    case 14:
    case 15:
        WordKeikakuAnchor();
        break;
    case 16:
        WordPerDateWater();
        break;
    // A kind not listed adds no section, so its document gets only the end block.
    default:
        break;
    }
    word->InsertBlock(CString(u"Ｅｎｄ"));
}

// Reads m_pCase, which WordEarthwork points at the plan's own case beforehand, so the factors
// shown are the plan's and not the report case's.
void CPrnManager::WordAutoCase()
{
    CWordServer* word = GetWord();
    if (!word || !m_pCase)
        return;
    const CString none;
    word->SetField(CString(u"ＰＦｓＮ"), FormatNum(m_pCase->m_PFs[0], 14, true, none));
    word->SetField(CString(u"ＰＦｓＱ"), FormatNum(m_pCase->m_PFs[1], 14, true, none));
    word->SetField(CString(u"Ｋｈ"), FormatNum(m_pCase->m_Kh, 21, true, none));
    // The steps are computed with the case's formula, named under the factors.
    word->SetField(CString(u"ＣａｌｃＮａｍｅ"), GetCalcMethodNameOp());
    // Both factors are set above whatever the state; the block picked here decides which are
    // shown. State 0 takes the N block and 2 the Q block, 4 lines each, and any other value takes
    // the combined block of 5.
    switch (m_pCase->GetQuake()) {
    case 0:
        word->InsertBlock(CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｎ"));
        m_nWordLine += 4;
        break;
    case 2:
        word->InsertBlock(CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿Ｑ"));
        m_nWordLine += 4;
        break;
    default:
        word->InsertBlock(CString(u"ＶＰ＿ＡｕｔｏＣａｓｅ＿ＮＱ"));
        m_nWordLine += 5;
        break;
    }
}

// The names are escaped because they go into the document's XML. The caller passes the block's
// height in lines, which must match the block or later page breaks shift.
void CPrnManager::WordAutoCaseName(const CString& block, int lines)
{
    CWordServer* word = GetWord();
    if (word && m_pCase) {
        word->SetField(CString(u"ＣａｓｅＮａｍｅ"), EscapeXml(m_pCase->GetCaseName()));
        word->SetField(CString(u"Ｔｅｒｒａｉｎ"), EscapeXml(CPrnARN::ActiveShapeNameOf(*m_pCase, arn::kTerrain)));
        word->SetField(CString(u"Ｗａｔｅｒ"), EscapeXml(CPrnARN::ActiveShapeNameOf(*m_pCase, arn::kWaterLevel)));
        word->SetField(CString(u"Ｓｌｉｐ"), EscapeXml(CPrnARN::ActiveShapeNameOf(*m_pCase, arn::kSlideFace)));
        word->InsertBlock(block);
    }
    m_nWordLine += lines;
}

void CPrnManager::WordTaisakuTitle(const CString& title)
{
    if (CWordServer* word = GetWord()) {
        word->SetField(CString(u"ＨｅａｄＴｉｔｌｅ"), title);
        word->InsertBlock(CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿ＴＩＴＬＥ"));
    }
    // The line count advances even without a writer, here and in the heading and spacer helpers
    // below.
    m_nWordLine += 3;
}

void CPrnManager::WordTaisakuKomidasi(const CString& title)
{
    if (CWordServer* word = GetWord()) {
        word->SetField(CString(u"Ｋｏｍｉｄａｓｉ"), title);
        word->InsertBlock(CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿Ｋｏｍｉｄａｓｉ"));
    }
    m_nWordLine += 1;
}

void CPrnManager::WordTaisakuMidasi(const CString& title)
{
    if (CWordServer* word = GetWord()) {
        word->SetField(CString(u"Ｍｉｄａｓｉ"), title);
        word->InsertBlock(CString(u"ＶＰ＿ＡＲＮＴＡＩＳＡＫＵ＿ＭＩＤＡＳＩ"));
    }
    m_nWordLine += 1;
}

void CPrnManager::WordTaisakuSpacer()
{
    if (CWordServer* word = GetWord())
        word->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
    m_nWordLine += 1;
}

// The caller sets the row's fields before the call. The head's fields must also still hold their
// values, since a page break inserts the head again.
void CPrnManager::WordTaisakuRow(const CString& head, int headLines, const CString& data, int limit)
{
    CWordServer* word = GetWord();
    if (!word)
        return;
    // With a limit of 41, a row at count 39 still fits and brings it to 40; the next row first
    // starts a new page and repeats the head.
    if (m_nWordLine + 1 >= limit) {
        WordSetReturn();
        word->InsertBlock(head);
        m_nWordLine += headLines;
    }
    word->InsertBlock(data);
    m_nWordLine += 1;
}
