// The attribute choice of an imported shapefile: the fields and examples it
// offers and the names it gives the polygons.
#include "../results/ResultFixture.h"
#include "common/WindowDriver.h"
#include "dialogs/reference/RefHazardPropDlg.h"
#include "map/GeoMapXYPolyArray.h"
#include "stage/SpreadHelpers.h"

using resultfixture::ResultProject;

namespace {

// Names and values are paired by position, so both lists should have the same length. The polygon
// is created inside the array and filled through the returned pointer.
void AddPoly(CGeoMapXYPolyArray& polys, std::initializer_list<const char16_t*> names,
    std::initializer_list<const char16_t*> values)
{
    CGeoMapXYPoly* p = polys.AddNew();
    for (const char16_t* n : names)
        p->m_PropNames.Add(CString(n));
    for (const char16_t* v : values)
        p->m_PropValues.Add(CString(v));
}

// Three polygons, the second with the most fields.
void FillPolys(CGeoMapXYPolyArray& polys)
{
    AddPoly(polys, {u"KIND"}, {u"A"});
    // The empty KIND and NOTE values make the example search look further, while the count of
    // three ties with the next polygon.
    AddPoly(polys, {u"KIND", u"CODE", u"NOTE"}, {u"", u"12", u""});
    AddPoly(polys, {u"X", u"Y", u"Z"}, {u"B", u"7", u"n"});
}

class HazardPropDlgTest : public ResultProject
{
};

} // namespace

TEST(HazardProp, FieldsComeFromTheFirstPolygonWithMostOfThem)
{
    CGeoMapXYPolyArray polys;
    FillPolys(polys);
    // The second and third polygons both have three fields; the earlier one wins, so X, Y and Z
    // are not offered.
    EXPECT_EQ(CRefHazardPropDlg::FieldNames(polys), std::vector<CString>({u"KIND", u"CODE", u"NOTE"}));
    // An example is the first non-empty value in its position: A from the first polygon, 12 from
    // the second, and n from the third because the second's NOTE is empty.
    EXPECT_EQ(CRefHazardPropDlg::Examples(polys, 3), std::vector<CString>({u"A", u"12", u"n"}));
    EXPECT_TRUE(CRefHazardPropDlg::FieldNames(CGeoMapXYPolyArray()).empty());
}

TEST(HazardProp, NamesJoinTheChosenValuesThePolygonHas)
{
    CGeoMapXYPolyArray polys;
    FillPolys(polys);
    // The flags choose by position and not by field name, so the third polygon gives its X and Y
    // values, B/7.
    CRefHazardPropDlg::NamePolygons(polys, {true, true, false}, CString(u"/"));
    EXPECT_EQ(polys.GetAt(0)->m_strLabel, CString(u"A")) << "only the values it has";
    EXPECT_EQ(polys.GetAt(1)->m_strLabel, CString(u"/12")) << "empty values count";
    EXPECT_EQ(polys.GetAt(2)->m_strLabel, CString(u"B/7"));
    // A second run replaces the labels: the first polygon's A becomes empty, as its single value
    // is not chosen.
    CRefHazardPropDlg::NamePolygons(polys, {false, true, true}, CString());
    EXPECT_EQ(polys.GetAt(0)->m_strLabel, CString()) << "none of the chosen fields";
    EXPECT_EQ(polys.GetAt(2)->m_strLabel, CString(u"7n"));
}

TEST_F(HazardPropDlgTest, CompleteNamesByTheTickedFieldsAndCancelLeavesThem)
{
    CGeoMapXYPolyArray polys;
    FillPolys(polys);
    AnswerModal(IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRefHazardPropDlg&>(d);
        testsupport::WindowDriver w(d);
        ASSERT_EQ(dlg.Grid().GetMaxRows(), 3);
        // The grid helpers take the column before the row: column 1 is the tick, 2 the field name
        // and 3 the example.
        EXPECT_EQ(SprGetText(&dlg.Grid(), 2, 2), CString(u"CODE"));
        EXPECT_EQ(SprGetText(&dlg.Grid(), 3, 3), CString(u"n"));
        for (long r = 1; r <= 3; ++r)
            EXPECT_EQ(SprGetInt(&dlg.Grid(), 1, r), 1) << "every field chosen";
        EXPECT_FALSE(d.GetDlgItem(CRefHazardPropDlg::IDC_SEPARATOR)->IsWindowEnabled());
        // Unticks NOTE in row 3. Left ticked, it would make the labels below -12- and B-7-n.
        dlg.Grid().UserPress(1, 3);
        w.Click(CRefHazardPropDlg::IDC_OTHER);
        EXPECT_TRUE(d.GetDlgItem(CRefHazardPropDlg::IDC_SEPARATOR)->IsWindowEnabled());
        w.Type(CRefHazardPropDlg::IDC_SEPARATOR, QStringLiteral("-"));
        w.Click(IDOK);
    });
    CRefHazardPropDlg dlg;
    // The dialog works on the caller's array through this pointer, so the labels are read from
    // polys after DoModal.
    dlg.SetPolyArray(&polys);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(polys.GetAt(1)->m_strLabel, CString(u"-12"));
    EXPECT_EQ(polys.GetAt(2)->m_strLabel, CString(u"B-7"));

    CGeoMapXYPolyArray untouched;
    FillPolys(untouched);
    // No handler is given, so the dialog is cancelled without input.
    AnswerModal(IDCANCEL);
    CRefHazardPropDlg cancelled;
    cancelled.SetPolyArray(&untouched);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(untouched.GetAt(2)->m_strLabel, CString());
}
