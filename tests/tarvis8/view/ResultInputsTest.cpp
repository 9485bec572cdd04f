// A case's repeated-arc results go with the input they were computed from:
// an edited centre range, water level or stratum drops them, a degenerate
// range is refused, and a saved site holds only results that its input
// gives again.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "outside/arninput/DocVer.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/ui/arncalc/ArcSetDlg.h"
#include "workspace/WorkspaceWnd.h"

#include <QTreeWidget>

namespace {

const char16_t* const kFlatRange
    = u"中心範囲の幅または高さが 0 になります。\nもう一方の角を別の位置でクリックしてください。";

} // namespace

class ResultInputsTest : public ViewTest
{
protected:
    // The repeated-arc calculation of the view's case, as its dialog runs it;
    // the least Fs the dialog shows.
    double RunRepeatedArcs(CARNwinView* view)
    {
        double minFs = -9e32;
        m_script = [&](CDialog& d) {
            if (d.GetTemplateId() == CCalcRepeatedArcDlg::IDD) {
                d.SendMessage(WM_COMMAND, CCalcRepeatedArcDlg::IDC_CALC, 0);
                minFs = static_cast<CCalcRepeatedArcDlg&>(d).GetMinFs();
            }
            d.EndDialog(IDCANCEL);
        };
        view->OnRepeatedArc();
        m_script = nullptr;
        return minFs;
    }
};

TEST_F(ResultInputsTest, AnEditedCentreRangeDropsTheResultsAndTheSavedSiteRecomputesToWhatItShows)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    arn::CArcSetRadius* set = AddCentreRange();
    set->m_nx = 11;
    set->m_ny = 8;
    const double first = RunRepeatedArcs(m_view);
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_GT(first, 0) << m_boxes.LastText().ToUtf8();
    ASSERT_GT(arc->GetResultCount(), 0);

    // A range waiting for its corners outside the mouse-input mode: clicks
    // select and pan, the range and its circles stay.
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    repeat->m_bInput = true;
    SiteState().bMouseInput = false;
    m_view->OnZoomOut();
    Screenshot(m_view, QStringLiteral("range-computed.png"));
    m_boxes.Clear();
    for (const CPoint p : {At(m_view, 38, 34), At(m_view, 44, 41)}) {
        m_view->OnLButtonDown(0, p);
        m_view->OnLButtonUp(0, p);
    }
    EXPECT_EQ(set->m_x0, 35);
    EXPECT_EQ(set->m_y1, 40);
    EXPECT_GT(arc->GetResultCount(), 0);
    EXPECT_EQ(m_boxes.Count(), 0);

    // In the mode, the second corner asks first: on No the range, the
    // circles and the site stay as they were and the input ends.
    SiteState().bMouseInput = true;
    SiteState().bGenbaModified = false;
    m_boxes.QueueAnswer(IDNO);
    m_view->OnLButtonDown(0, At(m_view, 38, 34));
    m_view->OnLButtonDown(0, At(m_view, 44, 41));
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？"));
    EXPECT_EQ(m_boxes.Entries()[0].type & MB_TYPEMASK, UINT(MB_YESNO));
    EXPECT_FALSE(repeat->m_bInput);
    EXPECT_EQ(set->m_x0, 35);
    EXPECT_EQ(set->m_y1, 40);
    EXPECT_GT(arc->GetResultCount(), 0);
    EXPECT_FALSE(SiteState().bGenbaModified);

    // Two clicks at one spot would make every centre one: refused, and the
    // first corner waits for another second one.
    repeat->m_bInput = true;
    const CPoint spot = At(m_view, 38, 34);
    m_boxes.Clear();
    m_view->OnLButtonDown(0, spot);
    m_view->OnLButtonDown(0, spot);
    EXPECT_EQ(m_boxes.LastText(), CString(kFlatRange));
    EXPECT_TRUE(repeat->m_bInput);
    EXPECT_EQ(set->m_x0, 35);
    EXPECT_EQ(set->m_y1, 40);
    EXPECT_GT(arc->GetResultCount(), 0);
    // Level with the first corner: no height over eight rows of centres.
    m_view->OnLButtonDown(0, CPoint(spot.x + 40, spot.y));
    EXPECT_EQ(m_boxes.Count(), 2);
    EXPECT_TRUE(repeat->m_bInput);

    // Another corner, the question answered Yes: a new range, and no result
    // of the old one is left, neither shown nor kept for the next run of
    // its kind.
    SiteState().bGenbaModified = false;
    m_boxes.QueueAnswer(IDYES);
    m_view->OnLButtonDown(0, At(m_view, 44, 41));
    EXPECT_FALSE(repeat->m_bInput);
    EXPECT_EQ(m_boxes.Count(), 3);
    EXPECT_EQ(arc->GetResultCount(), 0);
    EXPECT_FALSE(arc->IsArcCalcExist());
    EXPECT_EQ(arc->GetResultStore(arn::CArcCase::kStorePlain), nullptr);
    EXPECT_TRUE(SiteState().bGenbaModified);
    Screenshot(m_view, QStringLiteral("range-edited.png"));

    // Computed again, saved and read back: the site shows what it computes.
    const double second = RunRepeatedArcs(m_view);
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_DOUBLE_EQ(arc->GetMinFs(false), second);
    const CString path(m_dir.filePath(QStringLiteral("結果.tv8")));
    ASSERT_TRUE(m_app->SaveSiteFile(path, arn::kCurrentDocVer));
    ASSERT_EQ(m_app->OpenSitePath(path), 1);
    CARNwinDoc* reopened = Docs().back();
    ASSERT_NE(reopened, m_doc);
    const double shown = reopened->GetArcCase()->GetMinFs(false);
    EXPECT_DOUBLE_EQ(shown, second);
    EXPECT_DOUBLE_EQ(RunRepeatedArcs(ViewOf(reopened)), shown);
}

