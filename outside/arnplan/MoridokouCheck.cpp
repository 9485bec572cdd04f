// CMoridokouCheckDataSet record (layout 2):
//   int32 layout; strings site name, route name, remarks; int32 adopted
//   importance; 5 x int32 manual-judgement flags; 3 x int32 manual
//   judgements; 2 x int32 level judgements; 4 strings performance levels;
//   int32 n, then n items; from layout 2 the conditions: page 1 method, 2
//   safety factors, 2 load combinations; page 2 method, 2 settlements, 2
//   lateral displacements, 2 load combinations, int32 index; page 3
//   method, safety factor, pore-pressure method; per earthquake level
//   method, safety factor, allowable deformation, seismic coefficient,
//   waveform, int32 index. A record without items keeps the set's own.
// CMoridokouCheckItem record (layout 1):
//   int32 layout, int32 page, string item, 3 strings choices, int32 chosen.
#include "outside/arnplan/MoridokouCheck.h"

#include "framework/Archive.h"
#include "framework/Profile.h"
#include "outside/arninput/DocVer.h"
#include "outside/arninput/Record.h"

#include <algorithm>

namespace arn {

namespace {

// The bound given to each LoadBoundedString call below, for the item record and for the set's
// record alike.
constexpr int kTextLimit = 4096;
// The longest list of registered texts per category in the profile. Saving cuts a list to it and
// loading takes a larger count as unusable, so both must use the same value: 250 texts are saved
// as 200 and load again as 200.
constexpr int kMoridokouComboLimit = 200;

// The answers of the check items: the favourable ones leave the check
// out, the others call for it; "－" is no answer yet.
const char16_t* const kMoridokouFavourable[] = {u"用いる", u"行う", u"該当しない"};
const char16_t* const kMoridokouUnfavourable[] = {u"用いない", u"行わない", u"該当する"};

// One row of the default item table. The page counts from 0 as m_nPage does, and the kind picks
// the row of answer texts in AddDefaultItems.
struct MoridokouDefaultItem
{
    int page;
    const char16_t* text;
    int kind; // 0 該当する/該当しない, 1 用いる/用いない, 2 行う/行わない
};

// The row order becomes the item order in m_items, and KentouHantei_page5 depends on it: page 4's
// rows must stay together, with the secondary damage, drainage and compaction rows sixth to
// eighth. In this table page 4 starts at index 19, so those three are 24, 25 and 26.
const MoridokouDefaultItem kMoridokouDefaultItems[] = {
    {0, u"高速道路・一般国道等の重要路線である", 0},
    {0, u"代替路がなく交通機能への影響が大きい", 0},
    {0, u"隣接する家屋・施設に重大な影響がある", 0},
    {0, u"被災すると復旧に長期間を要する", 0},
    {0, u"緊急輸送道路など災害時に重要な路線である", 0},
    {1, u"標準のり面勾配を用いる", 1},
    {1, u"盛土材料は良質な材料を用いる", 1},
    {1, u"基礎地盤の支持力の確認を行う", 2},
    {2, u"圧縮性の小さい盛土材料を用いる", 1},
    {2, u"所定の締固め管理を行う", 2},
    {2, u"基礎地盤の沈下の確認を行う", 2},
    {3, u"片切り片盛り、腹付け盛土である", 0},
    {3, u"沢部を埋める盛土である", 0},
    {3, u"地山からの湧水がある", 0},
    {3, u"集水地形に位置する", 0},
    {3, u"盛土高が標準のり面勾配の適用範囲を超える", 0},
    {3, u"のり面排水工を用いる", 1},
    {3, u"地下排水工を用いる", 1},
    {3, u"のり面保護工を用いる", 1},
    {4, u"片切り片盛り、腹付け盛土である", 0},
    {4, u"沢部を埋める盛土である", 0},
    {4, u"基礎地盤に液状化のおそれがある", 0},
    {4, u"地下水位が高い盛土である", 0},
    {4, u"盛土高が標準のり面勾配の適用範囲を超える", 0},
    {4, u"極めて重大な二次的被害のおそれがある", 0},
    {4, u"十分な排水処理を行う", 2},
    {4, u"入念な締固めを行う", 2},
};

// Page 4's items from this one on decide whether level 2 may be left out:
// the serious secondary damage, the drainage and the compaction.
constexpr int kMoridokouLevel2Items = 5;

// Indexed by category, in the same order as the lists of MoridokouDefaultCombo and as m_combo. The
// category number is also part of the profile keys, so a changed order would put texts already
// saved under another category.
const char16_t* const kMoridokouCategoryNames[] = {u"安定計算式", u"荷重の組合せ", u"変形計算式", u"間隙水圧の推定法",
    u"地震時計算式（レベル１）", u"地震時計算式（レベル２）"};

// The built-in texts of one category, as a fresh list the caller may change. A category outside
// the table gives an empty list.
std::vector<CString> MoridokouDefaultCombo(int category)
{
    static const std::vector<std::vector<const char16_t*>> lists = {
        {u"修正フェレニウス法（円弧すべり面）", u"簡易ビショップ法", u"ヤンブ法"},
        {u"自重", u"自重＋交通荷重", u"自重＋施工時荷重"},
        {u"圧密沈下計算（e-logp法）", u"圧密沈下計算（mv法）", u"有限要素法"},
        {u"浸透流解析", u"経験的手法（水位の設定）"},
        {u"震度法による円弧すべり計算", u"ニューマーク法"},
        {u"ニューマーク法", u"震度法による円弧すべり計算", u"動的解析"},
    };
    std::vector<CString> out;
    if (category >= 0 && category < int(lists.size()))
        for (const char16_t* text : lists[size_t(category)])
            out.emplace_back(text);
    return out;
}

// Compares whole texts exactly, so an answer worded in another way belongs to neither list. The
// parameter takes arrays of exactly three texts; a fourth answer needs a change here too.
bool MoridokouIsOneOf(const CString& text, const char16_t* const (&list)[3])
{
    return std::any_of(std::begin(list), std::end(list), [&](const char16_t* t) { return text == CString(t); });
}

// An out-of-range value becomes 0 and not the nearest limit: 5 gives 0, not 2.
int MoridokouClampJudge(int v) { return (v >= 0 && v <= 2) ? v : 0; }

} // namespace

bool CMoridokouCheckItem::operator==(const CMoridokouCheckItem& o) const
{
    return m_nPage == o.m_nPage && m_item == o.m_item && m_choice == o.m_choice && m_nChosen == o.m_nChosen;
}

// The text of the chosen answer. An index outside 0 to 2 gives an empty text, which the counts
// below take as an open answer.
CString CMoridokouCheckItem::GetHanteiStr() const
{
    return (m_nChosen >= 0 && m_nChosen < 3) ? m_choice[size_t(m_nChosen)] : CString();
}

void CMoridokouCheckItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << int32_t(m_nPage) << m_item;
        for (const CString& c : m_choice)
            ar << c;
        ar << int32_t(m_nChosen);
        return;
    }
    LoadLayout(ar, 1);
    // The record is read into a temporary and assigned at the end, so this item keeps its old
    // content until everything has been read.
    CMoridokouCheckItem t;
    int32_t page = 0, chosen = 0;
    ar >> page;
    LoadBoundedString(ar, t.m_item, kTextLimit);
    for (CString& c : t.m_choice)
        LoadBoundedString(ar, c, kTextLimit);
    ar >> chosen;
    // Values from the file are forced into range, since the page selects a judgement and the
    // choice indexes m_choice: a choice of 7 becomes 2, a choice of -1 becomes 0.
    t.m_nPage = std::clamp<int>(page, 0, CMoridokouCheckDataSet::kPages - 1);
    t.m_nChosen = std::clamp<int>(chosen, 0, 2);
    *this = t;
}

