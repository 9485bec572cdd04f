// The workspace trees: what a rebuild shows and asks of the frame, clicks,
// the context menus, the centre-range mark and deletions.
#include "framework/ui/controls/Menu.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/ui/arncalc/ArcSetDlg.h"
#include "tarvis8/frame/ShellFixture.h"
#include "workspace/WorkspaceWnd.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeWidget>

namespace {

// Keeps the messages the trees send to the frame.
class Target : public CWnd
{
public:
    // Six message numbers share one handler body. Each lambda copies m, because the loop variable
    // no longer exists when a message arrives. Messages with other numbers are not kept, so an
    // empty list says nothing about them.
    Target()
    {
        for (UINT m : {0x411u, 0x412u, 0x413u, 0x417u, 0x418u, 0x41bu})
            SetMessageHandler(m, [this, m](WPARAM w, LPARAM l) -> LRESULT {
                sent.push_back({m, int(w), int(l)});
                return 0;
            });
    }
    struct Sent
    {
        UINT message;
        int w;
        int l;
        // Memberwise comparison lets a whole list be checked at once: number, order and both
        // parameters of the messages must match.
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;
};

// A separator becomes "-", so the entries and the grouping of a menu are compared together as one
// list of strings.
std::vector<QString> Texts(const CMenu& menu)
{
    std::vector<QString> out;
    for (const CMenu::Item& item : menu.Items())
        out.push_back((item.flags & MF_SEPARATOR) ? QStringLiteral("-") : QString(item.text));
    return out;
}

} // namespace

class TreeTest : public ShellTest
{
protected:
    // Kind 0 gets two shapes and kinds 1, 2 and 5 one each, so Item(0, 1) is the second shape of
    // kind 0 and the others have index 0. Both shapes of kind 0 are named "形0"; the tests tell
    // them apart by index. The trees are created here but stay unfilled until a test calls
    // Rebuild.
    void Build()
    {
        Start();
        for (int kind : {0, 0, 1, 2, 5}) {
            arn::CShape* s = Cl().CreateShape(kind, CString(QStringLiteral("形%1").arg(kind)));
            s->Add(0, 10);
            s->Add(50, 0);
        }
        m_compos.Create(nullptr);
        m_compos.SetTarget(&m_target);
        m_arcs.Create(nullptr);
        m_arcs.SetTarget(&m_target);
    }
    CWsComposView m_compos;
    CWsRepeatedArcView m_arcs;
    Target m_target;
};

TEST_F(TreeTest, RebuildShowsTheShapesAndAppliesTheirVisibility)
{
    Build();
    arn::CCase c;
    c.SetActive(0, 1);
    c.SetVisible(2, false);
    m_compos.Rebuild(&Cl(), &c, false);
    // Each entry is message, kind and index within the kind, in folder order. The shape of kind 2,
    // hidden by the case, gets 0x412 where the shapes of kinds 0 and 5 get 0x413. Kind 1 gets
    // 0x412 too, although this case sets nothing for it.
    const std::vector<Target::Sent> expected
        = {{0x413, 0, 0}, {0x413, 0, 1}, {0x412, 1, 0}, {0x412, 2, 0}, {0x413, 5, 0}};
    EXPECT_EQ(m_target.sent, expected);
    ASSERT_EQ(m_compos.Folder(0)->childCount(), 2);
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(0, 1)), CString(u"【ｱｸﾃｨﾌﾞ】"));
    EXPECT_EQ(m_compos.GetOverlay(m_compos.Item(0, 1)), 1);
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(0, 0)), CString(u"【表示】"));
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(2, 0)), CString(u"【非表示】"));
    // A folder's state column holds the number of its shapes, here the two of kind 0.
    EXPECT_EQ(m_compos.GetStateText(m_compos.Folder(0)), CString(u"2"));
    // Every state is shown whole beside its box.
    QTreeWidget* tree = m_compos.Tree();
    // Rows inside a closed folder are not laid out and would not count in the size hint, so the
    // folders are opened before measuring. The cast is needed because QTreeView makes
    // sizeHintForColumn protected, while its base class has it public.
    tree->expandAll();
    EXPECT_GE(tree->columnWidth(1), static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(1));
    // The input screen shows no item active.
    m_compos.Rebuild(&Cl(), &c, true);
    // The case is the same as before; the third argument of Rebuild alone turns "【ｱｸﾃｨﾌﾞ】" into
    // "【表示】".
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(0, 1)), CString(u"【表示】"));
}

