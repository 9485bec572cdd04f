// The Word output of the report manager: until the kinds' own Word reports
// are written, every kind writes the case-memo document: its title, the
// case, its method and results, the section picture, and for the input
// data the coordinate tables.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/word/WordServer.h"
#include "report/CaseMemoLines.h"
#include "report/PrnAllInput.h"
#include "view/ARNwinView.h"

#include <QImage>

#include <memory>

namespace {

// The section picture: 170 x 110 mm at 8 pixels per mm.
constexpr int kWordPictureWidth = 1360;
constexpr int kWordPictureHeight = 880;
constexpr int kWordPictureDpi = 203;

CString WordReportTitle(int kind)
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

int CPrnManager::PrintWord(const CString& path)
{
    const CString folder = FindPrnFolder();
    if (folder.IsEmpty()) {
        AfxMessageBox(CString(u"印刷用データ gfm フォルダが見つかりません。"), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    m_strPrnFolder = folder;
    m_pTaisakukou = m_pDoc ? m_pDoc->GetTaisakukou() : nullptr;
    if (!m_pCase)
        return 0;
    if (m_nPrintKind == 6) {
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    const bool section = m_nPrintKind != 100 && m_nPrintKind != 101;
    CWordServer word;
    word.Open(folder + CString(u"CaseMemo.docx"), TRUE);
    word.SetField(CString(u"計算書名"), WordReportTitle(m_nPrintKind));
    word.SetField(CString(u"ケース名"), m_pCase->GetCaseName());
    CString lines[2];
    if (section) {
        double fs[2] = {m_pCase->m_Fs[0], m_pCase->m_Fs[1]}, pr[2] = {m_pCase->m_Pr[0], m_pCase->m_Pr[1]};
        if (m_nPrintKind == 10 && m_pDoc && m_pDoc->GetArcCase())
            for (int s = 0; s < 2; ++s) {
                fs[s] = m_pDoc->GetArcCase()->GetMinFs(s == 1);
                pr[s] = m_pDoc->GetArcCase()->GetMaxPr(s == 1);
            }
        if (m_pCase->HasNormal())
            lines[0] = casememo::ResultLine(fs[0], pr[0], 0);
        if (m_pCase->HasSeismic())
            lines[1] = casememo::ResultLine(fs[1], pr[1], 1);
        word.SetField(CString(u"計算式"), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    } else {
        word.SetField(CString(u"計算式"), CString());
    }
    word.SetField(CString(u"常時"), lines[0]);
    word.SetField(CString(u"地震時"), lines[1]);
    word.InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿０"));
    if (m_pView && section) {
        auto picture = std::make_unique<QImage>(kWordPictureWidth, kWordPictureHeight, QImage::Format_RGB32);
        picture->fill(Qt::white);
        {
            CDC dc;
            dc.AttachImage(picture.get(), kWordPictureDpi, kWordPictureDpi);
            m_pView->DrawPrintSection(&dc, CRect(0, 0, kWordPictureWidth, kWordPictureHeight), m_pCase);
            dc.Detach();
        }
        word.InsertPicture(CString(casememo::SectionFrameName()), std::move(picture));
        word.InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿断面図"));
    }
    if (m_nPrintKind == 100) {
        const char16_t* const columns[3] = {u"No", u"X", u"Y"};
        for (const CPrnAllInput::CoordinateTable& table : CPrnAllInput::CoordinateTables()) {
            word.SetField(CString(u"形状"), table.heading);
            word.SetCell(CString(u"all"), -1, CString());
            for (size_t row = 0; row < table.rows.size(); ++row)
                for (size_t column = 0; column < 3; ++column)
                    word.SetCell(CString(columns[column]), long(row), table.rows[row][column]);
            word.InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿座標"));
        }
    }
    word.InsertBlock(CString(u"Ｅｎｄ"));
    const long saved = word.SaveAs(path);
    const CString error = word.GetLastError();
    word.Quit();
    if (!saved) {
        AfxMessageBox(CString(u"Wordファイルを保存できませんでした。\n") + error, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}