// A new set starts with the default questions and texts. Serialize builds on this when it loads:
// whatever a record does not hold keeps the value given here.
CMoridokouCheckDataSet::CMoridokouCheckDataSet()
{
    AddDefaultItems();
    for (int c = 0; c < kCategories; ++c)
        m_combo[size_t(c)] = MoridokouDefaultCombo(c);
}

CMoridokouCheckDataSet::~CMoridokouCheckDataSet() = default;

// Appends without clearing, so a second call on the same set would double the questions.
void CMoridokouCheckDataSet::AddDefaultItems()
{
    // The rows follow the kind numbers of the default table. The first two texts must match the
    // favourable and unfavourable lists to the letter, otherwise the answer counts as open. The
    // favourable answer is second in the first row but first in the other two, which is why the
    // counts go by text and not by index.
    static const std::array<std::array<const char16_t*, 3>, 3> kinds = {{
        {u"該当する", u"該当しない", u"－"},
        {u"用いる", u"用いない", u"－"},
        {u"行う", u"行わない", u"－"},
    }};
    for (const MoridokouDefaultItem& d : kMoridokouDefaultItems) {
        CMoridokouCheckItem* item = m_items.AddNew();
        item->m_nPage = d.page;
        item->m_item = CString(d.text);
        for (size_t k = 0; k < 3; ++k)
            item->m_choice[k] = CString(kinds[size_t(d.kind)][k]);
        // The third choice is "－", so each default question starts unanswered and a new set stays
        // undetermined.
        item->m_nChosen = 2;
    }
}

