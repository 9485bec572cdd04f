/*
 * Keeps the menus, accelerators and toolbars as tables tied together by command ids, and turns
 * them into real menus and button texts. BuildMenu walks the flat list that Menu returns and
 * recovers the nesting from each line's level. CommandText reads the same lists, so a toolbar
 * command gets its text from the menus unless it is added by hand there. The derived tables are
 * made on first use and then shared by reference, so they stay valid for callers and must be
 * treated as constant.
 */
#include "frame/MenuTables.h"

#include "framework/Path.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/doc/ControlBars.h"

#include <map>

namespace menutables {

namespace {

// Menu 128: no site open.
const std::vector<Line> kMenu128 = {
    {0, 0, u"ファイル(&F)"},
    {1, 32932, u"新規の現場作成(&N)\tCtrl+N"},
    {1, 32897, u"開く(&O)...\tCtrl+O"},
    {1, 0, u"データ互換"},
    {2, 33023, u"ZELTA5形式/DXF形式 から追加(&C)..."},
    {2, 32985, u"DXF 形式で保存(&D)..."},
    {1, 57616, u"最新のファイル"},
    {1, 0, nullptr},
    {1, 57665, u"アプリケーションの終了(&X)"},
    {0, 0, u"表示(&V)"},
    {1, 59392, u"ツールバー(&T)"},
    {1, 59393, u"ステータスバー(&S)"},
    {1, 32776, u"ワークブックモード(&W)"},
    {0, 0, u"ウィンドウ(&W)"},
    {1, 57650, u"重ねて表示(&C)"},
    {1, 57651, u"並べて表示(&T)"},
    {1, 32787, u"ケース構成要素ウィンドウ(&W)"},
    {1, 32782, u"入力データウィンドウ(&I)"},
    {1, 32858, u"勾配入力ダイアログ(&D)"},
    {1, 32820, u"ツールバーの編集"},
    {0, 0, u"ヘルプ(&H)"},
    {1, 33039, u"Tarvisco ヘルプ"},
    {1, 33025, u"サポート情報ページ"},
    {1, 33026, u"技術情報ページ"},
    {1, 57664, u"バージョン情報(&A)..."},
};

// The lines of menu 129 up to its "設定" popup; menu 130 adds its own
// popups between "盛土工計算" and "設定".
const std::vector<Line> kCaseHead = {
    {0, 0, u"ファイル(&F)"},
    {1, 32932, u"新規の現場作成(&N)\tCtrl+N"},
    {1, 32897, u"開く(&O)...\tCtrl+O"},
    {1, 32965, u"上書き保存(&S)\tCtrl+S"},
    {1, 32898, u"名前を付けて保存(&A)..."},
    {1, 0, nullptr},
    {1, 0, u"データ互換"},
    {2, 0, u"Tarvisco 旧形式で保存"},
    {3, 33075, u"Version7 形式"},
    {3, 33071, u"Version6 形式"},
    {3, 33070, u"Version5 形式"},
    {3, 33057, u"Version4 形式"},
    {3, 33050, u"Version3 形式"},
    {3, 33046, u"Version2 形式"},
    {3, 33041, u"Version1 形式"},
    {2, 0, nullptr},
    {2, 0, u"CADデータ形式"},
    {3, 33023, u"読み込み"},
    {3, 32985, u"保存"},
    {2, 0, u"VELKO共通地形データ（XML形式）"},
    {3, 33068, u"読み込み"},
    {3, 33062, u"保存"},
    {1, 0, nullptr},
    {1, 0, u"印刷"},
    {2, 33002, u"指定すべり(&P)...\tCtrl+P"},
    {2, 0, nullptr},
    {2, 57606, u"プリンタの設定(&R)..."},
    {1, 0, nullptr},
    {1, 57616, u"最新のファイル"},
    {1, 0, nullptr},
    {1, 57665, u"アプリケーションの終了(&X)"},
    {0, 0, u"表示(&V)"},
    {1, 32867, u"拡大(&U)"},
    {1, 32868, u"縮小(&D)"},
    {1, 0, nullptr},
    {1, 32964, u"スライス図(&S)"},
    {1, 32993, u"スライス情報(&I)..."},
    {1, 0, nullptr},
    {1, 33003, u"地層名表示"},
    {1, 33091, u"地層一覧表表示"},
    {0, 0, u"作成(&M)"},
    {1, 32925, u"ボーリング入力"},
    {1, 0, nullptr},
    {1, 32859, u"地形の新規入力"},
    {1, 32860, u"地層線の新規入力"},
    {1, 32864, u"水位の新規入力"},
    {1, 32862, u"すべり面の新規入力"},
    {1, 32863, u"荷重の新規入力"},
    {1, 0, nullptr},
    {1, 32838, u"地層の認識"},
    {1, 0, nullptr},
    {1, 33016, u"地層の認識を戻す"},
    {1, 33015, u"地層の座標編集"},
    {1, 0, nullptr},
    {1, 32870, u"円弧中心範囲の設定..."},
    {1, 33051, u"円弧通過線の設定..."},
    {1, 32872, u"円弧不通過線の設定..."},
    {1, 32873, u"円弧不通過層の編集..."},
    {0, 0, u"ケース(&K)"},
    {1, 57600, u"ケースの新規作成"},
    {1, 33084, u"ケースの新規作成 (コピー)"},
    {1, 0, nullptr},
    {1, 32963, u"ケース登録変更..."},
    {1, 33073, u"ケース順番の入れ替え"},
    {1, 0, nullptr},
    {1, 33006, u"ケース削除"},
    {1, 0, nullptr},
    {1, 33017, u"画面印刷..."},
    {1, 33053, u"イメージ ウィンドウ"},
    {0, 0, u"計算(&C)"},
    {1, 32957, u"指定すべり計算"},
    {1, 0, nullptr},
    {1, 32913, u"繰り返し円弧計算"},
    {1, 33034, u"繰り返し円弧によるCφ逆算"},
    {1, 33048, u"繰り返し円弧計算(盛土内亀裂)"},
    {0, 0, u"盛土工計算(&L)"},
    {1, 33061, u"盛土工検討チェックリスト"},
    {1, 33060, u"ニューマーク法計算"},
    {1, 33088, u"盛土等防災マニュアル (二次元分割法)"},
    {1, 33093, u"液状化による過剰間隙水圧 (Δu法) 計算"},
    {1, 33090, u"ジオテキスタイルの計算"},
    {1, 0, nullptr},
    {1, 33066, u"浸透流解析（オプション）"},
    {1, 33069, u"浸透流の簡易設定法(オプション)"},
    {1, 0, nullptr},
    {1, 33067, u"変形解析（オプション）"},
};

// Both case menus end with these lines, so a change here shows in 129 and 130 alike. The list
// starts at level 0, which lets it follow any other part whatever depth that part ended on.
const std::vector<Line> kCaseTail = {
    {0, 0, u"設定(&S)"},
    {1, 32866, u"現場の設定(&F)..."},
    {1, 0, nullptr},
    {1, 32865, u"グリッドの設定(&D)"},
    {1, 0, nullptr},
    {1, 32896, u"地層の設定(&S)..."},
    {1, 33001, u"土質定数の設定(&N)..."},
    {1, 32991, u"指定強度(&R)..."},
    {1, 0, nullptr},
    {1, 32982, u"単位系と精度(&U)..."},
    {1, 32990, u"スライス幅(&W)..."},
    {1, 32992, u"計算条件(&C)..."},
    {1, 33011, u"すべり面の延長方法(&S)..."},
    {1, 33078, u"通過線･不通過線の設定"},
    {1, 0, nullptr},
    {1, 0, u"のり枠荷重の参考値"},
    {2, 33030, u"標準枠断面"},
    {2, 33031, u"のり枠の単位体積重量"},
    {2, 33033, u"中詰材の単位体積重量"},
    {1, 0, nullptr},
    {1, 33074, u"現場新規作成時の計算条件"},
    {1, 0, nullptr},
    {1, 33089, u"CAD出力既定値の設定"},
    {0, 0, u"ウィンドウ(&W)"},
    {1, 57650, u"重ねて表示(&C)"},
    {1, 57651, u"並べて表示(&T)"},
    {1, 0, nullptr},
    {1, 32787, u"ケース構成要素ウィンドウ(&W)"},
    {1, 32782, u"入力データウィンドウ(&I)"},
    {1, 32858, u"勾配入力ダイアログ(&D)"},
    {1, 0, nullptr},
    {1, 32820, u"ツールバーの編集"},
    {0, 0, u"ヘルプ(&H)"},
    {1, 33039, u"取り扱い説明書(PDF)"},
    {1, 0, nullptr},
    {1, 33025, u"サポートページ"},
    {1, 33026, u"土木情報サービス「dudoduz」"},
    {1, 0, nullptr},
    {1, 57664, u"バージョン情報..."},
};

// What menu 130 adds: the automatic calculation, design check and pile
// range popups, the ponded-slope calculation and the TENDRA link.
const std::vector<Line> kMenu130Extra = {
    {0, 0, u"自動計算(&A)"},
    {1, 32934, u"排土工計算"},
    {1, 32935, u"押さえ盛土工計算"},
    {1, 32936, u"道路切盛土工計算"},
    {1, 32937, u"地下水位計算"},
    {1, 32938, u"はね上げ計算"},
    {1, 32962, u"湛水斜面計算(指定すべり）"},
    {1, 33055, u"地下水位計算（VGRAPH連動）"},
    {1, 0, nullptr},
    {1, 33037, u"湛水斜面計算（繰り返し円弧）"},
    {0, 0, u"設計・施工照査(&P)"},
    {1, 33042, u"切土施工中の安定度照査"},
    {1, 33043, u"盛土施工中の安定度照査"},
    {1, 33044, u"打設順序による照査"},
    {1, 33047, u"逆巻き施工による照査"},
    {1, 33080, u"アンカー照査 (オプション)"},
    {1, 0, nullptr},
    {1, 33045, u"TENDRA リンク設定"},
    {0, 0, u"杭範囲(&T)"},
    {1, 32972, u"有効抵抗力による杭範囲特定"},
    {1, 32973, u"杭はね上げ、杭下方すべりによる杭範囲特定"},
};

// The parts are passed by pointer so that only the joined list copies their lines; their order is
// the order of the popups on the menu bar.
std::vector<Line> Join(std::initializer_list<const std::vector<Line>*> parts)
{
    std::vector<Line> all;
    for (const auto* p : parts)
        all.insert(all.end(), p->begin(), p->end());
    return all;
}

} // namespace

// An unknown id gets a shared empty list, which BuildMenu takes as its sign to fail. The joined
// menus are built from the tables above on the first call, so that call must not come from another
// source file's static initialisation, when those tables may still be empty.
const std::vector<Line>& Menu(UINT id)
{
    static const std::vector<Line> empty;
    static const std::vector<Line> menu129 = Join({&kCaseHead, &kCaseTail});
    static const std::vector<Line> menu130 = Join({&kCaseHead, &kMenu130Extra, &kCaseTail});
    switch (id) {
    case 128:
        return kMenu128;
    case 129:
        return menu129;
    case 130:
        return menu130;
    default:
        return empty;
    }
}

CString RecentFileText(int index, const CString& path)
{
    constexpr int kShown = 30;
    CString shown = path;
    if (shown.GetLength() > kShown) {
        // The file name stays whole; the folders give way first.
        const CString name = fw::FileNameOf(path);
        // A 50-character path with a 10-character name becomes its first 3 characters, three dots
        // and its last 24, 30 in all. A 28-character name is shown alone, since 28 + 4 reaches 30,
        // and such a name may itself run past 30.
        shown = name.GetLength() + 4 >= kShown ? name : path.Left(3) + CString(u"...") + path.Right(kShown - 6);
    }
    CString text;
    // The index counts from 0 and the shown number from 1, with the ampersand making its first
    // digit the access key. The path goes in as an argument, so a percent sign in it is not read
    // as a format.
    text.Format(u"&%d %s", index + 1, shown);
    return text;
}

BOOL BuildMenu(UINT id, CMenu& menu, const std::vector<CString>& recent)
{
    const std::vector<Line>& lines = Menu(id);
    // The test comes before CreateMenu, so an unknown id leaves the caller's menu untouched.
    if (lines.empty())
        return FALSE;
    menu.CreateMenu();
    // Entry n of the stack is the menu that takes lines of level n, starting with the menu bar
    // itself at level 0.
    std::vector<CMenu*> stack {&menu};
    for (const Line& line : lines) {
        // Cutting the stack to level + 1 closes the deeper popups. In menu 128, "データ互換" (level 1)
        // is pushed as the third entry and takes the two level 2 lines; the next level 1 line cuts
        // the stack to two and lands in the file popup again. A line may be at most one level
        // below the popup before it, or the resize would fill the gap with null menus.
        stack.resize(size_t(line.level) + 1);
        CMenu* parent = stack.back();
        if (line.id == 0 && line.text) {
            stack.push_back(parent->AppendPopup(CString(line.text)));
        } else if (line.id == 0) {
            parent->AppendMenu(MF_SEPARATOR);
        } else if (line.id == 57616 && !recent.empty()) {
            // Ten files at most, with ids 57616 to 57625, so the id minus 57616 is the file's
            // index in the list.
            for (size_t i = 0; i < recent.size() && i < 10; ++i)
                parent->AppendMenu(MF_STRING, 57616 + UINT(i), RecentFileText(int(i), recent[i]));
        } else {
            const UINT grayed = line.id == 57616 ? UINT(MF_GRAYED) : 0;
            parent->AppendMenu(MF_STRING | grayed, line.id, CString(line.text));
        }
    }
    return TRUE;
}

// The first menu that has a command decides its text, in the order 128, 129, 130: 33039 is
// "Tarvisco ヘルプ" from menu 128, not the text menu 129 gives it. An empty result also tells the
// toolbar code that the program has no such command.
CString CommandText(UINT id)
{
    static const std::map<UINT, CString> texts = [] {
        std::map<UINT, CString> m;
        for (UINT menu : {128u, 129u, 130u})
            for (const Line& line : Menu(menu))
                if (line.id != 0 && !m.count(line.id)) {
                    CString t(line.text);
                    const int tab = t.Find(u'\t');
                    // Only the part from the tab on is dropped: 32932 gives "新規の現場作成(&N)", with
                    // its access key mark still in it.
                    m[line.id] = tab < 0 ? t : t.Left(tab);
                }
        // This command is on the "作成" toolbar but in none of the menus. Without an entry here its
        // button would have no text, and a saved button list would lose it on loading.
        m[32905] = CString(u"マウス入力");
        return m;
    }();
    auto it = texts.find(id);
    return it == texts.end() ? CString() : it->second;
}

// Ctrl+N, O, S and P are also written out in the menu texts, so a change to one of those keys has
// to be made in both places. The other four keys do not appear in the menus.
const std::vector<ACCEL>& Accelerators()
{
    constexpr BYTE ctrl = FVIRTKEY | FCONTROL;
    static const std::vector<ACCEL> keys = {
        {ctrl, 'I', 32782},
        {ctrl, 'M', 32833},
        {ctrl, 'N', 32932},
        {ctrl, 'O', 32897},
        {ctrl, 'P', 33002},
        {ctrl, 'S', 32965},
        {ctrl, 'T', 32820},
        {ctrl, 'W', 32787},
    };
    return keys;
}

// A bar's id also names its entry in the profile, so giving a bar another id would lose the
// buttons a user has saved for it.
const std::vector<ToolbarDef>& DefaultToolbars()
{
    static const std::vector<ToolbarDef> bars = {
        {0xE800, u"ﾌｧｲﾙ", {57600, 0, 32897, 32965, 0, 33002}},
        {0xE804, u"表示", {32867, 32868, 32964, 32865, 33091, 0, 32787, 32782, 32858, 0, 32982, 0, 33039, 33026}},
        {0xE805, u"作成", {32905, 0, 32859, 32860, 32864, 32862, 32863, 32925, 0, 32838}},
        {0xE806, u"計算", {32957, 0, 32913, 33034, 33048}},
        {0xE807, u"盛土工計算", {33061, 33060, 33088, 33093, 33090, 0, 33066, 33069, 33067}},
    };
    return bars;
}

// The groups start from a copy, so the additions do not reach DefaultToolbars. The button lists
// are saved and loaded by walking DefaultToolbars, so these id 0 groups never get a profile entry.
const std::vector<ToolbarDef>& ButtonGroups()
{
    static const std::vector<ToolbarDef> groups = [] {
        std::vector<ToolbarDef> g = DefaultToolbars();
        g.push_back({0, u"自動計算", {32934, 32935, 32936, 32937, 32938, 32962, 33055, 33037}});
        g.push_back({0, u"設計・施工照査", {33042, 33043, 33044, 33047, 33080, 33045}});
        g.push_back({0, u"杭範囲", {32972, 32973}});
        return g;
    }();
    return groups;
}

} // namespace menutables
