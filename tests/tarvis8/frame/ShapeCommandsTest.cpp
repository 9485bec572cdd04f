// A new shape from the frame's shape commands is the editable one and is
// listed last in the component tree, whatever the tree showed before.
#include "ShellFixture.h"
#include "workspace/WsComposView.h"

#include <QTreeWidgetItem>

namespace {

// The names the component tree lists under a kind's folder.
std::vector<QString> ShapeCommandsTreeNames(const CWsComposView& tree, int kind)
{
    std::vector<QString> names;
    for (int i = 0; i < tree.ItemCount(kind); ++i)
        if (QTreeWidgetItem* item = tree.Item(kind, i))
            names.push_back(item->text(0));
    return names;
}

} // namespace

TEST_F(ShellTest, NewShapeIsEditableAndListedLastEvenInAStaleTree)
{
    Start();
    CWsComposView& tree = m_frame->GetWorkspaceWnd().ComposView();
    // The first terrain of a new site is the one that takes the points.
    arn::CShape* terrain = m_frame->CreateNewShape(0);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(Cl().GetEditableIndex(0), 0);
    EXPECT_EQ(Cl().GetEditableShape(0), terrain);
    EXPECT_EQ(terrain->GetName(), CString(u"地形"));
    EXPECT_EQ(ShapeCommandsTreeNames(tree, 0), (std::vector<QString> {QString(terrain->GetName())}));
    terrain->Add(0.0, 10.0);
    terrain->Add(50.0, 0.0);

    // Shapes that came in elsewhere (a read file, an import) are not in the
    // tree yet.
    AddShapes();
    const struct
    {
        int kind;
        int index; // of the new shape
        const char16_t* name; // the kind's word, made unique
    } cases[] = {{3, 2, u"すべり面"}, {2, 1, u"水位(2)"}, {0, 2, u"地形(2)"}};
    for (const auto& c : cases) {
        arn::CShape* shape = m_frame->CreateNewShape(c.kind);
        ASSERT_NE(shape, nullptr) << c.kind;
        EXPECT_EQ(Cl().GetShapeSize(c.kind), c.index + 1) << c.kind;
        EXPECT_EQ(Cl().GetEditableIndex(c.kind), c.index) << c.kind;
        EXPECT_EQ(Cl().GetEditableShape(c.kind), shape) << c.kind;
        EXPECT_EQ(shape->GetName(), CString(c.name)) << c.kind;
        const std::vector<QString> names = ShapeCommandsTreeNames(tree, c.kind);
        ASSERT_EQ(names.size(), size_t(c.index + 1)) << c.kind;
        EXPECT_EQ(names.back(), QString(shape->GetName())) << c.kind;
        shape->Add(0.0, 5.0);
        shape->Add(50.0, 0.0);
    }
}