// Long names of shapes and centre ranges are shown whole in their column.
TEST_F(TreeTest, TheNamesColumnShowsLongNamesWhole)
{
    Build();
    // Build makes no shape of kind 3, so this long name stands alone in its folder.
    arn::CShape* s = Cl().CreateShape(3, CString(u"想定すべり面（崩壊前の斜面）"));
    s->Add(0, 10);
    s->Add(50, 0);
    arn::CArcSetRadius* set = m_app->GetRepeatList()->Sets().AddNew();
    set->m_name = CString(u"中心範囲（上部の崖の後方）");
    arn::CCase c;
    m_compos.Rebuild(&Cl(), &c, false);
    arn::CArcCase arcCase;
    m_arcs.Rebuild(&Cl(), &c, &arcCase);
    for (QTreeWidget* tree : {m_compos.Tree(), m_arcs.Tree()}) {
        tree->expandAll();
        // Lets queued layout and resize events run before the widths are read.
        QCoreApplication::processEvents();
        EXPECT_GE(tree->columnWidth(0), static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0));
    }
}

TEST_F(TreeTest, TheProgramsPaneShowsTheStateColumnWhole)
{
    Start();
    QCoreApplication::processEvents();
    // The frame may hold several trees of this object name, so the visible one is looked for. The
    // test reads the frame's own tree, not the fixture's m_compos and m_arcs, and so calls Start
    // without Build.
    QTreeWidget* shown = nullptr;
    for (QTreeWidget* tree : m_frame->MainWindow()->findChildren<QTreeWidget*>(QStringLiteral("wstree")))
        if (tree->isVisible())
            shown = tree;
    ASSERT_NE(shown, nullptr);
    // The pane as the program opens it: its right edge must not cut "【ｱｸﾃｨﾌﾞ】".
    EXPECT_GE(shown->viewport()->width(), shown->header()->length());
}

TEST_F(TreeTest, StateBoxesToggleOnlyBoringsOutsideTheInputScreen)
{
    Build();
    arn::CCase c;
    c.SetActive(0, 1);
    m_compos.Rebuild(&Cl(), &c, false);
    // Rebuild itself sends a visibility message for each shape, so the list is emptied before the
    // click under test.
    m_target.sent.clear();
    m_compos.OnClick(m_compos.Item(0, 0), CWsBaseView::kHitStateBox);
    EXPECT_TRUE(m_target.sent.empty());
    m_compos.OnClick(m_compos.Item(5, 0), CWsBaseView::kHitStateBox);
    // The click on the boring sends the hide message with kind 5 and index 0 and changes the text
    // at once, without a rebuild.
    EXPECT_EQ(m_target.sent, std::vector<Target::Sent>({{0x412, 5, 0}}));
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(5, 0)), CString(u"【非表示】"));
    // On the input screen the boxes toggle, but an active item stays shown.
    m_compos.Rebuild(&Cl(), &c, true);
    m_target.sent.clear();
    m_compos.OnClick(m_compos.Item(0, 0), CWsBaseView::kHitStateBox);
    EXPECT_EQ(m_target.sent, std::vector<Target::Sent>({{0x412, 0, 0}}));
    m_compos.Rebuild(&Cl(), &c, false);
    m_target.sent.clear();
    // OnShow takes no item, so the current item of the tree has to be set first. Item(0, 1) is the
    // active shape: outside the input screen the command sends nothing and leaves its state as it
    // was.
    m_compos.Tree()->setCurrentItem(m_compos.Item(0, 1));
    m_compos.OnShow();
    EXPECT_TRUE(m_target.sent.empty());
    EXPECT_EQ(m_compos.GetStateText(m_compos.Item(0, 1)), CString(u"【ｱｸﾃｨﾌﾞ】"));
    // A click on an item makes it the editable shape.
    m_compos.OnClick(m_compos.Item(0, 0), CWsBaseView::kHitItem);
    EXPECT_EQ(m_target.sent, std::vector<Target::Sent>({{0x411, 0, 0}}));
}

