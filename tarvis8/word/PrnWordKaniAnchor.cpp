// The anchor-option summary of the Word reports: the site block, the
// section with the factors with and without the anchors and their
// judgement, the anchor tables and the check of the anchors' effect. The
// values are those of the anchor driver's current result, which the report
// brings to the chosen circle before it writes.
#include "report/PrnManager.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "app/ARNwinApp.h"
#include "report/kinds/PrnArcAnchor.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

bool KaniAnchorBlank(double x) { return std::fabs(x) == 9e32; }

CString KaniAnchorNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

// A factor with the anchors not computed shows a dash and fails the check.
bool KaniAnchorPasses(double afs, double pFs) { return !KaniAnchorBlank(afs) && afs >= pFs; }

CString KaniAnchorFs(double afs) { return KaniAnchorBlank(afs) ? CString(u"-") : KaniAnchorNum(afs, 13); }

// Lines joined as one paragraph, each indented as the paragraph's first
// is, the empty ones left out; `lines` receives how many there are.
CString KaniAnchorLines(std::initializer_list<CString> texts, int& lines)
{
    CString out;
    lines = 0;
    for (const CString& t : texts) {
        if (t.IsEmpty())
            continue;
        if (lines++ > 0)
            out += CString(u"\n　");
        out += t;
    }
    return out;
}

} // namespace

arn::CAnchorData* CPrnManager::WordAnchorData(int mode) const
{
    const arn::CTaisakukou* works = Taisakukou();
    arn::CAnchorData* data = arn::CAnchorDriver::Get().GetData();
    if (!m_pWord || !works || works->GetMode() != mode || !data)
        return nullptr;
    return data;
}

const arn::CArcAnchorResult* CPrnManager::WordAnchorResult() const
{
    const arn::CArcAnchorResult* r = arn::CAnchorDriver::Get().GetCurrentResult();
    return r && r->m_nStatus != -1 ? r : nullptr;
}

bool CPrnManager::WordHasSlipPoint() const
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CShape* slip = m_pCase && cl ? m_pCase->GetActiveShape(arn::kSlideFace, *cl) : nullptr;
    return slip && slip->GetSize() > 0;
}

void CPrnManager::WordClearFields(std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        m_pWord->SetField(CString(name), CString());
}

void CPrnManager::WordKaniReportAnchor()
{
    if (!m_pWord || !WordHasSlipPoint())
        return;
    WordGenbaTitle(CString(u"アンカー力を考慮した安定計算報告書"));
    WordGyokan(3);
    WordKaniReportAnchorOp1();
    WordSetReturn();
    WordKaniReportAnchorArea();
    WordKaniReportAnchorOp2();
    WordKaniReportAnchorOp3();
    WordKaniReportAnchorList();
}

