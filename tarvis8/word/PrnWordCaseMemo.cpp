// The case-memo Word document that the kinds' Word reports write until
// their own blocks are laid: the report's title, the case, its method and
// the results of each state, the section picture, and for the input data
// the coordinate tables.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/word/WordServer.h"
#include "report/CaseMemoLines.h"
#include "report/PrnAllInput.h"

namespace {

// The section picture: 170 x 110 mm at 8 pixels per mm.
constexpr int kCaseMemoPictureWidth = 1360;
constexpr int kCaseMemoPictureHeight = 880;

// Kinds not listed, including new ones, get the countermeasure title.
CString CaseMemoWordTitle(int kind)
{
    switch (kind) {
    case 0:
        return CString(u"安定計算書");
    case 10:
        return CString(u"繰り返し円弧計算書");
    case 11:
        return CString(u"湛水時繰り返し円弧計算書");
    case 100:
        return CString(u"入力座標データ");
    case 101:
        return CString(u"法枠荷重計算書");
    default:
        return CString(u"対策工検討計算書");
    }
}

} // namespace

// Writes the whole memo in one pass: the template is opened, the head fields are set, the head
// block is inserted, then the picture or the coordinate tables follow. It does nothing without a
// Word server or a case.
void CPrnManager::WordCaseMemoPage()
{
    CWordServer* word = GetWord();
    if (!word || !m_pCase)
        return;
    // Kinds 100 and 101 have no results, formula or section picture; every other kind gets all
    // three.
    const bool section = m_nPrintKind != 100 && m_nPrintKind != 101;
    word->Open(GetPrnFolder() + CString(u"CaseMemo.docx"), TRUE);
    word->SetField(CString(u"計算書名"), CaseMemoWordTitle(m_nPrintKind));
    word->SetField(CString(u"ケース名"), m_pCase->GetCaseName());
    CString lines[2];
    if (section) {
        double fs[2] = {m_pCase->m_Fs[0], m_pCase->m_Fs[1]}, pr[2] = {m_pCase->m_Pr[0], m_pCase->m_Pr[1]};
        // For kind 10 the case's own results give way to those of the arc search: the smallest
        // safety factor and the largest required force of each state. Without an arc case in the
        // document, the case's own values remain.
        if (m_nPrintKind == 10 && m_pDoc && m_pDoc->GetArcCase())
            for (int s = 0; s < 2; ++s) {
                fs[s] = m_pDoc->GetArcCase()->GetMinFs(s == 1);
                pr[s] = m_pDoc->GetArcCase()->GetMaxPr(s == 1);
            }
        // A state the case does not have leaves its line empty, yet both fields are still set
        // below.
        if (m_pCase->HasNormal())
            lines[0] = casememo::ResultLine(fs[0], pr[0], 0);
        if (m_pCase->HasSeismic())
            lines[1] = casememo::ResultLine(fs[1], pr[1], 1);
        word->SetField(CString(u"計算式"), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    } else {
        // Set to empty rather than skipped, so each kind gives the head block the same set of
        // fields.
        word->SetField(CString(u"計算式"), CString());
    }
    word->SetField(CString(u"常時"), lines[0]);
    word->SetField(CString(u"地震時"), lines[1]);
    word->InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿０"));
    m_nWordLine += 6;
    if (section) {
        WordInsertPicture(CString("DANMEN"), CRect(0, 0, kCaseMemoPictureWidth, kCaseMemoPictureHeight));
        word->InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿断面図"));
        m_nWordLine += 2;
    }
    if (m_nPrintKind == 100) {
        const char16_t* const columns[3] = {u"No", u"X", u"Y"};
        for (const CPrnAllInput::CoordinateTable& table : CPrnAllInput::CoordinateTables()) {
            word->SetField(CString(u"形状"), table.heading);
            // Comes before the rows are filled, as the tables share the same cell names and may
            // differ in length; placed after the loop, it would come too late for the table being
            // laid.
            word->SetCell(CString(u"all"), -1, CString());
            for (size_t row = 0; row < table.rows.size(); ++row)
                for (size_t column = 0; column < 3; ++column)
                    word->SetCell(CString(columns[column]), long(row), table.rows[row][column]);
            word->InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿座標"));
            // Two lines for the heading part plus one per row, so a table of 10 points counts as
            // 12.
            m_nWordLine += 2 + int(table.rows.size());
        }
    }
    // The closing block comes last for every kind, after the optional picture and tables.
    word->InsertBlock(CString(u"Ｅｎｄ"));
}
