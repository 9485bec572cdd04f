#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/Image.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/word/WordServer.h"
#include "view/ARNwinView.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kPortraitFlags = 1000;
constexpr int kValueSlots = 3000;
// Slots of the case report's forms.
enum { kSlotTitle = 0, kSlotCase = 1, kSlotFormula = 2, kSlotNormal = 3, kSlotSeismic = 4 };
// The section picture of the Word report: 170 x 110 mm at 8 pixels per mm.
constexpr int kPictureWidth = 1360;
constexpr int kPictureHeight = 880;
constexpr int kPictureDpi = 203;

// Slots of the coordinate tables.
enum { kSlotShape = 10, kSlotNo = 11, kSlotX = 12, kSlotY = 13 };
// The shapes the coordinate tables list, by kind.
const int kCoordinateKinds[4] = {arn::kTerrain, arn::kStratumLine, arn::kWaterLevel, arn::kSlideFace};
const char16_t* const kCoordinateNames[4] = {u"地形", u"地層線", u"水位", u"すべり面"};

// The coordinate tables of the site's shapes: a heading (kind and name)
// and the number and coordinates of each point.
struct CoordinateTable
{
    CString heading;
    std::vector<std::array<CString, 3>> rows;
};

std::vector<CoordinateTable> CoordinateTables()
{
    std::vector<CoordinateTable> tables;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return tables;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < cl->GetShapeSize(kCoordinateKinds[k]); ++i) {
            const arn::CShape& shape = *cl->GetShape(kCoordinateKinds[k], i);
            CoordinateTable& table = tables.emplace_back();
            table.heading = CString(kCoordinateNames[k]) + CString(u"　") + shape.GetName();
            for (int n = 0; n < shape.GetSize(); ++n) {
                const arn::CDPoint& p = *shape.GetAt(n);
                std::array<CString, 3>& row = table.rows.emplace_back();
                row[0].Format(u"%d", n + 1);
                row[1].Format(u"%.3f", p.x);
                row[2].Format(u"%.3f", p.y);
            }
        }
    return tables;
}

CString ResultLine(double fs, double pr, int state)
{
    CString line(state == 0 ? u"常時　" : u"地震時　");
    if (fs < -1e32)
        return line + CString(u"Fs = 未計算");
    CString text;
    text.Format(u"Fs = %.3f", fs);
    line += text;
    if (pr > -1e32) {
        text.Format(u"　Pr = %.2f", pr);
        line += text;
    }
    return line;
}

// The least Fs of a state over the steps of both ponding phases, with the
// Pr of that step; -9e32 without steps.
void LeastPondedFs(const arn::CTansuiData& data, int state, double& fs, double& pr)
{
    fs = pr = -9e32;
    for (const arn::CTansuiArray* phase : {&data.GetTansuiBase().m_up, &data.GetTansuiBase().m_down})
        for (int i = 0; i < phase->GetSize(); ++i) {
            const arn::CTansui* step = phase->GetAt(i);
            if (!step || step->m_RD[size_t(state)] < -1e32)
                continue;
            if (fs < -1e32 || step->m_RD[size_t(state)] < fs) {
                fs = step->m_RD[size_t(state)];
                pr = step->m_Pr[size_t(state)];
            }
        }
}

} // namespace

CPrnManager::CPrnManager() { m_DrawOption.Init(); }

CPrnManager::~CPrnManager() = default;

void CPrnManager::SetDocView(CARNwinDoc* doc, CARNwinView* view, int kind)
{
    m_pDoc = doc;
    m_pView = view;
    m_nPrintKind = kind;
    if (!view)
        return;
    m_DrawOption = view->DrawOption();
    if (kind == -1)
        m_nPrintKind = view->GetPrintKind();
    m_bViewFlag1 = view->m_bPeculiarRock != 0;
    m_bViewFlag2 = view->IsReplyPrint() != 0;
}