TEST_F(ResultInputsTest, AnEditedWaterLevelOrStratumDropsTheResultsARenameKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    ASSERT_GT(arc->GetResultCount(), 0);

    // A name changes nothing the circles rest on.
    arn::CShape* water = m_case->GetActiveShape(arn::kWaterLevel, Cl());
    ASSERT_NE(water, nullptr);
    water->SetName(CString(u"常時水位"));
    Cl().GetStratumProp(0)->m_name = CString(u"盛土");
    m_frame->RedrawAllViews();
    EXPECT_GT(arc->GetResultCount(), 0);

    // The water moved: the results go when the edit is shown.
    water->GetAt(0)->y += 1;
    m_frame->RedrawAllViews();
    EXPECT_EQ(arc->GetResultCount(), 0);

    // The same for the strength of a stratum, caught at the latest by the
    // next run: it starts from the input as it stands.
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    Cl().GetStratumProp(0)->m_c += 5;
    m_boxes.Clear();
    m_view->CheckArcInput(CString(), false, CString());
    EXPECT_EQ(arc->GetResultCount(), 0);
}

// Two repeated-arc cases computed over one centre range of the site, the
// second active after its run; the range.
class SharedRangeTest : public ResultInputsTest
{
protected:
    void SetUp() override
    {
        ResultInputsTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
        m_range = AddCentreRange();
        m_doc->GetArcCase()->SetActive(0, 0, true);
        ASSERT_GT(RunRepeatedArcs(m_view), 0);
        ASSERT_NE(NewCase(CString(u"ケース2"), 0, 0, 1), nullptr);
        m_second = Docs().back();
        ASSERT_NE(m_second, m_doc);
        m_second->GetArcCase()->SetActive(0, 0, true);
        ASSERT_GT(RunRepeatedArcs(ViewOf(m_second)), 0);
        m_secondCount = m_second->GetArcCase()->GetResultCount();
        ASSERT_GT(m_secondCount, 0);
    }
    // "編集..." on centre range `index` of the workspace tree with `doc`
    // active, the dialog taking radius count `nr`.
    void EditRange(CARNwinDoc* doc, int index, int nr)
    {
        m_frame->ActivateChild(doc->GetFrame());
        m_frame->UpdateWorkspace();
        CWsRepeatedArcView& tree = m_frame->GetWorkspaceWnd().RepeatedArcView();
        tree.Tree()->setCurrentItem(tree.Folder(0)->child(index));
        m_script = [nr](CDialog& d) {
            d.SetDlgItemText(arn::CArcSetDlg::IDC_NR, CString(QString::number(nr)));
            d.SendMessage(WM_COMMAND, IDOK, 0);
        };
        tree.OnEdit();
        m_script = nullptr;
    }
    arn::CArcSetRadius* m_range = nullptr;
    CARNwinDoc* m_second = nullptr;
    int m_secondCount = 0;
};

