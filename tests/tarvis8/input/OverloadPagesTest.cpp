// The load page of the input window and its two child pages.
#include "common/WindowDriver.h"
#include "dialogs/input/InputExtArbitDlg.h"
#include "dialogs/input/InputExtOverloadSubDlg.h"
#include "dialogs/input/InputOverloadDlg.h"
#include "dialogs/input/InputOverloadWakuDlg.h"
#include "dialogs/input/InputWnd.h"
#include "dialogs/input/IwBaseWnd.h"
#include "dialogs/input/RefArbitDlg.h"
#include "dialogs/input/RefOverloadDlg.h"
#include "framework/ui/WidgetPeer.h"
#include "outside/arninput/DPoint.h"
#include "outside/arninput/SpOverLoad.h"
#include "tarvis8/frame/ShellFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocument>

#include <cmath>

namespace {

using Page = CInputOverloadDlg;
using Sub = CInputExtOverloadSubDlg;
using Arbit = CInputExtArbitDlg;

class LoadPageTest : public ShellTest
{
protected:
    // A started program with a terrain and a new load on the load page.
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        Cl().SetEditable(0, 0);
        m_load = static_cast<arn::CSpOverLoad*>(m_frame->CreateNewShape(4));
        ASSERT_NE(m_load, nullptr);
        auto* page = dynamic_cast<CIwOverloadWnd*>(m_frame->GetInputWnd().GetPage(4));
        ASSERT_NE(page, nullptr);
        m_page = page;
        m_dlg = page->GetLoadDlg();
        ASSERT_NE(m_dlg, nullptr);
    }
    // A committed entry: the text typed into the field, then Enter.
    static void Enter(CDialog& d, int id, const QString& text)
    {
        testsupport::WindowDriver w(d);
        qobject_cast<QLineEdit*>(w.Control(id))->clear();
        w.Type(id, text);
        w.Key(id, Qt::Key_Return);
    }
    static QString Text(CDialog& d, int id)
    {
        CString s;
        d.GetDlgItemText(id, s);
        return QString(s);
    }

    arn::CSpOverLoad* m_load = nullptr;
    CIwOverloadWnd* m_page = nullptr;
    CInputOverloadDlg* m_dlg = nullptr;
};

} // namespace

TEST_F(LoadPageTest, TheLoadPageShowsTheNewLoadAndTypedValuesReachIt)
{
    CInputWnd& input = m_frame->GetInputWnd();
    EXPECT_EQ(input.GetActivePageKind(), 4);
    EXPECT_EQ(input.Tabs()->currentIndex(), 4);
    EXPECT_EQ(Text(*m_dlg, Page::IDC_NAME), QString(m_load->GetName()));
    EXPECT_TRUE(m_dlg->IsInputEnabled());
    EXPECT_TRUE(m_dlg->SubPage().IsWindowVisible());
    EXPECT_FALSE(m_dlg->ArbitPage().IsWindowVisible());
    EXPECT_TRUE(m_dlg->GetDlgItem(Page::IDC_ARBIT)->IsWindowEnabled());
    // The page and each kind's form show their texts whole.
    for (CDialog* form : {static_cast<CDialog*>(m_dlg), static_cast<CDialog*>(&m_dlg->SubPage()),
             static_cast<CDialog*>(&m_dlg->ArbitPage())}) {
        const QStringList clipped = testsupport::ClippedTexts(form->Widget());
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('|')).toStdString();
    }

    // Made active in the input-screen case as the workspace tree does; it
    // counts once its values are complete.
    arn::CCase* c = m_frame->GetActiveCase();
    ASSERT_NE(c, nullptr);
    m_frame->SendMessage(CMainFrame::WM_SET_ACTIVE, 4, WPARAM(Cl().GetEditableIndex(4)));
    EXPECT_FALSE(c->IsExistLoad(true, 0, Cl()));
    Sub& sub = m_dlg->SubPage();
    SiteState().bGenbaModified = false;
    Enter(sub, Sub::IDC_X1, QStringLiteral("10"));
    Enter(sub, Sub::IDC_X2, QStringLiteral("30"));
    Enter(sub, Sub::IDC_Q1, QStringLiteral("5"));
    Enter(sub, Sub::IDC_Q2, QStringLiteral("7.5"));
    EXPECT_EQ(m_load->m_x1, 10.0);
    EXPECT_EQ(m_load->m_x2, 30.0);
    EXPECT_EQ(m_load->m_q1, 5.0);
    EXPECT_EQ(m_load->m_q2, 7.5);
    EXPECT_TRUE(SiteState().bGenbaModified);
    EXPECT_TRUE(m_load->IsValidSettings());
    // Escape leaves the page as it is.
    testsupport::WindowDriver(sub).Key(Sub::IDC_Q2, Qt::Key_Escape);
    testsupport::WindowDriver(*m_dlg).Key(Page::IDC_NAME, Qt::Key_Escape);
    EXPECT_TRUE(sub.IsWindowVisible());
    EXPECT_TRUE(m_dlg->IsWindowVisible());
    EXPECT_EQ(m_load->m_q2, 7.5);
    // Laid on the terrain from (0, 10) to (50, 0): its ends at y 8 and 4.
    ASSERT_GE(m_load->GetSize(), 2);
    EXPECT_NEAR(m_load->GetAt(0)->y, 8.0, 1e-9);
    EXPECT_NEAR(m_load->GetAt(m_load->GetSize() - 1)->y, 4.0, 1e-9);
    EXPECT_TRUE(c->IsExistLoad(true, 0, Cl()));

    // A new name goes to the load when the field is left; an empty one is refused.
    testsupport::WindowDriver w(*m_dlg);
    qobject_cast<QLineEdit*>(w.Control(Page::IDC_NAME))->clear();
    w.Type(Page::IDC_NAME, QStringLiteral("Q"));
    m_dlg->OnKillFocusName();
    EXPECT_EQ(m_load->GetName(), CString(u"Q"));
    m_boxes.Clear();
    qobject_cast<QLineEdit*>(w.Control(Page::IDC_NAME))->clear();
    m_dlg->OnKillFocusName();
    EXPECT_EQ(m_boxes.LastText(), CString(u"荷重名を入力してください"));
    EXPECT_EQ(m_load->GetName(), CString(u"Q"));
}