// The index of the first item of the page in list order, or -1 when the page has none.
int CMoridokouCheckDataSet::FindIdOnPage(int page) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (m_items.GetAt(i)->m_nPage == page)
            return i;
    return -1;
}

// A page out of range reads as not judged by hand.
int CMoridokouCheckDataSet::GetNinnihanteiCheck(int page) const
{
    return (page >= 0 && page < kPages) ? m_manual[size_t(page)] : 0;
}

void CMoridokouCheckDataSet::SetNinnihanteiCheck(int page, int on)
{
    if (page >= 0 && page < kPages)
        m_manual[size_t(page)] = on ? 1 : 0;
}

// Sets the importance together with the performance levels that follow from it, overwriting texts
// held there before. A value outside 0 to 2 counts as 0, which blanks all four levels.
void CMoridokouCheckDataSet::SetSaiyou(int v)
{
    m_nSaiyou = (v >= 0 && v <= 2) ? v : 0;
    // The performance level of each action by importance: ordinary,
    // rainfall, earthquake levels 1 and 2.
    static const std::array<std::array<const char16_t*, 4>, 3> levels = {{
        {u"", u"", u"", u""},
        {u"性能１", u"性能１", u"性能１", u"性能２"},
        {u"性能１", u"性能１", u"性能２", u"性能３"},
    }};
    for (size_t i = 0; i < 4; ++i)
        m_performance[i] = CString(levels[size_t(m_nSaiyou)][i]);
}

// Sorts the page's answers into three counts, which are reset first. Anything that is neither
// favourable nor unfavourable counts as open, including "－" and an empty text, so the three add up
// to the number of items on the page.
void CMoridokouCheckDataSet::CountChoices(int page, int& favourable, int& unfavourable, int& open) const
{
    favourable = unfavourable = open = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CMoridokouCheckItem& item = *m_items.GetAt(i);
        if (item.m_nPage != page)
            continue;
        const CString answer = item.GetHanteiStr();
        if (MoridokouIsOneOf(answer, kMoridokouUnfavourable))
            ++unfavourable;
        else if (MoridokouIsOneOf(answer, kMoridokouFavourable))
            ++favourable;
        else
            ++open;
    }
}

void CMoridokouCheckDataSet::JuuyoudoHantei()
{
    // With the manual flag of page 0 set, the importance and the performance texts stay as they
    // are.
    if (GetNinnihanteiCheck(0))
        return;
    // Page 0 asks what makes an embankment of importance 1: one "該当する"
    // is enough; importance 2 needs every item answered.
    int no = 0, yes = 0, open = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CMoridokouCheckItem& item = *m_items.GetAt(i);
        if (item.m_nPage != 0)
            continue;
        const CString answer = item.GetHanteiStr();
        if (answer == CString(u"該当する"))
            ++yes;
        else if (answer == CString(u"該当しない"))
            ++no;
        else
            ++open;
    }
    // One "該当する" among four open answers gives 1, five times "該当しない" gives 2, and four of them
    // with one open give 0. A page without items also gives 0, because of the test on no.
    SetSaiyou(yes > 0 ? 1 : (open == 0 && no > 0 ? 2 : 0));
}

CString CMoridokouCheckDataSet::JuuyoudoHantei_str() const
{
    static const char16_t* const texts[] = {u"", u"重要度１", u"重要度２"};
    return CString(texts[size_t(MoridokouClampJudge(m_nSaiyou))]);
}

namespace {

// The order of the tests matters: an unfavourable answer decides even while others are open.
// Counts of 2, 1, 0 give required, 2, 0, 1 undetermined and 3, 0, 0 not required. An empty page
// has no favourable answer and stays undetermined.
int MoridokouJudge(int favourable, int unfavourable, int open)
{
    if (unfavourable > 0)
        return CMoridokouCheckDataSet::kRequired;
    if (open > 0 || favourable == 0)
        return CMoridokouCheckDataSet::kUndetermined;
    return CMoridokouCheckDataSet::kNotRequired;
}

} // namespace

