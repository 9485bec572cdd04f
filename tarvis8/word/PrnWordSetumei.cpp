// The fields every formula block of the Word reports shows: the unit, the
// explanations of the symbols, the case's input values and the totals,
// safety factors, required forces and formula terms of the case computed
// once more. The numbers are those the printed report's formula pages
// show, taken from its value slots; the case passed in gets its method and
// seismic setting back on return.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"

#include <utility>

namespace {

// The explanation texts of the formula symbols.
constexpr std::pair<const char16_t*, const char16_t*> kSetumeiTerms[] = {
    {u"ｓｔｒＣ", u"粘着力"},
    {u"ｓｔｒｌ", u"スライスのすべり面長さ"},
    {u"ｓｔｒＮ", u"法線力"},
    {u"ｓｔｒＵ", u"間隙水圧"},
    {u"ｓｔｒＴ", u"地すべり力"},
    {u"ｓｔｒφ", u"内部摩擦角"},
    {u"ｓｔｒＮｅ", u"地震時の慣性力の法線成分"},
    {u"ｓｔｒＴｅ", u"地震時の慣性力の地すべり成分"},
    {u"ｓｔｒｆ０", u"修正係数"},
    {u"ｓｔｒＫｈ", u"地盤水平震度係数"},
    {u"ｓｔｒα", u"すべり面傾斜角度"},
    {u"ｓｔｒＱ", u"水圧外力"},
    {u"ｓｔｒＥａ", u"主働土圧"},
    {u"ｓｔｒＷ", u"スライス重量"},
    {u"ｓｔｒλ", u"補正係数"},
    {u"ｓｔｒｒ", u"すべり面の半径"},
    {u"ｓｔｒａ", u"円の中心から土圧作用点までの距離"},
    {u"ｓｔｒＷ’ｎ", u"亀裂スライスの有効重量"},
    {u"ｓｔｒＦｓ", u"安全率"},
    {u"ｓｔｒＰｒ", u"必要抑止力"},
    {u"ｓｔｒｐＦｓ", u"計画安全率"},
    {u"ｓｔｒＳ", u"地すべり抵抗力"},
    {u"ｓｔｒｙ", u"スライス重心から中心までの垂直距離"},
    {u"ｓｔｒＲ", u"すべり面の半径"},
    {u"ｓｔｒＥ", u"水圧"},
    {u"ｓｔｒｂ", u"スライス幅"},
    {u"ｓｔｒｄ", u"スライス幅"},
    {u"ｓｔｒｈ", u"スライス高さ"},
    {u"ｓｔｒγｔ", u"土の湿潤単位体積重量"},
    {u"ｓｔｒγｓａｔ", u"土の飽和単位体積重量"},
    {u"ｓｔｒγｗ", u"水の単位体積重量"},
    {u"ｓｔｒＷ’", u"スライスの有効重量"},
    {u"ｓｔｒＦｓ０", u"仮定安全率"},
    {u"ｓｔｒＱｖＮ", u"鉛直荷重分力 (法線)"},
    {u"ｓｔｒＱｖＴ", u"鉛直荷重分力 (接線)"},
    {u"ｓｔｒＱｈ", u"荷重分力 (水平方向)"},
    {u"ｓｔｒＳＰ", u"地すべり抵抗力 (必要抵抗力算出用)"},
    {u"ｓｔｒΣｉ", u"全てのスライス"},
    {u"ｓｔｒΣｊ", u"C,φが既知のスライス (任意抑止力も含む)"},
    {u"ｓｔｒΣｋ", u"C,φを逆計算で求めているスライス"},
    {u"ｓｔｒＲｕ", u"有効抵抗力"},
};

// Field and the printed report's value slot that holds its number.
struct SetumeiSlot
{
    const char16_t* field;
    int slot;
};

// Every case: its input values, the totals, factors and forces.
constexpr SetumeiSlot kSetumeiCommon[] = {
    {u"ｐＦｓＮ", 10},
    {u"ｐＦｓＱ", 48},
    {u"α", 12},
    {u"λ", 12},
    {u"Ｋｈ", 94},
    {u"φ", 13},
    {u"ｔａｎφ", 14},
    {u"Ｃ", 15},
    {u"ΣＳ", 0},
    {u"ΣＴ", 1},
    {u"Σｌ", 16},
    {u"ΣＬ", 16},
    {u"ΣＮ", 17},
    {u"ΣＵ", 18},
    {u"ＦｓＮ", 2},
    {u"ＰｒＮ", 3},
    {u"ΣＳｅ", 5},
    {u"ΣＴＴｅ", 6},
    {u"ΣＮＮｅ", 19},
    {u"ＦｓＱ", 7},
    {u"ＰｒＱ", 8},
    {u"ｆ０", 11},
    {u"ｄａ", 89},
    {u"Ｌａ", 95},
};

// The R/a correction. With only the second corrected section, that
// section's values stand under the first names and the second names stay
// empty (their slots are not written).
constexpr SetumeiSlot kSetumeiRa[] = {
    {u"ａ１", 52},
    {u"ａ２", 54},
    {u"ｒ１", 51},
    {u"ｒ２", 53},
    {u"ΣＳａｂ", 55},
    {u"ΣＳｃｄ", 56},
    {u"ΣＴａｂ", 58},
    {u"ΣＴｃｄ", 59},
    {u"ΣＳｅａｂ", 61},
    {u"ΣＳｅｃｄ", 62},
    {u"ΣＴａｂ＋ΣＴｅａｂ", 64},
    {u"ΣＴｃｄ＋ΣＴｅｃｄ", 65},
    {u"ΣＳｂｃ", 57},
    {u"ΣＴｂｃ", 60},
    {u"ΣＳｅｂｃ", 63},
    {u"ΣＴｂｃ＋ΣＴｅｂｃ", 66},
    {u"Ｘ１", 80},
    {u"Ｙ１", 81},
    {u"Ｘ２", 82},
    {u"Ｙ２", 83},
};

// SHIN-Janbu's single slip (type 2).
constexpr SetumeiSlot kSetumeiSingle[] = {
    {u"Ｗｋ", 80},
    {u"Ｗ’ｎ", 80},
    {u"ＥａＮ", 81},
    {u"Ｋａ", 82},
    {u"γｔｓ", 83},
    {u"γ’ｓ", 84},
    {u"γｗ", 85},
    {u"θ", 86},
    {u"φｅ", 87},
    {u"ｄ", 90},
    {u"Ｚｗ", 91},
    {u"ＥａＱ", 92},
    {u"γｓａｔｓ", 96},
    {u"ＷｋＮＮ", 105},
    {u"ＷｋＴＮ", 106},
    {u"ＷｋＮＱ", 107},
    {u"ＷｋＴＱ", 108},
};

// SHIN-Janbu's initial slip (type 0).
constexpr SetumeiSlot kSetumeiInitial[] = {
    {u"Ｗｋ", 80},
    {u"Ｗ’ｎ", 80},
    {u"γｗ", 85},
    {u"θ", 86},
    {u"Ｚｗ", 91},
    {u"Ｗ’ｎＮＮ", 105},
    {u"Ｗ’ｎＴＮ", 106},
    {u"Ｗ’ｎＮＱ", 107},
    {u"Ｗ’ｎＴＱ", 108},
};

// The case's method and seismic setting, given back however the fill ends.
class SetumeiCaseScope
{
public:
    explicit SetumeiCaseScope(arn::CCase& c)
        : m_case(c)
        , m_kind(c.m_nCalcType)
        , m_quake(c.GetQuake())
    {
    }
    ~SetumeiCaseScope()
    {
        m_case.m_nCalcType = m_kind;
        m_case.SetQuake(m_quake);
    }
    SetumeiCaseScope(const SetumeiCaseScope&) = delete;
    SetumeiCaseScope& operator=(const SetumeiCaseScope&) = delete;

private:
    arn::CCase& m_case;
    int m_kind;
    int m_quake;
};

} // namespace