void CPrnManager::WordKaniReportAnchorOp1()
{
    const arn::CAnchorData* data = WordAnchorData(22);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    WordInsertPicture(CString(u"DANMEN"), CRect(0, 0, 900, 450));
    word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"));
    m_nWordLine += 15;
    word.SetField(CString(u"Ｙｏｋｕｓｉ"), data->GetTextYokusi() + CString(u"効果"));
    // Bishop and Janbu on the designated slip show the resisting sum at
    // the factor with the anchors; the first block of a pair is the check's.
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const arn::CCase* base = driver.GetCase();
    const char16_t* pair[2] = {u"１", u"２"};
    int extra = 0;
    if (base && !base->IsRepeatCaseSetting() && base->IsCalcBishopJanbu()) {
        const bool janbu = m_pCase && m_pCase->IsCalcJanbu();
        pair[0] = janbu ? u"１１" : u"１３";
        pair[1] = janbu ? u"１２" : u"１４";
        extra = janbu ? 2 : 1;
    }
    const CString block = CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ１＿")
        + CString(driver.m_nKind == arn::CAnchorDriver::kCheck ? pair[0] : pair[1]);
    const arn::CArcAnchorResult* r = WordAnchorResult();
    // The design forces against the allowable ones are judged under the
    // factor's judgement, and the anchors that exceed theirs are named.
    const ArcAnchorForceCheck check = ArcAnchorForceChecked(*data);
    int noteLines = 0;
    const CString verdict = ArcAnchorForceVerdict(check, true);
    word.SetField(CString(u"ＴａＮｏｔｅ"),
        KaniAnchorLines({verdict.IsEmpty() ? verdict : CString(u"アンカー力の判定：") + verdict,
                            ArcAnchorOverNames(*data), ArcAnchorOverFsNote(check)},
            noteLines));
    extra += std::max(noteLines - 1, 0);
    // One summary per state the anchors were computed in.
    const std::vector<int> states = r ? ArcReportStates(*r) : std::vector<int> {-1};
    for (const int q : states) {
        // The section is numbered once; a second state continues it.
        word.SetField(CString(u"ＳｅｃｔｉｏｎＮｏ"), CString(q == states.front() ? u"（１）" : u""));
        if (r) {
            const double pFs = data->m_pFs[q];
            const double afs = r->m_AFs[q];
            word.SetField(CString(u"ＮＱ"), ArcReportStateLabel(*r, q));
            word.SetField(CString(u"Ｓｉｋｉ"), GetCalcMethodNameOp());
            word.SetField(CString(u"ｐＦｓ"), KaniAnchorNum(pFs, 13));
            word.SetField(CString(u"Ｓ"), KaniAnchorNum(r->m_S[q], 28));
            word.SetField(CString(u"ｓｔｒＴ"), ArcReportSlidingSum(q));
            word.SetField(CString(u"Ｔ"), KaniAnchorNum(r->m_T[q], 28));
            word.SetField(CString(u"ｆ０"), KaniAnchorNum(r->m_f0, 9));
            word.SetField(CString(u"ＳＡ"), KaniAnchorNum(r->m_SA, 28));
            word.SetField(CString(u"Ｐｃｏｓ"), data->m_nEffect == 1 ? CString(u"-") : KaniAnchorNum(r->m_Pcos[q], 39));
            word.SetField(CString(u"Ｐｓｉｎ"), data->m_nEffect != 0 ? KaniAnchorNum(r->m_Psin[q], 39) : CString(u"-"));
            word.SetField(CString(u"Ｆｓ"), KaniAnchorNum(r->m_Fs[q], 13));
            word.SetField(CString(u"Ｐｒ"), KaniAnchorNum(r->m_Pr[q], 25));
            word.SetField(CString(u"ＡｎｃＦｓ"), KaniAnchorFs(afs));
            const bool ok = KaniAnchorPasses(afs, pFs);
            word.SetField(CString(u"≦"), CString(ok ? u"≧" : u"＜"));
            word.SetField(CString(u"Ｊｕｄｇｅ１"), CString(ok ? u"OK" : u"OUT"));
        } else {
            // Without a result no earlier section's values may show.
            word.SetField(CString(u"ｓｔｒＴ"), ArcReportSlidingSum(0));
            WordClearFields({u"ＮＱ", u"Ｓｉｋｉ", u"ｐＦｓ", u"Ｓ", u"Ｔ", u"ｆ０", u"ＳＡ", u"Ｐｃｏｓ", u"Ｐｓｉｎ",
                u"Ｆｓ", u"Ｐｒ", u"ＡｎｃＦｓ", u"≦", u"Ｊｕｄｇｅ１"});
        }
        WordGyokan(2);
        m_nWordLine += extra;
        word.InsertBlock(block);
        m_nWordLine += 13;
    }
}

