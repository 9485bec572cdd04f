// The figures of the Word reports: a picture id names a figure of the case,
// which is drawn on a white bitmap of the picture's size and handed to the
// Word server, where it fills the picture placeholder of its name.
#include "report/PrnManager.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "report/PrnFigureDrawer.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/EditMarksOff.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TeikouData.h"
#include "outside/word/WordServer.h"
#include "view/ARNwinView.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Pictures are laid at 8 pixels per millimetre, so that the section's
// texts and lines keep their printed proportions.
constexpr int kPictureDpi = 203;
// Output target of the drawing calls that take one: a Word picture.
constexpr int kPictureTarget = 2;

// The frame line of the printed figure frames, 0.2 mm, at the pictures'
// resolution.
constexpr int kPictureFrameWidth = 2;

// The figures that stand in a frame on paper (the sections, the C-φ graph,
// the anchor figures and the contours): their pictures carry the same line
// round their edge.
void FramePicture(QImage& image)
{
    const int w = image.width(), h = image.height(), t = std::min({kPictureFrameWidth, w, h});
    QPainter painter(&image);
    painter.fillRect(0, 0, w, t, Qt::black);
    painter.fillRect(0, h - t, w, t, Qt::black);
    painter.fillRect(0, 0, t, h, Qt::black);
    painter.fillRect(w - t, 0, t, h, Qt::black);
}

bool IdHas(const CString& id, const char* text) { return id.Find(CString(text)) >= 0; }

bool FramedOnPaper(const CString& id)
{
    return id == CString("SLICE_DANMEN") || id == CString("DANMEN") || id == CString("C_FAI_PIC")
        || IdHas(id, "DANMEN_ANCHOR") || IdHas(id, "_CONTOUR");
}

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
    const arn::CEditMarksOff marksOff(::GetConditionList());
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
    // Residential-land pictures mark the moment centre while they draw.
    struct PictureTakuchiFlag
    {
        arn::CTaisakukou* works;
        ~PictureTakuchiFlag()
        {
            if (works)
                works->m_bTakuchiDraw = false;
        }
    } const takuchiFlag {m_nPrintKind == 19 ? works : nullptr};
    if (takuchiFlag.works)
        takuchiFlag.works->m_bTakuchiDraw = true;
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

    CPrnFigureDrawer drawer(*this);
    drawer.SetPicture(true);
    const CString printed = PrintFigureName(id);
    bool framed = FramedOnPaper(id);
    if (id == CString("SLICE_DANMEN")) {
        withViewFlag1(false, [&] { drawer.Draw(&dc, printed, picture); });
    } else if (IdHas(id, "SLICE_RU_N") || IdHas(id, "SLICE_RU_Q")) {
        // A ponding report's picture names the print case it shows.
        const int n = IdNumberAfter(id, 10);
        m_nPicturePage = n >= 0 ? n + 1 : -1;
        drawer.Draw(&dc, printed, picture);
    } else if (id == CString("DANMEN_N") || id == CString("DANMEN_Q")) {
        // The state is the one of the anchor driver's repeated arcs.
        arn::CArcCase* arcCase = works && works->GetMode() == 24 ? arn::CAnchorDriver::Get().GetArcCase() : nullptr;
        const int kept = arcCase ? arcCase->GetKey().m_nQuake : 0;
        if (arcCase) {
            arcCase->GetKey().m_nQuake = id == CString("DANMEN_N") ? 0 : 2;
            arn::CAnchorDriver::Get().RemakeContour(false);
        }
        drawer.DrawPlain(&dc, picture);
        if (arcCase)
            arcCase->GetKey().m_nQuake = kept;
    } else if (IdHas(id, "DANMEN_SLICE")) {
        withViewFlag1(IdHas(id, "TansuiDown"), [&] {
            const arn::SHOWINFO option = m_DrawOption;
            if (m_DrawOption.flag[0] == 0)
                SaveDrawOption(nullptr);
            m_DrawOption.flag[0] = 1;
            const int kind = m_nPrintKind;
            DrawSliceFigure(&dc, m_ViewInf, id, picture, (kind == 7 || kind == 11 || kind == 17) ? kind : 0);
            m_DrawOption = option;
        });
    } else if (id == CString("ARC_FS_MIN_CONTOUR") || id == CString("ARC_PR_MAX_CONTOUR")) {
        // The contours of the state the arc case shows; nothing remade.
        arn::CArcCase* arcCase = drawer.SelectedArcCase();
        const int kept = arcCase ? arcCase->GetKey().m_bContour : 0;
        const int keptKind = arcCase ? arcCase->GetKey().m_nResultKind : 0;
        if (arcCase) {
            arcCase->GetKey().m_bContour = 1;
            arcCase->GetKey().m_nResultKind = id == CString("ARC_PR_MAX_CONTOUR") ? arn::CRepeateKey::kResultGreatestPr
                                                                                  : arn::CRepeateKey::kResultLeastFs;
        }
        drawer.DrawPlain(&dc, picture);
        if (arcCase) {
            arcCase->GetKey().m_bContour = kept;
            arcCase->GetKey().m_nResultKind = keptKind;
        }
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
    } else if (!printed.IsEmpty()) {
        drawer.Draw(&dc, printed, picture);
    } else if (IdHas(id, "TANSUI")) {
        // A ponding print case's section; a negative number draws nothing.
        const int n = IdNumberAfter(id, 6);
        framed = n >= 0;
        if (n >= 0)
            withViewFlag1(true, [&] {
                const arn::SHOWINFO option = m_DrawOption;
                if (m_DrawOption.flag[0] == 0)
                    SaveDrawOption(nullptr);
                m_DrawOption.flag[0] = option.flag[0];
                DrawDanmenPicture(&dc, picture, n);
                m_DrawOption = option;
            });
    }
    m_nPicturePage = -1;

    dc.SelectClipRgn(nullptr);
    dc.SetBkMode(background);
    dc.Detach();
    m_ViewInf = kept;
    if (framed)
        FramePicture(*target);
}