TEST_F(LoadPageTest, EachKindReadsBackIntoItsPage)
{
    m_load->m_nKind = arn::CSpOverLoad::kSyutyu;
    m_load->m_x1 = 12;
    m_load->m_q1 = 40;
    m_load->m_nDirection = arn::CSpOverLoad::kGivenAngle;
    m_load->m_angle = 30;
    m_load->m_bNormal = 0;
    m_load->m_bAddResist = 0;
    m_dlg->ShowShape(-1);
    Sub& sub = m_dlg->SubPage();
    EXPECT_EQ(m_dlg->IsDlgButtonChecked(Page::IDC_SYUTYU), 1u);
    EXPECT_EQ(m_dlg->IsDlgButtonChecked(Page::IDC_NORMAL), 0u);
    EXPECT_EQ(m_dlg->IsDlgButtonChecked(Page::IDC_SEISMIC), 1u);
    EXPECT_EQ(sub.Field(Sub::IDC_X1).GetValue(), 12.0);
    EXPECT_EQ(sub.Field(Sub::IDC_Q1).GetValue(), 40.0);
    EXPECT_EQ(sub.IsDlgButtonChecked(Sub::IDC_GIVEN_ANGLE), 1u);
    EXPECT_TRUE(sub.Field(Sub::IDC_ANGLE).IsWindowEnabled());
    EXPECT_EQ(sub.IsDlgButtonChecked(Sub::IDC_ADD_RESIST), 0u);
    EXPECT_EQ(sub.IsDlgButtonChecked(Sub::IDC_ADD_SLIDE), 1u);
    // A concentrated load has one point and a per-metre unit.
    EXPECT_EQ(Text(sub, Sub::IDC_Q_LABEL), QString::fromUtf16(u"集中荷重  Q ="));
    EXPECT_FALSE(sub.GetDlgItem(Sub::IDC_X2)->IsWindowVisible());
    EXPECT_TRUE(sub.GetDlgItem(Sub::IDC_Q_LINE_UNIT)->IsWindowVisible());
    EXPECT_EQ(Text(sub, Sub::IDC_Q_LINE_UNIT), QStringLiteral("(kN/m)"));
    EXPECT_FALSE(sub.GetDlgItem(Sub::IDC_WAKU)->IsWindowEnabled());

    // Back to a distributed load: vertical again, the frame weight offered.
    testsupport::WindowDriver(*m_dlg).Click(Page::IDC_BUNPU);
    EXPECT_EQ(m_load->m_nKind, arn::CSpOverLoad::kBunpu);
    EXPECT_EQ(m_load->m_nDirection, arn::CSpOverLoad::kVertical);
    EXPECT_EQ(sub.IsDlgButtonChecked(Sub::IDC_VERTICAL), 1u);
    EXPECT_TRUE(sub.GetDlgItem(Sub::IDC_X2)->IsWindowVisible());
    EXPECT_TRUE(sub.GetDlgItem(Sub::IDC_WAKU)->IsWindowEnabled());
    EXPECT_FALSE(sub.Field(Sub::IDC_ANGLE).IsWindowEnabled());

    // The deterrent force on its own page.
    m_load->m_nKind = arn::CSpOverLoad::kArbit;
    m_load->m_bNormal = 1;
    m_load->m_bSeismic = 0;
    m_load->m_arbitS[0] = 100;
    m_load->m_arbitT[0] = 20;
    m_load->m_bAddResist = 1;
    m_load->m_bAddSlide = 0;
    m_load->m_bArbitHead = 0;
    m_load->m_x1 = 25;
    m_dlg->ShowShape(-1);
    Arbit& arbit = m_dlg->ArbitPage();
    EXPECT_TRUE(arbit.IsWindowVisible());
    EXPECT_FALSE(sub.IsWindowVisible());
    EXPECT_EQ(arbit.Field(Arbit::IDC_NORMAL_S).GetValue(), 100.0);
    EXPECT_EQ(arbit.Field(Arbit::IDC_NORMAL_T).GetValue(), 20.0);
    EXPECT_EQ(arbit.Field(Arbit::IDC_X).GetValue(), 25.0);
    EXPECT_EQ(arbit.IsDlgButtonChecked(Arbit::IDC_AT_X), 1u);
    // Only what acts is open: ΣS of the normal state, X at its place.
    EXPECT_TRUE(arbit.Field(Arbit::IDC_NORMAL_S).IsWindowEnabled());
    EXPECT_FALSE(arbit.Field(Arbit::IDC_NORMAL_T).IsWindowEnabled());
    EXPECT_FALSE(arbit.Field(Arbit::IDC_SEISMIC_S).IsWindowEnabled());
    EXPECT_TRUE(arbit.Field(Arbit::IDC_X).IsWindowEnabled());

    // A result case shows its load with every control closed.
    arn::CCase* c = m_frame->GetActiveCase();
    ASSERT_NE(c, nullptr);
    c->m_bInputScreen = 0;
    m_dlg->ShowShape(-1);
    EXPECT_FALSE(m_dlg->IsInputEnabled());
    EXPECT_FALSE(m_dlg->GetDlgItem(Page::IDC_NAME)->IsWindowEnabled());
    EXPECT_FALSE(arbit.IsWindowEnabled());
    c->m_bInputScreen = 1;
}