// Valid for pages 1 to 3 only, as the page less one indexes m_manualJudge. A manual judgement
// replaces the answers completely; it is clamped here because loading takes it from the file
// unchecked.
int CMoridokouCheckDataSet::JudgePage(int page) const
{
    // Pages 1 to 3 keep their manual judgements in that order.
    if (GetNinnihanteiCheck(page))
        return MoridokouClampJudge(m_manualJudge[size_t(page - 1)]);
    int f = 0, u = 0, o = 0;
    CountChoices(page, f, u, o);
    return MoridokouJudge(f, u, o);
}

int CMoridokouCheckDataSet::AnteiseiHantei() const { return JudgePage(1); }
int CMoridokouCheckDataSet::HenkeiHantei() const { return JudgePage(2); }
// The number in this name is one above the page index: it judges the items whose m_nPage is 3, as
// KentouHantei_page5 does those of page 4.
int CMoridokouCheckDataSet::AnteiseiHantei_page4() const { return JudgePage(3); }

// Judges from the answers alone; neither the manual flag of the page nor m_levelJudge is read
// here.
int CMoridokouCheckDataSet::KentouHantei_page5(int level) const
{
    int f = 0, u = 0, o = 0;
    CountChoices(4, f, u, o);
    // Level 1 is studied when one answer calls for it.
    const int level1 = u > 0 ? kLevelStudied : (o > 0 || f == 0 ? kLevelUndetermined : kLevelOmitted);
    // The level counts from 0, so 1 asks for level 2. Level 2 has a judgement of its own only when
    // level 1 is studied; otherwise it shares level 1's result, omitted or undetermined.
    if (level != 1 || level1 != kLevelStudied)
        return level1;
    // Level 2 may be left out when the embankment threatens no very
    // serious secondary damage and is well drained and compacted.
    const int first = FindIdOnPage(4);
    bool allFavourable = true;
    // Starts at the page's sixth item and ends where the page ends. One unfavourable answer
    // returns at once, even after an open one, while an open answer only rules out omission. With
    // no serious damage and good drainage but compaction at "－", the result is undetermined; with
    // compaction at "行わない" it is studied.
    for (int i = first + kMoridokouLevel2Items; first >= 0 && i < GetSize(); ++i) {
        const CMoridokouCheckItem& item = *m_items.GetAt(i);
        if (item.m_nPage != 4)
            break;
        const CString answer = item.GetHanteiStr();
        if (MoridokouIsOneOf(answer, kMoridokouUnfavourable))
            return kLevelStudied;
        if (!MoridokouIsOneOf(answer, kMoridokouFavourable))
            allFavourable = false;
    }
    return allFavourable ? kLevelOmitted : kLevelUndetermined;
}

// The texts are indexed by judgement value, with 0 blank. Page 4 has its two texts in the opposite
// order to the others: 1 means the study is done, where for stability and deformation 1 means the
// check is not done. Pages other than 2 and 4 get the stability texts.
const std::array<CString, 3>& CMoridokouCheckDataSet::GetHanteiChoices(int page)
{
    static const std::array<CString, 3> stability
        = {CString(), CString(u"安定照査を行わない"), CString(u"安定照査を行う")};
    static const std::array<CString, 3> deformation
        = {CString(), CString(u"変形照査を行わない"), CString(u"変形照査を行う")};
    static const std::array<CString, 3> earthquake = {CString(), CString(u"検討を行う"), CString(u"検討を行わない")};
    return page == 2 ? deformation : (page == 4 ? earthquake : stability);
}

// Gives the live list, so changes by the caller act on the set directly. A category out of range
// is moved to the nearest valid one: -1 gives the list of category 0.
std::vector<CString>& CMoridokouCheckDataSet::ComboboxItems(int category)
{
    return m_combo[size_t(std::clamp(category, 0, kCategories - 1))];
}

const std::vector<CString>& CMoridokouCheckDataSet::ComboboxItems(int category) const
{
    return m_combo[size_t(std::clamp(category, 0, kCategories - 1))];
}

CString CMoridokouCheckDataSet::ComboboxCategoryName(int category)
{
    return (category >= 0 && category < kCategories) ? CString(kMoridokouCategoryNames[category]) : CString();
}

