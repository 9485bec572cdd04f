// The block-name prefixes of the formula pages: a family of pages (Fs, Pr,
// effective resistance, judgement lines, back-calculation, the conditions'
// formula page) by formula kind and ponding method, and the fields that
// shape the pore-water term of every formula.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"

namespace {

// Stems of families 0, 1, 2 and 5 by formula kind 0 to 9; kind 1 takes
// "Kijun" or "Fill" by its ponding method.
const char16_t* const kFelleSikiStem[10] = {
    u"ＦｅｌｌｅＮｏ＿",
    nullptr,
    u"ＦｅｌｌｅＲｅｖｉｓｅ＿",
    u"ＦｅｌｌｅＣｏｒｒＲＡ＿",
    u"ＫａｎｉＢｉｓｈｏｐ＿",
    u"ＫａｎｉＪａｎｂｕ＿",
    u"ＳｈｉｎＪａｎｂｕ＿",
    u"ＦｅｌｌｅＣｈｅｂｏ＿",
    u"ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿",
    u"ＦｅｌｌｅＮｏｒｉｎ＿",
};

// Kind 1 is settled before the table is read, because its entry there is null: an even method
// gives the Kijun stem and an odd one the Fill stem, so method 3 gives Fill. A kind or method out
// of range gives an empty stem.
CString FelleSikiStem(int kind, int tansuiMethod)
{
    if (kind == 1) {
        if (tansuiMethod < 0 || tansuiMethod > 5)
            return CString();
        return CString(tansuiMethod % 2 == 0 ? u"ＦｅｌｌｅＫｉｊｕｎ＿" : u"ＦｅｌｌｅＦｉｌｌ＿");
    }
    if (kind < 0 || kind > 9)
        return CString();
    return CString(kFelleSikiStem[kind]);
}

// The seismic set has pages for five kinds only, and kind 7 has none in either set. Kind 9 shares
// the page of kind 0 in the normal set but has its own in the seismic one. An empty name means
// there is no page.
CString FelleSikiBackCalc(int kind, int strengthKind, bool seismicSet)
{
    if (seismicSet) {
        switch (kind) {
        case 0:
            return CString(u"ＶＰ＿ＣＦａｉ１Ｆｅｌｌｅ＿");
        case 2:
            return CString(u"ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＲｅｖｉｓｅ＿");
        case 3:
            return CString(u"ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＣｏｒｒＲＡ＿");
        case 8:
            return CString(u"ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿");
        case 9:
            return CString(u"ＶＰ＿ＣＦａｉ１ＦｅｌｌｅＮｏｒｉｎ＿");
        default:
            return CString();
        }
    }
    switch (kind) {
    case 0:
    case 9:
        return CString(u"ＶＰ＿ＣＦａｉ０Ｆｅｌｌｅ＿");
    case 1:
        return CString(u"ＶＰ＿ＣＦａｉ０ＦｅｌｌｅＴａｎｓｕｉ＿");
    case 2:
        return CString(u"ＶＰ＿ＣＦａｉ０ＦｅｌｌｅＲｅｖｉｓｅ＿");
    case 3:
        return CString(u"ＶＰ＿ＣＦａｉ０ＦｅｌｌｅＣｏｒｒＲＡ＿");
    case 4:
        return CString(u"ＶＰ＿ＣＦａｉ０ＫａｎｉＢｉｓｈｏｐ＿");
    case 5:
        return CString(u"ＶＰ＿ＣＦａｉ０ＫａｎｉＪａｎｂｕ＿");
    case 6:
        return CString(
            strengthKind == 1 ? u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ２＿" : u"ＶＰ＿ＣＦａｉ０ＳｈｉｎＪａｎｂｕ＿");
    case 8:
        return CString(u"ＶＰ＿ＣＦａｉ０ＦｅｌｌｅＲｅｖｉｓｅＵＢ＿");
    default:
        return CString();
    }
}

} // namespace

CString CPrnManager::WordFelleSiki(int kind, int tansuiMethod, int family, int strengthKind)
{
    if (m_pWord) {
        // The three fields are written on every call, even if no page is found, so that the pieces
        // 2 and α from an earlier formula do not linger in the next one.
        CString u(u"l"), sub, u2;
        if (tansuiMethod == 2 || tansuiMethod == 3) {
            u = CString(u"l･cos");
            sub = CString(u"2");
            u2 = CString(u"α");
        } else if (tansuiMethod == 4 || tansuiMethod == 5) {
            u = CString(u"d･cosα");
        }
        m_pWord->SetField(CString(u"Ｕ式"), u);
        m_pWord->SetField(CString(u"添え字"), sub);
        m_pWord->SetField(CString(u"Ｕ式２"), u2);
    }
    switch (family) {
    case 0:
    case 1:
    case 2:
    case 5: {
        const CString stem = FelleSikiStem(kind, tansuiMethod);
        // Returned before the prefix is added, so that a caller can still recognise a missing page
        // by the empty name.
        if (stem.IsEmpty())
            return stem;
        // The Pr page of kind 8 is that of kind 2.
        if (family == 1 && kind == 8)
            return CString(u"ＶＰ＿ＰｒＦｅｌｌｅＲｅｖｉｓｅ＿");
        // Indexed by family; the null entries 3 and 4 are never reached from these cases. Family 5
        // with kind 3 gives ＶＰ＿ＢａｓＦｅｌｌｅＣｏｒｒＲＡ＿.
        const char16_t* const head[6] = {u"ＶＰ＿", u"ＶＰ＿Ｐｒ", u"ＶＰ＿Ｐ", nullptr, nullptr, u"ＶＰ＿Ｂａｓ"};
        return CString(head[family]) + stem;
    }
    case 3: {
        // One judgement page serves kind 1 whatever its ponding method, so the stem is not
        // consulted.
        if (kind == 1)
            return CString(u"ＶＰ＿ＣｈｋＦｅｌｌｅＴａｎｓｕｉ＿");
        const CString stem = FelleSikiStem(kind, tansuiMethod);
        return stem.IsEmpty() ? stem : CString(u"ＶＰ＿Ｃｈｋ") + stem;
    }
    case 4: {
        const arn::CConditionList* cl = GetConditionList();
        const int id = m_pCase ? m_pCase->GetCFID() : -1;
        const arn::SCF* set = cl && id != -1 ? cl->GetCF(id) : nullptr;
        // A missing list, case or condition set counts as not seismic and leads to the ＣＦａｉ０
        // pages.
        return FelleSikiBackCalc(kind, strengthKind, set && set->m_nQuake == 2);
    }
    default:
        return CString();
    }
}