TEST_F(LoadPageTest, EachPairOfChecksKeepsOneOn)
{
    // The add-to checks of both pages edit the one pair the calculation reads.
    const struct
    {
        int kind;
        int id, other;
        CDialog* (*page)(CInputOverloadDlg&);
    } cases[] = {
        {0, Page::IDC_NORMAL, Page::IDC_SEISMIC, [](CInputOverloadDlg& d) -> CDialog* { return &d; }},
        {0, Sub::IDC_ADD_RESIST, Sub::IDC_ADD_SLIDE, [](CInputOverloadDlg& d) -> CDialog* { return &d.SubPage(); }},
        {2, Arbit::IDC_ACT_RESIST, Arbit::IDC_ACT_SLIDE,
            [](CInputOverloadDlg& d) -> CDialog* { return &d.ArbitPage(); }},
    };
    for (const auto& k : cases)
        for (bool first : {true, false}) {
            m_load->m_nKind = k.kind;
            m_load->m_bNormal = m_load->m_bSeismic = 1;
            m_load->m_bAddResist = m_load->m_bAddSlide = 1;
            m_dlg->ShowShape(-1);
            CDialog& d = *k.page(*m_dlg);
            const int cleared = first ? k.id : k.other, kept = first ? k.other : k.id;
            testsupport::WindowDriver w(d);
            w.Tick(kept, false);
            w.Tick(cleared, false);
            EXPECT_EQ(d.IsDlgButtonChecked(cleared), 0u) << k.id << first;
            EXPECT_EQ(d.IsDlgButtonChecked(kept), 1u) << k.id << first;
            const bool resistSide = cleared == k.id;
            if (k.id == Page::IDC_NORMAL) {
                EXPECT_EQ(m_load->m_bNormal, resistSide ? 0 : 1);
                EXPECT_EQ(m_load->m_bSeismic, resistSide ? 1 : 0);
            } else {
                EXPECT_EQ(m_load->m_bAddResist, resistSide ? 0 : 1) << k.id << first;
                EXPECT_EQ(m_load->m_bAddSlide, resistSide ? 1 : 0) << k.id << first;
            }
        }
}