void CPrnManager::WordKaniReportAnchorOp3()
{
    const arn::CAnchorData* data = WordAnchorData(22);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const CString op3(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ３＿");
    const int effect = data->m_nEffect;
    const bool bishop = m_pCase && m_pCase->IsCalcBishopJanbu();
    const bool janbu = m_pCase && m_pCase->IsCalcJanbu();
    const arn::CArcAnchorResult* r = WordAnchorResult();
    // The design forces against the allowable ones are a check of their
    // own under the factor's, the anchors that exceed theirs named.
    const ArcAnchorForceCheck check = ArcAnchorForceChecked(*data);
    int noteLines = 0;
    word.SetField(
        CString(u"ＴａＮｏｔｅ"), KaniAnchorLines({ArcAnchorOverNames(*data), ArcAnchorOverFsNote(check)}, noteLines));
    // The check of each state the anchors were computed in, each on a page
    // of its own.
    const std::vector<int> states = r ? ArcReportStates(*r) : std::vector<int> {-1};
    for (const int q : states) {
        WordSetReturn();
        word.SetField(CString(u"ＳｅｃｔｉｏｎＮｏ"), CString(q == states.front() ? u"（４）" : u""));
        word.SetField(CString(u"Ｙｏｋｕｓｉ"), data->GetTextYokusi() + CString(u"効果"));
        word.SetField(CString(u"Ｒｅｍａｒｋ"),
            effect == 0       ? CString(u"※ ΣPs=0 とする")
                : effect == 1 ? CString(u"※ ΣPh=0 とする")
                              : CString());
        word.SetField(CString(u"ｓｔｒＰｃｏｓ"), CString(u"ΣPh"));
        word.SetField(CString(u"ｓｔｒＰｓｉｎ"), CString(u"ΣPs"));
        word.SetField(CString(u"ｓｔｒＴ"), ArcReportSlidingSum(q));
        if (r) {
            const double pFs = data->m_pFs[q];
            const double afs = r->m_AFs[q];
            word.SetField(CString(u"ＮＱ"), ArcReportStateLabel(*r, q));
            word.SetField(CString(u"ｐＦｓ"), KaniAnchorNum(pFs, 13));
            word.SetField(CString(u"Ｓ"), KaniAnchorNum(bishop ? r->m_SA : r->m_S[q], 28));
            word.SetField(CString(u"Ｔ"), KaniAnchorNum(r->m_T[q], 29));
            const CString pcos = KaniAnchorNum(r->m_Pcos[q], 39);
            const CString psin = KaniAnchorNum(r->m_Psin[q], 39);
            word.SetField(CString(u"Ｐｃｏｓ"), pcos);
            word.SetField(CString(u"Ｐｃｏｓ０"), effect == 1 ? CString(u"-") : pcos);
            word.SetField(CString(u"Ｐｓｉｎ"), psin);
            word.SetField(CString(u"Ｐｓｉｎ０"), effect != 0 ? psin : CString(u"-"));
            word.SetField(CString(u"ｆ０"), KaniAnchorNum(r->m_f0, 9));
            word.SetField(CString(u"Ｆｓ"), KaniAnchorFs(afs));
            const bool ok = KaniAnchorPasses(afs, pFs);
            word.SetField(CString(u"≦"), CString(ok ? u"≧" : u"＜"));
            word.SetField(CString(u"Ｊｕｄｇｅ１"), CString(ok ? u"OK" : u"OUT"));
            const bool over = check == ArcAnchorForceCheck::kOver;
            word.SetField(CString(u"ＴｄＪｕｄｇｅ"),
                check == ArcAnchorForceCheck::kNone ? CString()
                                                    : CString(over ? u"設計アンカー力 Td ＞ 許容アンカー力 Ta　…　NG"
                                                                   : u"設計アンカー力 Td ≦ 許容アンカー力 Ta　…　OK"));
            word.SetField(CString(u"Ｊｕｄｇｅ２"), ArcAnchorEffectClosing(ok, check));
        } else {
            WordClearFields({u"ＮＱ", u"ｐＦｓ", u"Ｓ", u"Ｔ", u"Ｐｃｏｓ", u"Ｐｃｏｓ０", u"Ｐｓｉｎ", u"Ｐｓｉｎ０",
                u"ｆ０", u"Ｆｓ", u"≦", u"Ｊｕｄｇｅ１", u"ＴｄＪｕｄｇｅ", u"Ｊｕｄｇｅ２"});
        }
        word.InsertBlock(op3 + CString(janbu ? u"１１" : u"０"));
        m_nWordLine += 8;
        const bool variant = data->m_nBlockVariant != 0;
        word.InsertBlock(op3 + CString(janbu ? (variant ? u"１０" : u"９") : (variant ? u"２" : u"１")));
        m_nWordLine += 6 + std::max(noteLines - 1, 0);
        WordGyokan(3);
        word.InsertBlock(op3 + CString(u"３"));
        m_nWordLine += 3;
    }
}
