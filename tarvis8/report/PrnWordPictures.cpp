// The figures of the Word reports: a picture id names a figure of the case,
// which is drawn on a white bitmap of the picture's size and handed to the
// Word server, where it fills the picture placeholder of its name.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "dialogs/result/GraphRu.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TeikouData.h"
#include "outside/word/WordServer.h"
#include "view/ARNwinView.h"

#include <QImage>

namespace {

// Pictures are laid at 8 pixels per millimetre, so that the section's
// texts and lines keep their printed proportions.
constexpr int kPictureDpi = 203;
// Output target of the drawing calls that take one: a Word picture.
constexpr int kPictureTarget = 2;

bool IdHas(const CString& id, const char* text) { return id.Find(CString(text)) >= 0; }

// The number that follows the first `skip` characters of an id; -1 when
// there is none.
int IdNumberAfter(const CString& id, int skip)
{
    if (id.GetLength() <= skip)
        return -1;
    bool ok = false;
    const int n = id.Mid(skip).ToQString().section(u'_', 0, 0).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

CString CPrnManager::PictureName(const CString& id)
{
    CString name = id;
    if (IdHas(id, "_TansuiDown")) {
        name.Replace(CString("_TansuiDown"), CString());
    } else if (IdHas(id, "DANMEN_ANCHOR_A") && id.GetLength() >= 10) {
        // "DANMEN_ANCHOR_A%03d_P%03d": the P number of the last ten
        // characters, without its leading zeros.
        bool ok = false;
        const int p = id.Right(10).Mid(7, 3).ToQString().toInt(&ok);
        name.Format(CString("DANMEN_ANCHOR_%d"), ok ? p : 0);
    }
    return name;
}

void CPrnManager::WordInsertPicture(const CString& id, const CRect& rect)
{
    DrawPicture(m_Bitmap, id, rect);
    if (m_pWord)
        m_pWord->InsertPicture(PictureName(id), std::move(m_Bitmap));
    m_Bitmap.reset();
}

void CPrnManager::DeletePicture() { m_Bitmap.reset(); }

void CPrnManager::DrawPicture(std::unique_ptr<QImage>& target, const CString& id, const CRect& rect)
{
    CRect area(rect);
    area.NormalizeRect();
    target = std::make_unique<QImage>(std::max(1, area.Width()), std::max(1, area.Height()), QImage::Format_RGB32);
    target->setDotsPerMeterX(qRound(kPictureDpi / 0.0254));
    target->setDotsPerMeterY(qRound(kPictureDpi / 0.0254));
    // Every picture starts white; an id that names no figure stays so.
    target->fill(Qt::white);
    const CRect picture(0, 0, target->width(), target->height());

    const arn::ViewInf kept = m_ViewInf;
    CDC dc;
    dc.AttachImage(target.get(), kPictureDpi, kPictureDpi);
    dc.SetMapMode(MM_TEXT);
    const int background = dc.SetBkMode(TRANSPARENT);
    dc.IntersectClipRect(&picture);
    m_ViewInf.m_ptScroll = CPoint(0, 0);
    m_ViewInf.m_bPrintMode = false;
    m_ViewInf.m_bZoomed = false;
    m_ViewInf.m_ptLT = CPoint(picture.left + 50, picture.top + 50);
    m_ViewInf.m_ptRB = CPoint(picture.right - 50, picture.bottom - 50);

    arn::CTaisakukou* works = m_pTaisakukou ? m_pTaisakukou : Taisakukou();
    // Draws the section with the show-slices word given for this picture
    // only.
    auto section = [&](int showSlices, int tansuiIndex) {
        const arn::SHOWINFO option = m_DrawOption;
        if (showSlices == 1 && m_DrawOption.flag[0] == 0)
            m_DrawOption.Init();
        m_DrawOption.flag[0] = showSlices;
        DrawDanmenPicture(&dc, picture, tansuiIndex);
        m_DrawOption = option;
    };
    auto withViewFlag1 = [&](bool on, const std::function<void()>& draw) {
        const bool flag = m_bViewFlag1;
        m_bViewFlag1 = on;
        draw();
        m_bViewFlag1 = flag;
    };
    auto tansuiGraph = [&](int part) {
        CDC* dcs[3] = {nullptr, nullptr, nullptr};
        dcs[part] = &dc;
        if (works && works->GetTansui().IsResult())
            works->DrawTansuiGraph(dcs[0], picture, dcs[1], picture, dcs[2], picture, kPictureTarget);
        else if (const arn::CTansuiArc* ponded = m_pDoc ? m_pDoc->GetTansuiArc() : nullptr)
            ponded->DrawTansuiGraph(dcs[0], picture, dcs[1], picture, dcs[2], picture, kPictureTarget);
    };

    // The slice division and effective resistance of the case; a ponding
    // report hands the slices of its print case over first.
    auto resistance = [&](bool seismic) {
        arn::CConditionList* cl = GetConditionList();
        if (!m_pCase || !cl)
            return;
        arn::CCase work(*m_pCase);
        arn::CCalcDriver driver;
        driver.SetDataPtr(&work, cl);
        CGraphRu graph;
        graph.m_bQuake = seismic ? 1 : 0;
        graph.SetDrawArea(picture.left, picture.top, picture.right, picture.bottom, &dc);
        if ((m_nPrintKind == 7 || m_nPrintKind == 11) && m_pTansuiSlices)
            graph.DrawTansui(&driver, m_pTansuiSlices);
        else
            graph.Draw(&driver);
    };

    if (id == CString("SLICE_DANMEN")) {
        withViewFlag1(false, [&] { section(1, -1); });
    } else if (id == CString("DANMEN") || id == CString("DANMEN_N") || id == CString("DANMEN_Q")
        || id == CString("DANMEN_ANCHORMAE") || IdHas(id, "DANMEN_ANCHOR_A")) {
        section(0, -1);
    } else if (IdHas(id, "DANMEN_SLICE")) {
        // The slice figure of the case: the section with its slices.
        withViewFlag1(IdHas(id, "TansuiDown"), [&] { section(1, -1); });
    } else if (IdHas(id, "SLICE_RU_N") || IdHas(id, "SLICE_RU_Q")) {
        resistance(IdHas(id, "SLICE_RU_Q"));
    } else if (id == CString("TANSUI_WL_RD")) {
        tansuiGraph(0);
    } else if (id == CString("TANSUI_WL_PR")) {
        tansuiGraph(1);
    } else if (id == CString("TANSUI_LEGEND")) {
        tansuiGraph(2);
    } else if (id == CString("RU_SLICE")) {
        m_rcTeikouSlice = picture;
        if (works)
            works->GetTeikou().DrawSlice(&dc, picture, kPictureTarget);
    } else if (id == CString("RU_KUIAREA")) {
        m_rcTeikouPile = picture;
        if (works)
            works->GetTeikou().DrawKuihanni(&dc, m_rcTeikouSlice, m_rcTeikouPile, kPictureTarget);
    } else if (id == CString("RU_KUIAREA_LEGEND")) {
        if (works)
            works->GetTeikou().DrawHanrei(&dc, picture, kPictureTarget);
    } else if (IdHas(id, "TANSUI")) {
        // A ponding print case's section; a negative number draws nothing.
        const int n = IdNumberAfter(id, 6);
        if (n >= 0)
            withViewFlag1(true, [&] { section(m_DrawOption.flag[0], n); });
    }

    dc.SelectClipRgn(nullptr);
    dc.SetBkMode(background);
    dc.Detach();
    m_ViewInf = kept;
}

void CPrnManager::DrawDanmenPicture(CDC* dc, const CRect& rect, int tansuiIndex)
{
    if (!m_pView || !m_pCase || !dc)
        return;
    // The section is drawn by the view with the manager's settings for the
    // picture; the view's own settings are back afterwards, so writing a
    // document never changes what the window shows.
    const arn::SHOWINFO option = m_pView->DrawOption();
    const BYTE peculiar = m_pView->m_bPeculiarRock;
    const int kind = m_pView->m_nPrintKind;
    m_pView->DrawOption() = m_DrawOption;
    m_pView->m_bPeculiarRock = m_bViewFlag1 ? 1 : 0;
    m_pView->m_nPrintKind = m_nPrintKind;
    // The view draws the ponding levels of the case itself: the print case
    // of the index is not handed over.
    (void)tansuiIndex;
    m_pView->DrawPrintSection(dc, rect, m_pCase);
    m_pView->DrawOption() = option;
    m_pView->m_bPeculiarRock = peculiar;
    m_pView->m_nPrintKind = kind;
}
