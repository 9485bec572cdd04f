// A case's repeated-arc results go with the input they were computed from:
// an edited centre range, water level or stratum drops them, a degenerate
// range is refused, and a saved site holds only results that its input
// gives again.
#include "ViewFixture.h"
#include "app/SiteState.h"
#include "dialogs/calc/CalcRepeatedArcDlg.h"
#include "outside/arninput/DocVer.h"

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