TEST_F(SharedRangeTest, AnEditAsksFirstAndDropsOnlyTheEditedCasesCircles)
{
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    arn::CArcCase* first = m_doc->GetArcCase();
    arn::CArcCase* second = m_second->GetArcCase();
    const int firstCount = first->GetResultCount();
    ASSERT_GT(firstCount, 0);

    // OK on the range as it stands asks nothing and drops nothing.
    m_boxes.Clear();
    EditRange(m_doc, 0, 3);
    EXPECT_EQ(m_boxes.Count(), 0);
    EXPECT_EQ(first->GetResultCount(), firstCount);
    EXPECT_EQ(second->GetResultCount(), m_secondCount);

    // No: the range and every circle stay.
    m_boxes.QueueAnswer(IDNO);
    EditRange(m_doc, 0, 4);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.LastText(), CString(u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？"));
    EXPECT_EQ(m_range->m_nr, 3);
    EXPECT_EQ(repeat->Sets().GetSize(), 1);
    EXPECT_EQ(first->GetResultCount(), firstCount);
    EXPECT_EQ(second->GetResultCount(), m_secondCount);

    // Yes: the edited case searches a range of its own with the new count;
    // the other keeps the range and the circles it computed over it.
    m_boxes.QueueAnswer(IDYES);
    EditRange(m_doc, 0, 4);
    ASSERT_EQ(repeat->Sets().GetSize(), 2);
    EXPECT_EQ(repeat->Sets().GetAt(0)->m_nr, 3);
    EXPECT_EQ(repeat->Sets().GetAt(1)->m_nr, 4);
    EXPECT_EQ(repeat->Sets().GetAt(1)->GetName(), CString(u"中心範囲1 (ケース1)"));
    EXPECT_TRUE(first->IsActive(0, 1));
    EXPECT_FALSE(first->IsActive(0, 0));
    EXPECT_TRUE(second->IsActive(0, 0));
    EXPECT_FALSE(first->IsArcCalcExist());
    EXPECT_EQ(second->GetResultCount(), m_secondCount);

    // A range no other case computed over takes the edit itself.
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    m_boxes.QueueAnswer(IDYES);
    EditRange(m_doc, 1, 2);
    EXPECT_EQ(repeat->Sets().GetSize(), 2);
    EXPECT_EQ(repeat->Sets().GetAt(1)->m_nr, 2);
    EXPECT_FALSE(first->IsArcCalcExist());
    EXPECT_EQ(second->GetResultCount(), m_secondCount);

    // Saved and read back, the other case still has its circles.
    const CString path(m_dir.filePath(QStringLiteral("共有.tv8")));
    ASSERT_TRUE(m_app->SaveSiteFile(path, arn::kCurrentDocVer));
    ASSERT_EQ(m_app->OpenSitePath(path), 1);
    EXPECT_EQ(Docs().back()->GetArcCase()->GetResultCount(), m_secondCount);
}

// The anchor and geotextile plans searched over a case's circles go with
// them; a plan on the designated slip stays.
TEST_F(ResultInputsTest, PlansSearchedOverTheCirclesGoWithThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenSlopeCase(0));
    AddCentreRange();
    arn::CArcCase* arc = m_doc->GetArcCase();
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    arn::CAnchorData& anchor = m_works->GetAnchor();
    arn::CAnchorData& geotext = m_works->GetGeotext();
    arn::CAnchorData& onSlip = m_works->GetProjectCutAnc().m_anchor;
    const auto searchOverCircles = [&] {
        for (arn::CAnchorData* d : {&anchor, &geotext}) {
            d->SetMesh(std::make_shared<arn::CRepMesh>(*arc->GetResultMesh()));
            d->GetResult().m_AFs[0] = 1.765;
        }
        onSlip.GetResult().m_AFs[0] = 1.3;
    };
    const auto expectCleared = [&](const char* after) {
        for (arn::CAnchorData* d : {&anchor, &geotext}) {
            EXPECT_EQ(d->GetMesh(), nullptr) << after;
            EXPECT_EQ(d->GetResult().m_AFs[0], -9e32) << after;
        }
        EXPECT_EQ(onSlip.GetResult().m_AFs[0], 1.3) << after;
    };

    // Computed again.
    searchOverCircles();
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    expectCleared("a new run");

    // Dropped with their input.
    searchOverCircles();
    m_case->GetActiveShape(arn::kWaterLevel, Cl())->GetAt(0)->y += 1;
    m_frame->RedrawAllViews();
    EXPECT_FALSE(arc->IsArcCalcExist());
    expectCleared("an edited water level");

    // A plan whose circles were dropped before it was checked goes at the
    // next check of the input.
    ASSERT_GT(RunRepeatedArcs(m_view), 0);
    m_frame->RedrawAllViews();
    searchOverCircles();
    arc->ClearOldResult();
    m_case->GetActiveShape(arn::kWaterLevel, Cl())->GetAt(0)->y -= 1;
    m_frame->RedrawAllViews();
    expectCleared("a plan left without circles");
}