void CPrnManager::SetInsAll(CInsAll3* insAll, CPrintInfo* info)
{
    m_pInsAll = insAll;
    m_pPrintInfo = info;
}

void CPrnManager::SetCase(arn::CCase* c)
{
    m_pCase = c;
    if (c)
        m_arrPageFlag.assign(kPortraitFlags, 1);
    else
        m_arrPageFlag.clear();
}

void CPrnManager::Detach()
{
    m_values.RemoveAll();
    m_pDoc = nullptr;
    m_pView = nullptr;
}

int CPrnManager::GetPageFlag(int page) const
{
    if (page < 0 || page >= int(m_arrPageFlag.size()))
        return 1;
    return m_arrPageFlag[size_t(page)] == 2 ? 2 : 1;
}

CString CPrnManager::ReportTitle(int kind)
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

CString CPrnManager::FindPrnFolder()
{
    const CString prn = arn::GetAppPathFolderEx(CString(u"PrnFiles"));
    if (arn::IsFileRead(prn + CString(u"CaseMemoT.gfm")))
        return prn;
    QString parent = arn::GetAppPathFolder().ToQString();
    parent.chop(1);
    const qsizetype cut = parent.lastIndexOf(u'/');
    if (cut >= 0) {
        const CString gfm(parent.left(cut + 1) + QStringLiteral("gfm/"));
        if (arn::IsFileRead(gfm + CString(u"CaseMemoT.gfm")))
            return gfm;
    }
    return CString();
}

CPrnManager::Layout CPrnManager::LayoutOf(int kind)
{
    switch (kind) {
    case 6:
        return Layout::None;
    case 100:
        return Layout::Coordinates;
    case 101:
        return Layout::CaseOnly;
    default:
        return Layout::Section;
    }
}