TEST_F(TreeTest, ComponentMenusFollowKindAndCase)
{
    Build();
    arn::CCase c;
    // The menu depends on the input flag given to the last Rebuild, so each call rebuilds first
    // and looks the item up afterwards. A missing menu comes back as an empty list and fails the
    // comparison instead of dereferencing null.
    const auto menu = [&](bool input, int kind) {
        m_compos.Rebuild(&Cl(), &c, input);
        std::unique_ptr<CMenu> m = m_compos.MakeContextMenu(m_compos.Item(kind, 0));
        return m ? Texts(*m) : std::vector<QString>();
    };
    const QString sep = QStringLiteral("-");
    for (bool input : {true, false}) {
        const std::vector<QString> stratum = menu(input, 1);
        const std::vector<QString> terrain = menu(input, 0);
        const std::vector<QString> boring = menu(input, 5);
        if (input) {
            EXPECT_EQ(stratum, std::vector<QString>({QStringLiteral("新規作成－地層線"), sep, QStringLiteral("削除")}));
            EXPECT_EQ(terrain,
                std::vector<QString>({QStringLiteral("新規作成－地形"), sep, QStringLiteral("表示"), sep,
                    QStringLiteral("勾配入力..."), QStringLiteral("削除")}));
            EXPECT_EQ(boring, std::vector<QString>({QStringLiteral("ボーリング入力"), sep, QStringLiteral("表示")}));
        } else {
            // Outside the input screen the separators are gone. Stratum and terrain keep the same
            // entries, while the boring also loses "表示".
            EXPECT_EQ(stratum, std::vector<QString>({QStringLiteral("新規作成－地層線"), QStringLiteral("削除")}));
            EXPECT_EQ(terrain,
                std::vector<QString>({QStringLiteral("新規作成－地形"), QStringLiteral("表示"),
                    QStringLiteral("勾配入力..."), QStringLiteral("削除")}));
            EXPECT_EQ(boring, std::vector<QString>({QStringLiteral("ボーリング入力")}));
        }
    }
    // The root has no menu.
    m_compos.Rebuild(&Cl(), &c, true);
    // The result is a null pointer here, unlike the no-pass layer folder of the other tree, which
    // gives a menu without items.
    EXPECT_EQ(m_compos.MakeContextMenu(m_compos.Folder(0)->parent()), nullptr);
}

