// The case windows' larger menu: every automatic calculation, check and
// pile-range command once, under the caption its command table gives it,
// and the toolbar editor's button groups offering each of them; the
// README's list of the menus names every line of every bar.
#include "common/TestSupport.h"
#include "frame/MenuTables.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

// The commands the larger menu adds, with their captions.
const std::map<UINT, const char16_t*> kAdded = {
    {32934, u"排土工計算"},
    {32935, u"押さえ盛土工計算"},
    {32936, u"道路切盛土工計算"},
    {32937, u"地下水位計算"},
    {32938, u"はね上げ計算"},
    {32962, u"湛水斜面計算(指定すべり）"},
    {33055, u"地下水位計算（VGRAPH連動）"},
    {33037, u"湛水斜面計算（繰り返し円弧）"},
    {33042, u"切土施工中の安定度照査"},
    {33043, u"盛土施工中の安定度照査"},
    {33044, u"打設順序による照査"},
    {33047, u"逆巻き施工による照査"},
    {33080, u"アンカー照査 (オプション)"},
    {33045, u"TENDRA リンク設定"},
    {32972, u"有効抵抗力による杭範囲特定"},
    {32973, u"杭はね上げ、杭下方すべりによる杭範囲特定"},
};

std::map<UINT, std::vector<CString>> CommandLines(UINT menu)
{
    std::map<UINT, std::vector<CString>> lines;
    for (const menutables::Line& line : menutables::Menu(menu))
        if (line.id != 0)
            lines[line.id].push_back(CString(line.text));
    return lines;
}

} // namespace

TEST(MenuTablesTest, TheCaseWindowMenuCarriesEachAddedCommandOnceUnderItsCaption)
{
    const auto lines130 = CommandLines(130);
    const auto lines129 = CommandLines(129);
    for (const auto& [id, caption] : kAdded) {
        SCOPED_TRACE(id);
        const auto it = lines130.find(id);
        ASSERT_NE(it, lines130.end());
        ASSERT_EQ(it->second.size(), 1u);
        EXPECT_EQ(it->second.front(), CString(caption));
        EXPECT_EQ(menutables::CommandText(id), CString(caption));
        EXPECT_FALSE(lines129.count(id)) << "the input screen's menu has it too";
    }
    // Beyond these, the larger menu is the case documents' menu line for
    // line.
    auto rest = lines130;
    for (const auto& [id, caption] : kAdded)
        rest.erase(id);
    EXPECT_EQ(rest, lines129);
}

TEST(MenuTablesTest, TheAddedCommandsSitUnderTheirThreePopups)
{
    // The popup each command line is under, by the popup's text.
    std::map<UINT, CString> popupOf;
    CString popup;
    for (const menutables::Line& line : menutables::Menu(130)) {
        if (line.level == 0)
            popup = CString(line.text);
        else if (line.id != 0)
            popupOf[line.id] = popup;
    }
    const std::map<CString, std::vector<UINT>> expected = {
        {CString(u"自動計算(&A)"), {32934, 32935, 32936, 32937, 32938, 32962, 33055, 33037}},
        {CString(u"設計・施工照査(&P)"), {33042, 33043, 33044, 33047, 33080, 33045}},
        {CString(u"杭範囲(&T)"), {32972, 32973}},
    };
    for (const auto& [top, ids] : expected)
        for (UINT id : ids)
            EXPECT_EQ(popupOf[id], top) << id;
}

TEST(MenuTablesTest, TheToolbarEditorOffersEveryAddedCommandAsAButton)
{
    std::map<UINT, int> offered;
    for (const menutables::ToolbarDef& group : menutables::ButtonGroups())
        for (UINT id : group.buttons)
            if (id) {
                ++offered[id];
                EXPECT_FALSE(menutables::CommandText(id).IsEmpty()) << id;
            }
    for (const auto& [id, caption] : kAdded)
        EXPECT_EQ(offered[id], 1) << id;
    // The default toolbars' buttons come first, as the bars have them.
    const auto& bars = menutables::DefaultToolbars();
    ASSERT_GT(menutables::ButtonGroups().size(), bars.size());
    for (size_t i = 0; i < bars.size(); ++i)
        EXPECT_EQ(menutables::ButtonGroups()[i].buttons, bars[i].buttons);
}

TEST(MenuTablesTest, TheReadmeListsEveryLineOfEveryMenuBar)
{
    QFile file(testsupport::DataDir() + QStringLiteral("/../../README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype from = readme.indexOf(QStringLiteral("### Menus of the slope program"));
    ASSERT_GE(from, 0);
    const qsizetype to = readme.indexOf(QStringLiteral("\n### "), from + 1);
    // The list as a reader sees it: its lines joined.
    QString list = readme.mid(from, to < 0 ? -1 : to - from);
    list.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "));
    for (UINT menu : {128u, 129u, 130u})
        for (const menutables::Line& line : menutables::Menu(menu)) {
            if (!line.text)
                continue;
            // Without the access key, the accelerator and the ellipsis.
            QString text = CString(line.text).ToQString().section(u'\t', 0, 0);
            text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.$")));
            EXPECT_TRUE(list.contains(text)) << menu << " " << text.toStdString();
        }
}
