/*
 * Exercises CDPolyString, a polyline that carries one text per vertex in m_aString. The rule
 * behind nearly every test is that vertices and texts stay equal in number and order through
 * inserting, removing, copying, merging and loading. FillTexts builds a line with its texts; Text
 * and Texts then read the two lists separately, so that a slip between them shows.
 */
#include "common/ArchiveBytes.h"
#include "PolyFixture.h"

#include "geometry/DPolyString.h"

#include <stdexcept>

using namespace testsupport;

namespace {

// Counts by the text list, not by the vertices, so a surplus or missing text changes the length of
// the result.
std::vector<QString> Texts(const CDPolyString& poly)
{
    std::vector<QString> texts;
    for (int i = 0; i < poly.m_aString.GetSize(); ++i)
        texts.push_back(poly.GetAtStr(i).ToQString());
    return texts;
}

using Q = std::vector<QString>;

// Needs at least one text per coordinate, since the text iterator advances with each vertex
// unchecked.
void FillTexts(CDPolyString& poly, const Coords& coords, std::initializer_list<const char*> texts)
{
    poly.Init();
    auto t = texts.begin();
    for (const auto& [x, y] : coords)
        poly.AddNew(x, y, CString(*t++));
}

} // namespace

TEST(PolyString, ListOperationsKeepTextsInStep)
{
    CDPolyString p;
    FillTexts(p, {{0, 0}, {1, 0}}, {"A", "B"});
    p.InsertAtNew(1);
    EXPECT_EQ(Texts(p), (Q {"A", "", "B"}));
    EXPECT_FALSE(p.GetPoint(1).IsValid());
    // An index past the end appends and a negative one inserts at the front, each with an empty
    // text.
    p.InsertAtNew(99)->SetData(5, 5, 0);
    p.InsertAtNew(-3);
    EXPECT_EQ(Texts(p), (Q {"", "A", "", "B", ""}));
    EXPECT_EQ(p.GetPoint(4), CDPointM(5, 5));
    p.RemoveAt(0);
    EXPECT_EQ(Texts(p), (Q {"A", "", "B", ""}));
    p.SetAtStr(1, CString("M"));
    // Renewing a vertex also clears its text, so "M" is gone.
    p.SetAtNew(1)->SetData(9, 9, 0);
    EXPECT_EQ(Texts(p), (Q {"A", "", "B", ""}));
    CDPointM withFlag(3, 4);
    withFlag.flag = 1;
    EXPECT_EQ(p.AddNew(withFlag, CString("C"))->flag, 0);
    p.SetSize(2);
    EXPECT_EQ(p.GetSize(), 2);
    EXPECT_EQ(Texts(p), (Q {"A", ""}));
    p.SetAllStrClear();
    EXPECT_EQ(Texts(p), (Q {"", ""}));
    EXPECT_THROW(p.GetAtStr(2), std::out_of_range);
    p.RemoveAll(true);
    EXPECT_EQ(p.GetSize(), 0);
    EXPECT_EQ(p.m_aString.GetSize(), 0);
}

TEST(PolyString, CopiesAndComparison)
{
    CDPolyString a, b;
    FillTexts(a, {{0, 0}, {1, 0}, {2, 0}}, {"A", "B", "C"});
    b.CopyRev(&a, true);
    EXPECT_EQ(Text(b), "(2,0) (1,0) (0,0)");
    EXPECT_EQ(Texts(b), (Q {"C", "B", "A"}));
    b.Copy(&a, true);
    EXPECT_TRUE(b.IsSame(&a, true));
    b.SetAtStr(2, CString("c"));
    EXPECT_FALSE(b.IsSame(&a, true)); // texts compare case-sensitively
    EXPECT_TRUE(b.IsSame(&a, false));

    CDPolyM plain;
    Fill(plain, {{0, 0}, {4, 4}});
    // The plain line has no texts: the three old ones go, and each copied vertex gets an empty
    // one.
    b.CopySimplePoly(&plain, true);
    EXPECT_EQ(Text(b), "(0,0) (4,4)");
    EXPECT_EQ(Texts(b), (Q {"", ""}));
}

TEST(PolyString, MergingNearDuplicates)
{
    CDPolyString p;
    FillTexts(p, {{0, 0}, {0.05, 0}, {3, 0}}, {"", "P1", "E"});
    // The vertex kept has no text and inherits "P1" from the one merged into it. In the next case
    // it has its own, so "P1" is lost.
    p.DeleteSamePoint(0.1);
    EXPECT_EQ(Text(p), "(0,0) (3,0)");
    EXPECT_EQ(Texts(p), (Q {"P1", "E"}));

    FillTexts(p, {{0, 0}, {0.05, 0}}, {"OWN", "P1"});
    p.DeleteSamePoint(0.1);
    EXPECT_EQ(Texts(p), (Q {"OWN"}));

    // Three close points collapse onto the first, which takes the nearest text.
    FillTexts(p, {{0, 0}, {0, 0}, {0, 0}}, {"", "X", "Y"});
    p.DeleteSamePoint(0);
    EXPECT_EQ(p.GetSize(), 1);
    EXPECT_EQ(Texts(p), (Q {"X"}));
}

TEST(PolyString, TakingOverTexts)
{
    CDPolyString p, other;
    FillTexts(p, {{0, 0}, {5, 0}, {9, 0}}, {"K", "", "L"});
    FillTexts(other, {{1, 1}, {5, 0}, {0, 0}}, {"no", "W1", ""});
    // Texts are matched by position, and a match overwrites even with an empty text: "K" is
    // cleared, (5,0) takes "W1", and (9,0), without a partner, keeps "L".
    p.RegistString(&other);
    EXPECT_EQ(Texts(p), (Q {"", "W1", "L"}));
    p.RegistString(nullptr);
    EXPECT_EQ(Texts(p), (Q {"", "W1", "L"}));
}

TEST(PolyString, ArchiveRecordAndRepairedTextCount)
{
    CDPolyString p;
    FillTexts(p, {{0, 0}, {1, 2}}, {"A", "日本"});
    const QByteArray bytes = StoreBytes([&](CArchive& ar) { p.Store(ar); });
    CDPolyString back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Load(ar); });
    EXPECT_TRUE(back.IsSame(&p, true));

    // Records whose text count does not match their two vertices.
    CDPolyM plain;
    Fill(plain, {{0, 0}, {1, 2}});
    // Writes the vertices, a text count and the texts, letting the count disagree with the
    // vertices.
    auto record = [&](std::initializer_list<const char*> texts) {
        return StoreBytes([&](CArchive& ar) {
            plain.Store(ar);
            ar << int32_t(texts.size());
            for (const char* t : texts)
                ar << CString(t);
        });
    };
    back.Init();
    // The vertices decide: the surplus "c" is dropped here, and below the missing second text is
    // filled in as empty.
    LoadBytes(record({"a", "b", "c"}), [&](CArchive& ar) { back.Load(ar); });
    EXPECT_EQ(Texts(back), (Q {"a", "b"}));
    back.Init();
    LoadBytes(record({"a"}), [&](CArchive& ar) { back.Load(ar); });
    EXPECT_EQ(Texts(back), (Q {"a", ""}));
}