TEST_F(TreeTest, CentreRangeMarkMovesAndDeletionRenumbers)
{
    Build();
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    for (const char16_t* name : {u"範囲A", u"範囲B", u"範囲C"})
        repeat->Sets().AddNew()->m_name = CString(name);
    arn::CCase c;
    arn::CArcCase arc;
    // The arguments are kind, index and mark; kind 0 is the centre ranges. This arc case is local
    // to the test and belongs to no document.
    arc.SetActive(0, 0, true);
    m_arcs.Rebuild(&Cl(), &c, &arc);
    QTreeWidgetItem* ranges = m_arcs.Folder(0);
    ASSERT_EQ(ranges->childCount(), 3);
    EXPECT_EQ(m_arcs.GetStateText(ranges->child(0)), CString(u"【設定】"));
    // Clicking the set range keeps it set; clicking another moves the mark.
    m_arcs.OnClick(ranges->child(0), CWsBaseView::kHitItem);
    EXPECT_EQ(m_arcs.GetOverlay(ranges->child(0)), 1);
    m_target.sent.clear();
    m_arcs.OnClick(ranges->child(2), CWsBaseView::kHitItem);
    EXPECT_EQ(m_arcs.GetOverlay(ranges->child(0)), 0);
    EXPECT_EQ(m_arcs.GetStateText(ranges->child(0)), CString(u"【未設定】"));
    EXPECT_EQ(m_arcs.GetOverlay(ranges->child(2)), 1);
    // Moving the mark from range 0 to range 2 sends one message, for the newly set range. Clearing
    // range 0 shows in the tree but is not sent.
    EXPECT_EQ(m_target.sent, std::vector<Target::Sent>({{0x417, 0, 2}}));
    // "編集..." opens the centre range's own dialog; OK keeps its entries.
    SiteState().bGenbaModified = false;
    m_arcs.Tree()->setCurrentItem(ranges->child(2));
    // The dialog is answered while OnEdit is still running, so the script must be in place before
    // the call. It is taken away afterwards so that it does not answer later dialogs.
    m_script = [](CDialog& d) {
        d.SetDlgItemText(arn::CArcSetDlg::IDC_NAME, CString(u"範囲D"));
        d.SetDlgItemText(arn::CArcSetDlg::IDC_R0, CString(u"5"));
        d.SetDlgItemText(arn::CArcSetDlg::IDC_R1, CString(u"8"));
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    m_arcs.OnEdit();
    m_script = nullptr;
    EXPECT_EQ(m_modal.back(), UINT(arn::CArcSetDlg::IDD));
    EXPECT_EQ(repeat->Sets().GetAt(2)->m_name, CString(u"範囲D"));
    EXPECT_EQ(repeat->Sets().GetAt(2)->m_r0, 5);
    EXPECT_TRUE(SiteState().bGenbaModified);
    // The old name is put back directly in the list, because the deletion check below looks for
    // "範囲C". The folder is fetched again after the rebuild, since items from before it may be
    // gone.
    repeat->Sets().GetAt(2)->m_name = CString(u"範囲C");
    m_arcs.Rebuild(&Cl(), &c, &arc);
    ranges = m_arcs.Folder(0);
    // The no-pass layer folder's menu is empty.
    std::unique_ptr<CMenu> layers = m_arcs.MakeContextMenu(m_arcs.Folder(3));
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->GetMenuItemCount(), 0);
    // Deleting the second of three: the list and every case lose index 1.
    arn::CArcCase* used = Docs()[0]->GetArcCase();
    // The document's own case marks index 2. When index 1 of 0, 1, 2 is deleted, the range at 2
    // moves to 1 and the mark has to follow it, or the case would point past the end of the list.
    used->SetActive(0, 2, true);
    m_arcs.Tree()->setCurrentItem(ranges->child(1));
    // Answers the question that OnDelete asks, so it has to be queued before the call.
    m_boxes.QueueAnswer(IDOK);
    m_arcs.OnDelete();
    ASSERT_EQ(repeat->Sets().GetSize(), 2);
    EXPECT_EQ(repeat->Sets().GetAt(1)->m_name, CString(u"範囲C"));
    EXPECT_TRUE(used->IsActive(0, 1));
    m_arcs.Rebuild(&Cl(), &c, &arc);
    ASSERT_EQ(m_arcs.Folder(0)->childCount(), 2);
    EXPECT_EQ(m_arcs.Folder(0)->child(1)->text(0), QStringLiteral("範囲C"));
}