void CPrnManager::DrawDanmenPicture(CDC* dc, const CRect& rect, int tansuiIndex)
{
    // The print case of a ponding picture is the page after its index
    // (none for -1); the section is the printed one, so the view's own
    // settings are never touched.
    const int keptPage = m_nPicturePage;
    m_nPicturePage = tansuiIndex >= 0 ? tansuiIndex + 1 : -1;
    DrawDanmen(dc, rect);
    m_nPicturePage = keptPage;
}

CString CPrnManager::PrintFigureName(const CString& id)
{
    struct Entry
    {
        const char* id;
        const char16_t* name;
    };
    // Exact ids, in the order of the tests.
    static const Entry exact[] = {
        {"C_FAI_PIC", u"粘着力と内部摩擦角関係図"},
        {"SLICE_DANMEN", u"スライス付断面図"},
        {"DANMEN", u"断面図"},
        {"DANMEN_ANCHORMAE", u"アンカー基礎図"},
        {"ARC_FS_MIN_CONTOUR_N", u"繰円-最小安全率等高線図常時"},
        {"ARC_FS_MIN_CONTOUR_Q", u"繰円-最小安全率等高線図地震時"},
        {"ARC_PR_MAX_CONTOUR_N", u"繰円-最大抑止力等高線図常時"},
        {"ARC_PR_MAX_CONTOUR_Q", u"繰円-最大抑止力等高線図地震時"},
        {"ARC_C_PHI", u"繰円-Cφ関係図"},
        {"PLAN_TERRAIN_LINE_DISP", u"計画地形線表示"},
        {"OVERALL_PLAN_TERRAIN_LINE", u"計画地形線全体図"},
        {"NEWMARK_ARC", u"ニューマーク円弧"},
        {"FS_RAIN_SEL", u"安全率と降雨の選択"},
        {"RAIN_WAVE", u"降雨波形"},
        {"FS_RAIN_CHANGE_WITH_TIME", u"安全率と降雨の経時変化図"},
        {"SAUSE_INIT", u"浸透流初期画面"},
        {"STEADY_FLOW_ANALYSIS_RESULT", u"定常流解析結果画面"},
        {"SAUSE_RESULT", u"浸透流結果画面"},
        {"MESH_TRANSIENT_ANALYSIS", u"非定常解析時メッシュ図"},
        {"MESH_STEADY_ANALYSIS", u"定常解析時メッシュ図"},
    };
    for (const Entry& e : exact)
        if (id == CString(e.id))
            return CString(e.name);
    if (IdHas(id, "SLICE_RU_Q"))
        return CString(u"有効抵抗力分布図_地震専用");
    if (IdHas(id, "SLICE_RU_N"))
        return CString(u"有効抵抗力分布図");
    if (IdHas(id, "DANMEN_ANCHOR_A") && id.GetLength() >= 10)
        return CString(u"アンカー配置図") + id.Right(10);
    // The soil or layer number follows the id's prefix; a negative one
    // names no figure.
    const auto numbered = [&](const char* prefix, const char16_t* name) {
        const int n = IdNumberAfter(id, int(std::strlen(prefix)));
        return n >= 0 ? CString(name) + CString(QString::number(n)) : CString();
    };
    if (IdHas(id, "UNSATURATED_PENETRATION_CHARACTERISTICS_"))
        return numbered("UNSATURATED_PENETRATION_CHARACTERISTICS_", u"不飽和浸透特性グラフ図");
    if (IdHas(id, "DRAINAGE_GRAPH_"))
        return numbered("DRAINAGE_GRAPH_", u"排水層グラフ図");
    return CString();
}