TEST_F(LoadPageTest, PickedPointsFillTheRangeOrThePoint)
{
    auto pick = [&](double x) {
        arn::CDPoint p(x, 0.0);
        m_frame->GetInputWnd().InputPoint(&p);
    };
    pick(5);
    pick(15);
    EXPECT_EQ(m_load->m_x1, 5.0);
    EXPECT_EQ(m_load->m_x2, 15.0);
    // A concentrated load: every pick replaces its point.
    testsupport::WindowDriver(*m_dlg).Click(Page::IDC_SYUTYU);
    pick(20);
    pick(22);
    EXPECT_EQ(m_load->m_x1, 22.0);
    EXPECT_EQ(m_load->m_x2, 15.0);
    // A deterrent force on the head slice takes no point; at a given X it does.
    testsupport::WindowDriver(*m_dlg).Click(Page::IDC_ARBIT);
    Arbit& arbit = m_dlg->ArbitPage();
    testsupport::WindowDriver(arbit).Click(Arbit::IDC_HEAD);
    EXPECT_EQ(m_load->m_bArbitHead, 1);
    pick(30);
    EXPECT_EQ(m_load->m_x1, 22.0);
    testsupport::WindowDriver(arbit).Click(Arbit::IDC_AT_X);
    pick(30);
    EXPECT_EQ(m_load->m_x1, 30.0);
    EXPECT_EQ(m_load->m_bArbitHead, 0);
}