TEST_F(TreeTest, LinesFillTheirFoldersToggleApartAndDeletionRenumbers)
{
    Build();
    arn::CRepeatList* repeat = m_app->GetRepeatList();
    for (int i = 0; i < 3; ++i)
        repeat->AddPassLine();
    repeat->AddNotLine();
    arn::CCase c;
    arn::CArcCase arc;
    // Folder numbers and kinds differ in this tree: Folder(1) shows kind 3, the pass lines, and
    // Folder(2) shows kind 1, the lines not to pass. The messages and SetActive use the kind.
    arc.SetActive(3, 1, true);
    m_arcs.Rebuild(&Cl(), &c, &arc);
    QTreeWidgetItem* pass = m_arcs.Folder(1);
    QTreeWidgetItem* notPass = m_arcs.Folder(2);
    ASSERT_EQ(pass->childCount(), 3);
    ASSERT_EQ(notPass->childCount(), 1);
    EXPECT_EQ(pass->child(2)->text(0), QStringLiteral("通過線3"));
    EXPECT_EQ(m_arcs.GetStateText(pass->child(1)), CString(u"【設定】"));
    EXPECT_EQ(m_arcs.GetStateText(notPass->child(0)), CString(u"【未設定】"));
    // Lines of either folder are marked and unmarked on their own.
    m_target.sent.clear();
    m_arcs.OnClick(pass->child(1), CWsBaseView::kHitItem);
    m_arcs.OnClick(notPass->child(0), CWsBaseView::kHitItem);
    m_arcs.OnClick(pass->child(0), CWsBaseView::kHitItem);
    EXPECT_EQ(m_target.sent, std::vector<Target::Sent>({{0x418, 3, 1}, {0x417, 1, 0}, {0x417, 3, 0}}));
    EXPECT_EQ(m_arcs.GetOverlay(notPass->child(0)), 1);
    // Deleting the second pass line: the list and every case lose index 1.
    arn::CArcCase* used = Docs()[0]->GetArcCase();
    used->SetActive(3, 2, true);
    m_arcs.Tree()->setCurrentItem(pass->child(1));
    m_boxes.QueueAnswer(IDOK);
    m_arcs.OnDelete();
    ASSERT_EQ(repeat->GetRepeatArray(3).size(), 2u);
    // The index drops from 2 to 1 but the name stays "通過線3": names are not numbered anew after a
    // deletion.
    EXPECT_EQ(repeat->GetSettingObjectPtr(3, 1)->GetName(), CString(u"通過線3"));
    EXPECT_TRUE(used->IsActive(3, 1));
    m_arcs.Rebuild(&Cl(), &c, &arc);
    ASSERT_EQ(m_arcs.Folder(1)->childCount(), 2);
    EXPECT_EQ(m_arcs.Folder(1)->child(1)->text(0), QStringLiteral("通過線3"));
}

TEST_F(TreeTest, FoldersKeepTheirExpansionOverARebuild)
{
    Build();
    for (int i = 0; i < 2; ++i)
        m_app->GetRepeatList()->AddPassLine();
    arn::CCase c;
    arn::CArcCase arc;
    m_compos.Rebuild(&Cl(), &c, false);
    m_arcs.Rebuild(&Cl(), &c, &arc);
    // Both folders must start open, or closing them below would change nothing and the test would
    // prove nothing.
    ASSERT_TRUE(m_compos.Folder(0)->isExpanded());
    ASSERT_TRUE(m_arcs.Folder(1)->isExpanded());
    // The user closes the terrain and the pass-line folders.
    m_compos.Folder(0)->setExpanded(false);
    m_arcs.Folder(1)->setExpanded(false);
    // State 1 stands for a closed folder and 2 for an open one. It is already recorded when the
    // user closes the folder, before the next Rebuild needs it.
    EXPECT_EQ(m_compos.FolderState(0), 1);
    EXPECT_EQ(m_arcs.FolderState(1), 1);
    m_compos.Rebuild(&Cl(), &c, false);
    m_arcs.Rebuild(&Cl(), &c, &arc);
    EXPECT_FALSE(m_compos.Folder(0)->isExpanded());
    // The state is kept per folder: closing terrain leaves the others open.
    EXPECT_TRUE(m_compos.Folder(2)->isExpanded());
    EXPECT_EQ(m_compos.GetImage(m_compos.Folder(0)), 0);
    EXPECT_FALSE(m_arcs.Folder(1)->isExpanded());
    EXPECT_TRUE(m_arcs.Folder(0)->isExpanded());
    // A new shape opens its folder again, for good.
    m_compos.AddShapeItem(0, CString(u"新地形"), 2, 0);
    EXPECT_EQ(m_compos.FolderState(0), 2);
    m_compos.Rebuild(&Cl(), &c, false);
    EXPECT_TRUE(m_compos.Folder(0)->isExpanded());
}