// The registered texts are settings of the program: one count and the
// texts per category in the profile, the defaults until they are saved.
void CMoridokouCheckDataSet::LoadComboboxItemConfig()
{
    const CString section(u"MoridokouKentou");
    for (int c = 0; c < kCategories; ++c) {
        // The -1 stands for a count that was never saved and leads to the defaults. A saved count
        // of 0 is valid and keeps the list empty.
        const int n = CProfile::GetProfileInt(section, FormatString(CString(u"Count%d"), c), -1);
        if (n < 0 || n > kMoridokouComboLimit) {
            m_combo[size_t(c)] = MoridokouDefaultCombo(c);
            continue;
        }
        std::vector<CString> items;
        for (int i = 0; i < n; ++i)
            items.push_back(CProfile::GetProfileString(section, FormatString(CString(u"Item%d_%d"), c, i)));
        m_combo[size_t(c)] = std::move(items);
    }
}

void CMoridokouCheckDataSet::SaveComboboxItemConfig() const
{
    const CString section(u"MoridokouKentou");
    for (int c = 0; c < kCategories; ++c) {
        const std::vector<CString>& items = m_combo[size_t(c)];
        const int n = std::min<int>(int(items.size()), kMoridokouComboLimit);
        // Only the first n texts are written, and the count tells loading where to stop. Entries
        // left from a longer list are not removed, but the smaller count keeps them from being
        // read.
        for (int i = 0; i < n; ++i)
            CProfile::WriteProfileString(section, FormatString(CString(u"Item%d_%d"), c, i), items[size_t(i)]);
        CProfile::WriteProfileInt(section, FormatString(CString(u"Count%d"), c), n);
    }
}

void CMoridokouCheckDataSet::SetComboboxItemDefault(int category)
{
    if (category >= 0 && category < kCategories)
        m_combo[size_t(category)] = MoridokouDefaultCombo(category);
}

// Copies what the record holds, but not m_combo: the registered texts belong to the program and
// not to a document. Returns false when nothing was copied because both are the same set; without
// that test, RemoveAll would empty the source before its items are read.
bool CMoridokouCheckDataSet::CopyOnly(const CMoridokouCheckDataSet& other)
{
    if (this == &other)
        return false;
    m_siteName = other.m_siteName;
    m_routeName = other.m_routeName;
    m_remarks = other.m_remarks;
    m_manualJudge = other.m_manualJudge;
    m_levelJudge = other.m_levelJudge;
    m_performance = other.m_performance;
    m_manual = other.m_manual;
    m_nSaiyou = other.m_nSaiyou;
    m_p1Method = other.m_p1Method;
    m_p1Fs = other.m_p1Fs;
    m_p1Load = other.m_p1Load;
    m_p2Method = other.m_p2Method;
    m_p2Settle = other.m_p2Settle;
    m_p2Lateral = other.m_p2Lateral;
    m_p2Load = other.m_p2Load;
    m_nP2Index = other.m_nP2Index;
    m_p3Method = other.m_p3Method;
    m_p3Fs = other.m_p3Fs;
    m_p3Pore = other.m_p3Pore;
    m_level = other.m_level;
    m_items.RemoveAll();
    for (int i = 0; i < other.GetSize(); ++i)
        *m_items.AddNew() = *other.GetAt(i);
    return true;
}

void CMoridokouCheckDataSet::CopyData(const CMoridokouCheckDataSet& other) { CopyOnly(other); }

// Returns 0 when equal and 1 for any difference, without an ordering. The item counts are compared
// before the items, so the loop can use one index for both sets. The combo texts are left out, as
// in CopyOnly.
int CMoridokouCheckDataSet::Compare(const CMoridokouCheckDataSet& o) const
{
    if (m_siteName != o.m_siteName || m_routeName != o.m_routeName || m_remarks != o.m_remarks
        || m_manualJudge != o.m_manualJudge || m_levelJudge != o.m_levelJudge || m_performance != o.m_performance
        || m_manual != o.m_manual || m_nSaiyou != o.m_nSaiyou || GetSize() != o.GetSize())
        return 1;
    if (m_p1Method != o.m_p1Method || m_p1Fs != o.m_p1Fs || m_p1Load != o.m_p1Load || m_p2Method != o.m_p2Method
        || m_p2Settle != o.m_p2Settle || m_p2Lateral != o.m_p2Lateral || m_p2Load != o.m_p2Load
        || m_nP2Index != o.m_nP2Index || m_p3Method != o.m_p3Method || m_p3Fs != o.m_p3Fs || m_p3Pore != o.m_p3Pore
        || m_level != o.m_level)
        return 1;
    for (int i = 0; i < GetSize(); ++i)
        if (!(*GetAt(i) == *o.GetAt(i)))
            return 1;
    return 0;
}

void CMoridokouCheckDataSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The conditions of the three performances and of the earthquake
        // levels came with this version.
        const int layout = StoreLayoutFor(ar, {1, kCurrentDocVer});
        ar << m_siteName << m_routeName << m_remarks << int32_t(m_nSaiyou);
        for (int v : m_manual)
            ar << int32_t(v);
        for (int v : m_manualJudge)
            ar << int32_t(v);
        for (int v : m_levelJudge)
            ar << int32_t(v);
        for (const CString& s : m_performance)
            ar << s;
        ar << int32_t(m_items.GetSize());
        for (int i = 0; i < m_items.GetSize(); ++i)
            m_items.GetAt(i)->Serialize(ar);
        // A layout 1 record ends after the items, so the conditions must stay behind them.
        if (layout < 2)
            return;
        ar << m_p1Method << m_p1Fs[0] << m_p1Fs[1] << m_p1Load[0] << m_p1Load[1];
        ar << m_p2Method << m_p2Settle[0] << m_p2Settle[1] << m_p2Lateral[0] << m_p2Lateral[1] << m_p2Load[0]
           << m_p2Load[1] << int32_t(m_nP2Index);
        ar << m_p3Method << m_p3Fs << m_p3Pore;
        for (const CMoridokouLevelCondition& l : m_level)
            ar << l.method << l.fs << l.deform << l.kh << l.wave << int32_t(l.index);
        return;
    }
    const int layout = LoadLayout(ar, 2);
    // Loading fills a default set and copies it over at the end, so this set is unchanged until
    // the whole record is read. From a layout 1 record it receives the default conditions, not the
    // ones it had.
    CMoridokouCheckDataSet t;
    LoadBoundedString(ar, t.m_siteName, kTextLimit);
    LoadBoundedString(ar, t.m_routeName, kTextLimit);
    LoadBoundedString(ar, t.m_remarks, kTextLimit);
    int32_t v = 0;
    ar >> v;
    const int saiyou = v;
    for (int& m : t.m_manual) {
        ar >> v;
        m = v ? 1 : 0;
    }
    for (int& m : t.m_manualJudge) {
        ar >> v;
        m = v;
    }
    for (int& m : t.m_levelJudge) {
        ar >> v;
        m = v;
    }
    // Must come before the performance texts are read: SetSaiyou writes the standard levels, and
    // the stored texts then replace them. In the other order, texts that differ from the standard
    // would be lost.
    t.SetSaiyou(saiyou);
    for (CString& s : t.m_performance)
        LoadBoundedString(ar, s, kTextLimit);
    const int n = LoadCount(ar, 16);
    // Stored items replace the defaults. With a count of 0 the default questions remain in t and
    // take the place of this set's items.
    if (n > 0)
        t.m_items.RemoveAll();
    for (int i = 0; i < n; ++i)
        t.m_items.AddNew()->Serialize(ar);
    if (layout >= 2) {
        for (CString* s :
            {&t.m_p1Method, &t.m_p1Fs[0], &t.m_p1Fs[1], &t.m_p1Load[0], &t.m_p1Load[1], &t.m_p2Method, &t.m_p2Settle[0],
                &t.m_p2Settle[1], &t.m_p2Lateral[0], &t.m_p2Lateral[1], &t.m_p2Load[0], &t.m_p2Load[1]})
            LoadBoundedString(ar, *s, kTextLimit);
        ar >> v;
        t.m_nP2Index = v ? 1 : 0;
        for (CString* s : {&t.m_p3Method, &t.m_p3Fs, &t.m_p3Pore})
            LoadBoundedString(ar, *s, kTextLimit);
        for (CMoridokouLevelCondition& l : t.m_level) {
            for (CString* s : {&l.method, &l.fs, &l.deform, &l.kh, &l.wave})
                LoadBoundedString(ar, *s, kTextLimit);
            ar >> v;
            // Only 0 and 1 are kept as an index; any other value, such as 5, becomes -1. The page
            // 2 index above is treated differently: there any nonzero value becomes 1.
            l.index = (v == 0 || v == 1) ? v : -1;
        }
    }
    CopyOnly(t);
}

} // namespace arn