TEST_F(LoadPageTest, TheFrameWeightNeedsTheRangeAndFillsTheIntensities)
{
    Sub& sub = m_dlg->SubPage();
    m_boxes.Clear();
    m_modal.clear();
    testsupport::WindowDriver(sub).Click(Sub::IDC_WAKU);
    EXPECT_EQ(m_boxes.LastText(), CString(u"のり枠荷重のかかる作用範囲 X をあらかじめ入力してください。"));
    EXPECT_TRUE(m_modal.empty());

    // b = h = 200 mm, spans 2 m, γc 23, no filler over X 10 to 25 of the
    // terrain (0, 10)-(50, 0): 3.496 per span over 4 m2 gives 0.874; the
    // load's 15.297 m of slope over 15 m gives q = 0.8913, shown 0.89.
    Enter(sub, Sub::IDC_X1, QStringLiteral("10"));
    Enter(sub, Sub::IDC_X2, QStringLiteral("25"));
    m_load->m_wakuB = m_load->m_wakuH = 200;
    m_load->m_wakuLx = m_load->m_wakuLy = 2.0;
    m_load->m_wakuGammaC = 23;
    const arn::CShape* terrainSeen = nullptr;
    m_script = [&](CDialog& d) {
        auto& waku = static_cast<CInputOverloadWakuDlg&>(d);
        terrainSeen = m_load->m_pWakuTerrain;
        EXPECT_EQ(waku.GetPText(), CString(u"0.874"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    SiteState().bGenbaModified = false;
    testsupport::WindowDriver(sub).Click(Sub::IDC_WAKU);
    m_script = nullptr;
    ASSERT_EQ(m_modal, std::vector<UINT>({UINT(CInputOverloadWakuDlg::IDD)}));
    EXPECT_EQ(terrainSeen, Cl().GetEditableShape(0));
    EXPECT_EQ(m_load->m_pWakuTerrain, nullptr);
    EXPECT_NEAR(m_load->m_q1, 0.89, 1e-9);
    EXPECT_EQ(sub.Field(Sub::IDC_Q1).GetValue(), m_load->m_q1);
    EXPECT_EQ(sub.Field(Sub::IDC_Q2).GetValue(), m_load->m_q2);
    EXPECT_TRUE(SiteState().bGenbaModified);
}

TEST_F(LoadPageTest, HintButtonsOpenTheExplanations)
{
    m_modal.clear();
    testsupport::WindowDriver(*m_dlg).Click(Page::IDC_HINT);
    testsupport::WindowDriver(m_dlg->ArbitPage()).Click(Arbit::IDC_HINT);
    EXPECT_EQ(m_modal, std::vector<UINT>({UINT(CRefOverloadDlg::IDD), UINT(CRefArbitDlg::IDD)}));
}

TEST_F(LoadPageTest, ScrollBarsShowWhereThePageIsSmallerThanItsDialog)
{
    QWidget* body = CWidgetPeer::WidgetOf(m_page);
    QWidget* dlg = m_dlg->Widget();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(dlg, nullptr);
    const QSize need = dlg->size();
    body->resize(need.width() + 40, need.height() / 2);
    QApplication::processEvents();
    EXPECT_TRUE(m_page->ScrollBarV()->isVisibleTo(body));
    EXPECT_FALSE(m_page->ScrollBarH()->isVisibleTo(body));
    m_page->OnVScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(m_page->GetScrollPosV(), 2);
    m_page->OnVScroll(SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(m_page->GetScrollPosV(), 12);
    m_page->OnVScroll(SB_THUMBTRACK, 100, nullptr);
    // At the end the dialog's bottom meets the page's.
    EXPECT_EQ(dlg->y() + need.height(), body->height());
    // Tall enough again: the bar goes and the dialog is back at the top.
    body->resize(need.width() + 40, need.height() + 40);
    QApplication::processEvents();
    EXPECT_FALSE(m_page->ScrollBarV()->isVisibleTo(body));
    EXPECT_EQ(m_page->GetScrollPosV(), 0);
    EXPECT_EQ(dlg->y(), 0);
}

// At the input window's first width the load page shows its dialog and
// both kind pages whole: no control reaches past the page's right edge and
// every label reads whole in its control.
TEST_F(LoadPageTest, TheLoadPageReadsWholeAtTheWindowsFirstWidth)
{
    QWidget* body = CWidgetPeer::WidgetOf(m_page);
    ASSERT_NE(body, nullptr);
    m_frame->GetInputWnd().ActivateTab(CInputWnd::TabOfKind(4));
    QApplication::processEvents();
    // What the page shows across: its width less the bar that scrolls it
    // down.
    const int shown = body->width() - (m_page->ScrollBarV()->isVisibleTo(body) ? m_page->ScrollBarV()->width() : 0);
    QStringList cut;
    QSet<QWidget*> seen;
    for (CDialog* d : {static_cast<CDialog*>(m_dlg), static_cast<CDialog*>(&m_dlg->SubPage()),
             static_cast<CDialog*>(&m_dlg->ArbitPage())}) {
        for (QWidget* w : d->Widget()->findChildren<QWidget*>()) {
            if (seen.contains(w) || !w->isVisibleTo(body) || w->width() <= 2 || qobject_cast<QScrollBar*>(w))
                continue;
            seen.insert(w);
            const int right = w->mapTo(body, QPoint(w->width(), 0)).x();
            QString text;
            int room = w->width();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                text = b->text();
                QStyleOptionButton option;
                option.initFrom(b);
                // A check box or radio button's text starts after its mark.
                if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                    room -= b->style()->pixelMetric(qobject_cast<QRadioButton*>(b) ? QStyle::PM_ExclusiveIndicatorWidth
                                                                                   : QStyle::PM_IndicatorWidth,
                                &option, b)
                        + b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, b);
                else
                    room -= 6;
            } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
                text = l->text();
            }
            int need = 0;
            if (Qt::mightBeRichText(text)) {
                QTextDocument doc;
                doc.setDefaultFont(w->font());
                doc.setDocumentMargin(0);
                doc.setHtml(text);
                need = int(std::ceil(doc.idealWidth()));
            } else if (!text.isEmpty()) {
                need = w->fontMetrics().horizontalAdvance(text);
            }
            if (right > shown || need > room)
                cut << QStringLiteral("%1 '%2' (right %3 of %4, text %5 of %6)")
                           .arg(QString::fromLatin1(w->metaObject()->className()), text)
                           .arg(right)
                           .arg(shown)
                           .arg(need)
                           .arg(room);
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
}
