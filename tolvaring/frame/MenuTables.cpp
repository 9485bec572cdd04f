/*
 * Holds the main window's menu as one flat table and answers the questions about its lines: their
 * command id, whether they are enabled or ticked, and their changing text. BuildMenu walks the
 * table once and turns each row's level into nested popups. The row index ties the parts together,
 * because a message line's command id is made from it and leads back to the same row. The answers
 * depend only on the row and the State passed in, so the caller must supply a fresh State for
 * every update.
 */
#include "frame/MenuTables.h"

#include "framework/Path.h"
#include "model/Data.h"
#include "framework/WinUser.h"
#include "framework/ui/controls/Menu.h"
#include "framework/ui/doc/ControlBars.h"

namespace framemenu {

namespace {

// One-letter names keep the table's rows short. RecentFiles has none because a single row uses it.
constexpr Kind P = Kind::Popup;
constexpr Kind S = Kind::Separator;
constexpr Kind C = Kind::Command;
constexpr Kind M = Kind::Message;

using R = Rule;

// The order of the rows is the order on screen. A row belongs to the nearest popup above it whose
// level is one less, so a row may be deeper than the one before it only directly after a popup,
// and then by one. A new row shifts the index of all rows after it and with it the command ids of
// their message lines, so those ids must not be stored or written out elsewhere. Separators have a
// null text, which BuildMenu does not read.
const std::vector<Entry> kMenu = {
    {0, P, 0, 0, u"ファイル(&F)", R::None},
    {1, C, ID_FILE_NEW, 0, u"新規作成(&N)\tCtrl+N", R::None},
    {1, C, ID_FILE_OPEN, 0, u"開く(&O)...\tCtrl+O", R::None},
    {1, C, 32832, 0, u"上書き保存(&S)\tCtrl+S", R::None},
    {1, C, ID_FILE_SAVE_AS, 0, u"名前を付けて保存(&A)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, P, 0, 0, u"データ互換", R::None},
    {2, P, 0, 0, u"Tarvisco データ形式", R::None},
    {3, C, 32815, 0, u"読み込み", R::None},
    {2, P, 0, 0, u"CADデータ形式", R::None},
    {3, C, 32812, 0, u"読み込み", R::None},
    {3, C, 32780, 0, u"保存", R::None},
    {3, C, kMapCadOut, 0, u"平面図の保存", R::None},
    {2, P, 0, 0, u"VELKO共通地形データ (XML形式)", R::None},
    {3, C, 32814, 0, u"読み込み", R::None},
    {3, C, 32813, 0, u"保存", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, C, kViewPrint, 0, u"印刷(&P)...\tCtrl+P", R::None},
    {1, C, ID_FILE_PRINT_PREVIEW, 0, u"印刷プレビュー(&V)", R::None},
    {1, M, 0x8023, 1, u"Word出力(&W)...", R::None},
    {1, M, 0x8021, 0, u"マップの用紙設定...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, Kind::RecentFiles, ID_FILE_MRU_FILE1, 0, u"最新のファイル", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, C, ID_APP_EXIT, 0, u"オプションの終了(&X)", R::None},

    {0, P, 0, 0, u"共通設定(&C)", R::None},
    {1, M, 0x8065, 0, u"現場の設定(&J)...", R::None},
    {1, M, 0x8066, 0, u"適用基準(&S)...", R::None},
    {1, M, 0x8067, 0, u"地震動(&Q)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x8068, 0, u"座標系(&X)...", R::None},
    {1, M, 0x8069, 0, u"背景図(&B)...", R::None},
    {1, M, 0x8047, 0, u"VelkoGeolume 連携(&G)", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x806B, 0, u"使用する機能(&F)...", R::None},

    {0, P, 0, 0, u"液状化判定(&L)", R::None},
    {1, M, 0x80C9, 0, u"解析地点(&P)...", R::None},
    {1, M, 0x80CB, 0, u"柱状図(&B)...", R::None},
    {1, M, 0x80CC, 0, u"試験データ(&T)...", R::None},
    {1, M, 0x80CD, 0, u"地層データ(&K)...", R::None},
    {1, M, 0x80D4, 0, u"地盤種別(&G)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x80D2, 0, u"判定条件(&J)...", R::None},
    {1, M, 0x80D5, 0, u"判定設定(&S)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x80CE, 0, u"液状化の判定(&R)...", R::None},
    {1, M, 0x80D0, 0, u"土層の低減係数(&D)...", R::None},
    {1, M, 0x80D7, 0, u"地盤の変位量(&Y)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, C, kShowFLFigure, 0, u"FL分布図(&F)", R::FlFigure},

    // The section commands of the flow pane, by their menu numbers, and the
    // distributed loads, which the flow pane does not offer.
    {0, P, 0, 0, u"安定計算(&A)", R::None},
    {1, M, 0x81A5, 0, u"現場情報(&I)...", R::None},
    {1, M, 0x81AF, 0, u"地形編集(&E)...", R::SectionEdit},
    {1, M, 0x81B6, 0, u"地層認識(&R)", R::SectionEdit},
    {1, M, 0x81B7, 0, u"土質条件(&S)...", R::SectionEdit},
    {1, M, 0x81B8, 0, u"分布荷重(&L)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x81C3, 0, u"安定計算の条件(&C)...", R::None},
    {1, M, 0x81CC, 0, u"FL値境界設定(&B)...", R::FlValues},
    {1, M, 0x81CE, 0, u"FL値入力(&F)...", R::FlValues},
    {1, M, 0x81D0, 0, u"RL値入力(&V)...", R::RlValues},
    {1, M, 0x81C4, 0, u"円弧範囲(&A)...", R::None},
    {1, M, 0x81D4, 0, u"亀裂の設定(&K)...", R::None},
    {1, M, 0x81D2, 0, u"計算結果(&O)...", R::None},

    {0, P, 0, 0, u"対策工(&M)", R::None},
    {1, M, 0x81E0, 0, u"対策工の配置(&P)...", R::None},
    {1, M, 0x81F5, 0, u"改良仕様の設定(&S)...", R::None},
    {1, M, 0x81F7, 0, u"改良深度(&D)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, P, 0, 0, u"サンドコンパクションパイル工法", R::None},
    {2, M, 0x81F9, 0, u"改良条件...", R::None},
    {2, M, 0x81FB, 0, u"打設間隔...", R::None},
    {2, M, 0x81FD, 0, u"計算結果...", R::None},
    {1, P, 0, 0, u"グラベルドレーン工法", R::None},
    {2, M, 0x81FF, 0, u"改良条件...", R::None},
    {2, M, 0x8201, 0, u"計算結果...", R::None},
    {1, P, 0, 0, u"矢板工法", R::None},
    {2, M, 0x820D, 0, u"矢板配置...", R::None},
    {2, M, 0x820F, 0, u"土質条件...", R::None},
    {2, M, 0x8211, 0, u"地盤反力係数...", R::None},
    {2, M, 0x8213, 0, u"鋼矢板の選択...", R::None},
    {2, M, 0x8215, 0, u"計算結果...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, P, 0, 0, u"概算工事費", R::None},
    {2, C, 32805, 0, u"単価設定 (既定値)...", R::None},
    {2, C, 32806, 0, u"単価設定 (このプロジェクト)...", R::None},
    {2, C, 32810, 0, u"鋼矢板...", R::None},

    {0, P, 0, 0, u"ハザードマップ(&H)", R::None},
    {1, M, 0x812F, 0, u"ゾーニング(&Z)...", R::None},
    {1, M, 0x8131, 0, u"微地形分類図(&T)...", R::None},
    {1, M, 0x8133, 0, u"液状化の可能性(&P)...", R::None},
    {1, M, 0x8135, 0, u"メッシュ(&M)...", R::None},
    {1, M, 0x8137, 0, u"地盤の設定(&G)...", R::None},
    {1, M, 0x813B, 0, u"範囲の設定(&A)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x812D, 0, u"ハザードマップの凡例(&L)...", R::None},
    {1, M, 0x8036, 0, u"方位・縮尺の凡例(&N)...", R::None},
    {1, M, 0x8038, 0, u"PL値の凡例(&V)...", R::None},
    {1, P, 0, 0, u"凡例の色分け", R::None},
    {2, C, 32785, 0, u"微地形分類図...", R::None},
    {2, C, 32786, 0, u"グレード1...", R::None},
    {2, C, 32787, 0, u"グレード2...", R::None},
    {2, C, 32788, 0, u"グレード3...", R::None},

    // The views, then the plan map's display switches by their numbers.
    {0, P, 0, 0, u"表示(&V)", R::None},
    {1, M, kViewStageMessage, tagSHOWINFO::MODE_SECTION, u"断面図(&S)", R::None},
    {1, M, kViewStageMessage, tagSHOWINFO::MODE_MAP, u"平面図(&M)", R::None, kCommonMapStage},
    {1, M, kViewStageMessage, tagSHOWINFO::MODE_BORING, u"柱状図(&B)", R::None},
    {1, M, kViewStageMessage, tagSHOWINFO::MODE_MAP, u"ハザードマップ(&H)", R::HazardMap},
    {1, P, 0, 0, u"ハザードマップの種類(&K)", R::None},
    {2, M, kDisplaySwitchMessage, kMapKindSwitch, u"微地形分類図", R::HazardMap, 0},
    {2, M, kDisplaySwitchMessage, kMapKindSwitch, u"グレード1", R::HazardMap, 1},
    {2, M, kDisplaySwitchMessage, kMapKindSwitch, u"グレード2", R::HazardMap, 2},
    {2, M, kDisplaySwitchMessage, kMapKindSwitch, u"グレード3", R::HazardMap, 3},
    {2, M, kDisplaySwitchMessage, kMapKindSwitch, u"グレード2・3", R::HazardMap, 4},
    {1, P, 0, 0, u"平面図の表示項目(&I)", R::None},
    {2, P, 0, 0, u"表示する地震動(&Q)", R::None},
    {3, M, kDisplaySwitchMessage, kQuakeLevelSwitch, u"レベル1地震動", R::None, 0},
    {3, M, kDisplaySwitchMessage, kQuakeLevelSwitch, u"レベル2地震動", R::None, 1},
    {3, M, kDisplaySwitchMessage, kQuakeLevelSwitch, u"－", R::ThreeQuakeLevels, 2},
    {2, S, 0, 0, nullptr, R::None},
    {2, M, kDisplaySwitchMessage, 1, u"中心", R::None},
    {2, M, kDisplaySwitchMessage, 2, u"原点", R::None},
    {2, M, kDisplaySwitchMessage, 3, u"背景", R::None},
    {2, M, kDisplaySwitchMessage, 4, u"用紙", R::None},
    {2, M, kDisplaySwitchMessage, 5, u"方位", R::None},
    {2, M, kDisplaySwitchMessage, 6, u"縮尺", R::None},
    {2, M, kDisplaySwitchMessage, 7, u"位置", R::None},
    {2, M, kDisplaySwitchMessage, 8, u"CHK", R::None},
    {2, M, kDisplaySwitchMessage, 9, u"無効", R::None},
    {2, M, kDisplaySwitchMessage, 10, u"PL値", R::None},
    {2, M, kDisplaySwitchMessage, 11, u"文字", R::None},
    {2, M, kDisplaySwitchMessage, 12, u"凡例", R::None},
    {2, S, 0, 0, nullptr, R::None},
    {2, M, kDisplaySwitchMessage, 14, u"地名", R::HazardMap},
    {2, M, kDisplaySwitchMessage, 15, u"ﾒｯｼｭ", R::HazardMap},
    {2, M, kDisplaySwitchMessage, 16, u"口No", R::HazardMap},
    {2, M, kDisplaySwitchMessage, 17, u"BV域", R::HazardMap},
    {2, M, kDisplaySwitchMessage, 18, u"凡例", R::HazardMap},
    {1, S, 0, 0, nullptr, R::None},
    {1, M, 0x801F, 0, u"マップの用紙設定(&P)...", R::None},

    {0, P, 0, 0, u"設定(&S)", R::None},
    {1, C, 32817, 0, u"描画設定(&D)...", R::None},
    {1, C, 32824, 0, u"ボーリングの表示色(&B)...", R::None},
    {1, M, 0x801A, 0, u"対策工の表示条件(&C)...", R::None},
    {1, C, 32781, 0, u"バックアップ(&U)...", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, P, 0, 0, u"建築基準", R::None},
    {2, C, 32822, 0, u"砂礫地盤のN値補正 (Csb)...", R::None},
    {2, C, 32823, 0, u"液状化抵抗比 (τL)...", R::None},
    {1, P, 0, 0, u"新規プロジェクトの既定値", R::None},
    {2, C, 32784, 0, u"座標系...", R::None},
    {2, C, 32783, 0, u"方位・縮尺の凡例...", R::None},
    {2, C, 32789, 0, u"PL値の凡例...", R::None},

    {0, P, 0, 0, u"ヘルプ(&H)", R::None},
    {1, C, 32799, 0, u"取り扱い説明書(PDF)", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, C, 32797, 0, u"サポートページ", R::None},
    {1, C, 32798, 0, u"土木情報サービス「dudoduz」", R::None},
    {1, S, 0, 0, nullptr, R::None},
    {1, C, ID_APP_ABOUT, 0, u"バージョン情報", R::None},
};

} // namespace

// The table is constant and lives as long as the program, so callers may keep the reference and
// indices into it.
const std::vector<Entry>& Menu() { return kMenu; }

// Many rows send the same message with different parameters, so the message number cannot identify
// a line; the index can. The Word line is row 19 and gets 0xD000 + 19 = 0xD013, and subtracting
// the base gives the row again. Row 1, a command, keeps ID_FILE_NEW.
UINT CommandId(size_t index)
{
    // An index past the end gives 0, the same answer as for popups and separators, whose id is 0.
    if (index >= kMenu.size())
        return 0;
    const Entry& e = kMenu[index];
    return e.kind == Kind::Message ? kFirstMessageCommand + UINT(index) : e.id;
}

bool IsEnabled(const Entry& entry, const State& state)
{
    // Has to come before the lock test: the dialog this line serves holds the lock itself, so the
    // line would otherwise be off just when it is needed.
    if (entry.rule == Rule::FlFigure)
        return state.hazardGround && state.pointSelected;
    if (state.locked)
        return false;
    switch (entry.rule) {
    case Rule::SectionEdit:
        return state.sectionEdit;
    case Rule::FlValues:
        // Kinds 0 and 1 share the FL lines and kind 2 has the RL line, so for these three kinds
        // one of the two groups is on and the other off.
        return state.valueKind == 0 || state.valueKind == 1;
    case Rule::RlValues:
        return state.valueKind == 2;
    case Rule::HazardMap:
        return state.hazardMap;
    case Rule::ThreeQuakeLevels:
        return CData::IsRefLevel3(state.type);
    // FlFigure has been answered above and cannot arrive here; it is listed so that the switch
    // names every rule. None adds no condition beyond the lock.
    case Rule::FlFigure:
    case Rule::None:
        break;
    }
    return true;
}

// The tests run from the special to the general: the earthquake level, the other display switches,
// then the views. The answer -1 differs from 0 in that the line has no tick at all, while 0 means
// a tick that is off at present.
int CheckOf(const Entry& entry, const State& state)
{
    if (entry.kind != Kind::Message)
        return -1;
    const tagSHOWINFO& show = state.show;
    // Handled before GetSwitch because wParam 0 selects a level and is not a switch. Each level
    // row carries its level in lParam, so only the row matching the current level is ticked.
    if (entry.id == kDisplaySwitchMessage && entry.wParam == kQuakeLevelSwitch)
        return show.GetQuakeLevel(state.type) == int(entry.lParam) ? 1 : 0;
    if (entry.id == kDisplaySwitchMessage) {
        // A number without a switch gives null, and the line then has no tick.
        const int* value = show.GetSwitch(int(entry.wParam));
        if (!value)
            return -1;
        // The rows of switch 13 work like radio buttons: with the value 2, the row whose lParam is
        // 2 gives 1 and the other four give 0. The rest are ticked for any nonzero value.
        return entry.wParam == kMapKindSwitch ? (*value == int(entry.lParam) ? 1 : 0) : (*value != 0 ? 1 : 0);
    }
    if (entry.id != kViewStageMessage)
        return -1;
    switch (int(entry.wParam)) {
    case tagSHOWINFO::MODE_SECTION:
        // The section line stays ticked in MODE_MEASURE too, so that mode counts as a section view
        // here.
        return show.nMode == tagSHOWINFO::MODE_SECTION || show.nMode == tagSHOWINFO::MODE_MEASURE ? 1 : 0;
    case tagSHOWINFO::MODE_MAP: {
        // Two rows share MODE_MAP and are told apart by lParam: 1 is the common map and 0, the
        // default, the hazard map. Comparing nPlanMap as well keeps them from being ticked
        // together.
        const int plan = entry.lParam == kCommonMapStage ? tagSHOWINFO::PLAN_MAP_COMMON : tagSHOWINFO::PLAN_MAP_HAZARD;
        return show.nMode == tagSHOWINFO::MODE_MAP && show.nPlanMap == plan ? 1 : 0;
    }
    default:
        // Covers the boring log's line, whose wParam is the mode itself.
        return show.nMode == int(entry.wParam) ? 1 : 0;
    }
}

// Only the earthquake level rows have changing text. An empty result tells the caller to leave the
// line as it is, so it must not be set as the line's text.
CString TextOf(const Entry& entry, const State& state)
{
    if (entry.kind != Kind::Message || entry.id != kDisplaySwitchMessage || entry.wParam != kQuakeLevelSwitch)
        return CString();
    // A level the standard does not have reads as the table has it (the
    // standard may have changed since the line last showed).
    const int levels = CData::IsRefLevel3(state.type) ? 3 : 2;
    // With a standard of two levels, the row with lParam 2 gets its table text back. An empty
    // string here would leave the third level's name of an earlier standard standing.
    if (entry.lParam >= levels)
        return CString(entry.text);
    // GetQuakeLevelStr names the level held by the object it is called on. A scratch object set to
    // this row's level gives the row's own name, whichever level state.show has selected.
    tagSHOWINFO level;
    level.nQuakeLevel = int(entry.lParam);
    return level.GetQuakeLevelStr(state.type, false);
}

// The number starts at 1 for index 0, and the ampersand makes the digit after it the line's access
// key: index 2 begins with "&3".
CString RecentFileText(int index, const CString& path)
{
    // The file's name stays whole; a long folder shows its start and end.
    constexpr int kFolderShown = 40;
    const CString name = fw::FileNameOf(path);
    // The folder is whatever precedes the name, its closing separator included, so the two parts
    // join again without adding one.
    CString folder = path.Left(path.GetLength() - name.GetLength());
    // The shortened folder is exactly 40 characters long: 10 from the start, 3 dots and 40 - 13 =
    // 27 from the end. A folder of 60 loses 23 characters from its middle, while one of 40 stays
    // whole.
    if (folder.GetLength() > kFolderShown)
        folder = folder.Left(10) + CString(u"...") + folder.Right(kFolderShown - 13);
    CString text;
    text.Format(u"&%d %s%s", index + 1, folder, name);
    return text;
}

// Appends every row to the menu on top of a stack, where position n holds the parent for rows of
// level n; position 0 is the bar itself. Rules and ticks are not applied here, as they follow the
// State on each update.
void BuildMenu(CMenu& menu, const std::vector<CString>& recent)
{
    menu.CreateMenu();
    std::vector<CMenu*> stack {&menu};
    for (size_t i = 0; i < kMenu.size(); ++i) {
        const Entry& e = kMenu[i];
        // Drops the popups that ended before this row. After a row of level 3 the stack has four
        // menus; a following level 2 row cuts it to three, and the last one is its parent.
        // Resizing upwards would add null pointers, so the table must not skip a level.
        stack.resize(size_t(e.level) + 1);
        CMenu* parent = stack.back();
        switch (e.kind) {
        case Kind::Popup:
            // The new popup goes on top, ready for rows one level deeper. If the next row is not
            // deeper, the resize removes it again and the popup stays empty.
            stack.push_back(parent->AppendPopup(CString(e.text)));
            break;
        case Kind::Separator:
            parent->AppendMenu(MF_SEPARATOR);
            break;
        case Kind::RecentFiles:
            // The greyed line keeps the place visible while there is no file, using the id that
            // the first file would have.
            if (recent.empty())
                parent->AppendMenu(MF_STRING | MF_GRAYED, e.id, CString(e.text));
            // At most ten files are listed, with consecutive ids: the third gets e.id + 2 and a
            // text beginning with "&3". The list is shown in the order given.
            for (size_t r = 0; r < recent.size() && r < 10; ++r)
                parent->AppendMenu(MF_STRING, e.id + UINT(r), RecentFileText(int(r), recent[r]));
            break;
        case Kind::Command:
        case Kind::Message:
            // Uses the index and not e.id, so that a message line can be traced back to its row
            // when it is chosen or updated.
            parent->AppendMenu(MF_STRING, CommandId(i), CString(e.text));
            break;
        }
    }
}

// The ids are those of the matching File menu rows, so key and line run the same command. The rows
// spell the keys in their text, so a change here needs the same change there.
const std::vector<ACCEL>& Accelerators()
{
    // FVIRTKEY makes the key field a virtual-key code. For letters that code equals the capital
    // letter, so 'N' matches the key whatever the state of Caps Lock.
    constexpr BYTE ctrl = FVIRTKEY | FCONTROL;
    // A static local is built on the first call and lives until the program ends, which keeps the
    // returned reference valid.
    static const std::vector<ACCEL> keys = {
        {ctrl, 'N', ID_FILE_NEW},
        {ctrl, 'O', ID_FILE_OPEN},
        {ctrl, 'P', kViewPrint},
        {ctrl, 'S', 32832},
    };
    return keys;
}

} // namespace framemenu