void CPrnManager::WordBindStable(CPrnStable& report) const
{
    report.SetView(m_pView);
    report.SetCase(m_pCase);
    report.SetTansuiFlag(m_nWordKind);
    report.SetTansuiPage(
        m_TansuiPage.down, m_TansuiPage.value[0], m_TansuiPage.value[1], m_TansuiPage.value[2], m_pTansuiSlices);
    // The report computes with the settings the manager took from the case.
    if (m_nCalcMethod >= 0) {
        report.m_nCalcMethod = m_nCalcMethod;
        report.m_nTansuiMethod = m_nTansuiMethod;
        report.m_nJanbuKind = m_nJanbuKind;
        report.m_nShinJanbuKind = m_nShinJanbuKind;
    }
}

CString CPrnManager::WordPrnValue(int slot) const
{
    if (!m_pDoc || slot < 0 || slot >= m_pDoc->GetPrnValues().GetSize())
        return CString();
    CString text = m_pDoc->GetPrnValues().GetAt(slot);
    text.Trim();
    return text;
}

bool CPrnManager::WordFelleSetumei(int quake, arn::CCase* target)
{
    arn::CCase* c = target ? target : m_pCase;
    if (!m_pWord || !c)
        return false;
    CWordServer& word = *m_pWord;
    const auto field = [&word](const char16_t* name, const CString& text) { word.SetField(CString(name), text); };
    WordSetUnit();
    for (const auto& [name, text] : kSetumeiTerms)
        field(name, CString(text));

    const SetumeiCaseScope keep(*c);
    CPrnStable report;
    WordBindStable(report);
    report.SetFelleSetumei(c);
    const auto put = [&](const auto& table) {
        for (const SetumeiSlot& s : table)
            field(s.field, WordPrnValue(s.slot));
    };
    put(kSetumeiCommon);
    // The method the case was computed with is the manager's.
    const int kind = m_nCalcMethod >= 0 ? m_nCalcMethod : c->m_nCalcType;
    // Q and the water depth of Janbu's crack have no value without a crown
    // force.
    const CString q = WordPrnValue(88);
    field(u"Ｑ", q.IsEmpty() ? CString(u"－") : q);
    if (kind == arn::CCase::kJanbu || kind == arn::CCase::kShinJanbu) {
        const CString zw = WordPrnValue(116);
        field(u"ＺｗＭ", zw.IsEmpty() || zw == CString(u"-") ? CString(u"－") : zw);
    }
    if (kind == arn::CCase::kFelleniusRa)
        put(kSetumeiRa);
    if (kind >= arn::CCase::kBishop && kind <= arn::CCase::kShinJanbu) {
        for (const auto& [name, slot] : {std::pair {u"ΣＳＮ", 112}, std::pair {u"ΣＳＱ", 113}}) {
            const CString v = WordPrnValue(slot);
            field(name, v.IsEmpty() ? CString(u"-") : v);
        }
    }
    if (kind == arn::CCase::kShinJanbu && c->m_nSlipType == 2)
        put(kSetumeiSingle);
    if (kind == arn::CCase::kShinJanbu && c->m_nSlipType == 0)
        put(kSetumeiInitial);
    field(u"≦", WordPrnValue(77));
    field(u"ｖＦｓ", WordPrnValue(78));
    const CString judged = WordPrnValue(79);
    field(u"判定", judged);
    SetBunboField(quake);
    return judged == CString(u"...OUT");
}

void CPrnManager::SetBunboField(int quake)
{
    if (m_pWord)
        m_pWord->SetField(CString(u"Ｂｕｎｂｏ"), CString(quake != 0 ? u"ΣT" : u"ΣW･sinα"));
}