void CPrnManager::SetCaseValues()
{
    m_values.RemoveAll();
    m_values.SetSize(kValueSlots);
    m_values.SetAt(kSlotTitle, ReportTitle(m_nPrintKind));
    m_values.SetAt(kSlotCase, m_pCase->GetCaseName());
    if (LayoutOf(m_nPrintKind) != Layout::Section)
        return;
    m_values.SetAt(kSlotFormula, arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    for (int state = 0; state < 2; ++state) {
        if (!(state == 0 ? m_pCase->HasNormal() : m_pCase->HasSeismic()))
            continue;
        double fs = m_pCase->m_Fs[size_t(state)], pr = m_pCase->m_Pr[size_t(state)];
        // The repeated-arc report gives the least circle's result, the
        // ponded one the least step's.
        if (m_nPrintKind == 10 && m_pDoc && m_pDoc->GetArcCase()) {
            fs = m_pDoc->GetArcCase()->GetMinFs(state == 1);
            pr = m_pDoc->GetArcCase()->GetMaxPr(state == 1);
        } else if (m_nPrintKind == 11 && m_pDoc && m_pDoc->GetTansuiArc()) {
            LeastPondedFs(m_pDoc->GetTansuiArc()->GetTansuiData(), state, fs, pr);
        }
        m_values.SetAt(state == 0 ? kSlotNormal : kSlotSeismic, ResultLine(fs, pr, state));
    }
}

void CPrnManager::LayCoordinates(const CString& form)
{
    for (const CoordinateTable& table : CoordinateTables()) {
        m_values.SetAt(kSlotShape, table.heading);
        m_pInsAll->SetPage(form, 1, CString(u"0"));
        for (const auto& row : table.rows) {
            for (int column = 0; column < 3; ++column)
                m_values.SetAt(kSlotNo + column, row[size_t(column)]);
            m_pInsAll->SetPage(form, 1, CString(u"1"));
        }
    }
}

void CPrnManager::Print()
{
    if (!m_pInsAll)
        return;
    m_pInsAll->SetSpace(1200, 900);
    // The layouts always take their forms from the program's PrnFiles.
    const CString forms = arn::GetAppPathFolderEx(CString(u"PrnFiles"));
    const Layout layout = m_pCase ? LayoutOf(m_nPrintKind) : Layout::None;
    int landscapeFirst = -1;
    if (layout != Layout::None)
        SetCaseValues();
    m_pInsAll->SetStart(&m_values, forms);
    if (layout != Layout::None)
        m_pInsAll->SetPage(CString(u"CaseMemoT.gfm"), 1, CString(u"0"));
    if (layout == Layout::Section) {
        m_pInsAll->SetReturn();
        landscapeFirst = m_pInsAll->m_nPage;
        m_pInsAll->SetSpace(600, 0);
        m_pInsAll->SetPage(CString(u"CaseMemoY.gfm"), 1, CString(u"0"));
    } else if (layout == Layout::Coordinates) {
        m_pInsAll->SetReturn();
        LayCoordinates(CString(u"CaseInput.gfm"));
    }
    m_pInsAll->SetEnd();
    const int pages = m_pInsAll->GetPageCount();
    if (pages > int(m_arrPageFlag.size()))
        m_arrPageFlag.resize(size_t(pages), 0);
    for (int page = landscapeFirst; landscapeFirst > 0 && page <= pages; ++page)
        m_arrPageFlag[size_t(page)] = 2;
}

void CPrnManager::DrawPageFigures(CWnd*, CDC* dc, int)
{
    if (!m_pInsAll || !m_pView || !dc || !m_pInsAll->m_pCurPage)
        return;
    // A copy: the figures never change the page's list under the loop.
    const std::vector<CLayoutItem> items = m_pInsAll->m_pCurPage->m_items;
    for (const CLayoutItem& item : items) {
        if (item.kind != int(FormItemKind::Frame) || item.name != CString(SectionFrameName()))
            continue;
        CDC* figure = m_pInsAll->GetGraphDC(dc);
        m_pView->DrawPrintSection(figure, item.rect, m_pCase);
        m_pInsAll->DeleteGraphDC();
    }
}

int CPrnManager::PrintWord(const CString& path)
{
    const CString folder = FindPrnFolder();
    if (folder.IsEmpty()) {
        AfxMessageBox(CString(u"印刷用データ gfm フォルダが見つかりません。"), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    m_strPrnFolder = folder;
    if (!m_pCase)
        return 0;
    SetCaseValues();
    CWordServer word;
    word.Open(folder + CString(u"CaseMemo.docx"), TRUE);
    word.SetField(CString(u"計算書名"), m_values.GetAt(kSlotTitle));
    word.SetField(CString(u"ケース名"), m_values.GetAt(kSlotCase));
    word.SetField(CString(u"計算式"), m_values.GetAt(kSlotFormula));
    word.SetField(CString(u"常時"), m_values.GetAt(kSlotNormal));
    word.SetField(CString(u"地震時"), m_values.GetAt(kSlotSeismic));
    if (LayoutOf(m_nPrintKind) == Layout::None) {
        word.Quit();
        AfxMessageBox(CString(u"印刷する項目がありません。"), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    word.InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿０"));
    if (m_pView && LayoutOf(m_nPrintKind) == Layout::Section) {
        auto picture = std::make_unique<QImage>(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        picture->fill(Qt::white);
        {
            CDC dc;
            dc.AttachImage(picture.get(), kPictureDpi, kPictureDpi);
            m_pView->DrawPrintSection(&dc, CRect(0, 0, kPictureWidth, kPictureHeight), m_pCase);
            dc.Detach();
        }
        word.InsertPicture(CString(SectionFrameName()), std::move(picture));
        word.InsertBlock(CString(u"ＣａｓｅＭｅｍｏ＿断面図"));
    }
    if (LayoutOf(m_nPrintKind) == Layout::Coordinates) {
        const char16_t* const columns[3] = {u"No", u"X", u"Y"};
        for (const CoordinateTable& table : CoordinateTables()) {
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
