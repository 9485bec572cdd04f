// The tables of the anchor-option summary in the Word reports: the
// arrangement areas with the anchors placed on them, each anchor's
// restraint with its formulas and sums, and the tendon list with the
// allowable forces. Rows follow the arrangement table; an arrangement place
// without its calculation anchor shows its number only.
#include "report/PrnManager.h"

#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnArcAnchor.h"

#include <cmath>

namespace {

// Rows advance the line count one at a time and the tables break when it is an exact multiple of
// this. A step that jumps over the multiple, such as 39 to 41, would miss the break.
constexpr int kAnchorTablePage = 40;

// The marker has either sign, hence the absolute value. The exact comparison works because the
// marker is stored as this literal and not calculated.
bool AnchorTableBlank(double x) { return std::fabs(x) == 9e32; }

CString AnchorTableNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

// The index counts from zero and the number is padded to two places, so index 0 reads "範囲 1" and
// index 11 "範囲12".
CString AnchorTableArea(int index)
{
    CString text;
    text.Format(u"範囲%2d", index + 1);
    return text;
}

CString AnchorTableEnd(int refEnd) { return CString(refEnd == 1 ? u"下端点" : u"上端点"); }

} // namespace

// Writes two tables, the areas and then the anchors on them. Both name an area by its index in the
// same array, so the area column of the second table refers back to the first.
void CPrnManager::WordKaniReportAnchorArea()
{
    const arn::CAnchorData* data = WordAnchorData(22);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const CString op1(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ１＿");
    word.InsertBlock(op1 + CString(u"３"));
    m_nWordLine += 6;
    word.InsertBlock(op1 + CString(u"ＨＥＡＤ＿４"));
    m_nWordLine += 3;
    const arn::CAnchorHaitiAreaArray& areas = data->GetAreas();
    for (int i = 0; i < areas.GetSize(); ++i) {
        const arn::CAnchorHaitiArea& a = *areas.GetAt(i);
        // An invalid area is left out but keeps its number: with the middle one of three invalid,
        // the rows read 1 and 3.
        if (!a.IsValid())
            continue;
        word.SetField(CString(u"Ａｒｅａ"), AnchorTableArea(i));
        word.SetField(CString(u"Ｘ１"), AnchorTableNum(a.m_x1, 33));
        word.SetField(CString(u"Ｙ１"), AnchorTableNum(a.m_y1, 34));
        word.SetField(CString(u"Ｘ２"), AnchorTableNum(a.m_x2, 33));
        word.SetField(CString(u"Ｙ２"), AnchorTableNum(a.m_y2, 34));
        word.SetField(CString(u"Ｌｅｎｇｔｈ"), AnchorTableNum(a.GetTotalLength(), 38));
        word.SetField(CString(u"Ｌｉｎｅ"), CString(a.m_nLineType != 0 ? u"連続線" : u"単線"));
        word.SetField(CString(u"Ｄｉｒｅｃ"), AnchorTableEnd(a.m_nRefEnd));
        // A negative count is shown as a space instead of a number.
        word.SetField(
            CString(u"Ｈｏｎ"), a.m_nCount < 0 ? CString(u" ") : FormatInt(a.m_nCount, int(0x80000000), CString()));
        word.SetField(CString(u"Ｈａｎａｒｅ"), AnchorTableNum(a.m_hanare, 39));
        word.InsertBlock(op1 + CString(u"ＤＡＴＡ＿５"));
        m_nWordLine += 1;
    }
    // The 6 covers the gap of two lines, the heading block and the table head. A count of 33 stays
    // on the page, as 33 + 6 is 39; from 34 on the anchor table starts a new page. This also keeps
    // the count from passing 40 before the first row is tested.
    if (m_nWordLine + 6 < kAnchorTablePage)
        WordGyokan(2);
    else
        WordSetReturn();
    word.InsertBlock(op1 + CString(u"７"));
    m_nWordLine += 2;
    arn::CAnchorArray anchors;
    areas.GetFullAreaAnchor(anchors);
    word.InsertBlock(op1 + CString(u"ＨＥＡＤ＿８"));
    m_nWordLine += 2;
    const WordTableTitle title(*this, CString(u"アンカー配置"));
    for (int k = 0; k < anchors.GetSize(); ++k) {
        // The repeated head moves the count on before the row is written, so the same break is not
        // taken twice.
        if (m_nWordLine % kAnchorTablePage == 0) {
            WordSetReturn();
            word.InsertBlock(op1 + CString(u"ＨＥＡＤ＿８"));
            m_nWordLine += 2;
        }
        const arn::CAnchor& a = *anchors.GetAt(k);
        // The position in the arrangement is the anchor's number here, and the restraint and
        // tendon tables count in the same way, so a reader can follow one anchor through them.
        word.SetField(CString(u"Ｎｏ"), FormatInt(k + 1, int(0x80000000), CString()));
        word.SetField(CString(u"Ａｒｅａ"), AnchorTableArea(a.m_nArea));
        word.SetField(CString(u"Ｄｉｒｅｃ"), AnchorTableEnd(a.m_nRefEnd));
        word.SetField(CString(u"Ｈａｎａｒｅ"), AnchorTableNum(a.m_hanare, 39));
        word.SetField(
            CString(u"Ｔａｔｅ"), AnchorTableBlank(a.m_tate) ? CString(u"-  ") : AnchorTableNum(a.m_tate, 39));
        word.SetField(CString(u"Ｘ１"), AnchorTableNum(a.m_x, 33));
        word.SetField(CString(u"Ｙ１"), AnchorTableNum(a.m_y, 34));
        // As on paper, the reaction length the total length counts.
        word.SetField(CString(u"Ｈａｎｒｙｏｋｕ"), AnchorTableNum(a.GetHanryoku(), 39));
        word.SetField(CString(u"Ｌｆ"), AnchorTableNum(a.m_Lf, 39));
        word.SetField(CString(u"Ｌａ"), AnchorTableNum(a.m_La, 39));
        word.SetField(CString(u"Ｌ"), AnchorTableNum(a.GetL(), 39));
        word.InsertBlock(op1 + CString(u"ＤＡＴＡ＿９"));
        m_nWordLine += 1;
    }
}

// The rows are written first, gathering the sums and noting which marks were used; the sum line,
// the footnotes for those marks and the formulas then follow from what was gathered.
void CPrnManager::WordKaniReportAnchorOp2()
{
    arn::CAnchorData* data = WordAnchorData(22);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    const CString op2(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ２＿");
    WordSetReturn();
    // The formulas and the use of nα follow the driver's case, whereas the column layout further
    // down follows the report's case.
    const arn::CCase* own = driver.GetCase();
    CString phText(u"( Ph＝Po･cosβ )"), psText(u"( Ps＝Po･sinβ･tanφ )");
    const bool janbu = own && own->IsCalcJanbu();
    const bool bishopKind = own && own->m_nCalcType == 4;
    // Janbu changes both formulas, the other type only the one for Ps. With neither, the texts set
    // above stand.
    if (janbu) {
        phText = CString(u"( Ph＝Po･cosβ/cosα )");
        psText = CString(u"( Ps＝Po･sinθ･tanφ/nα )");
    } else if (bishopKind) {
        psText = CString(u"( Ps＝Po･sinθ･tanφ/nα )");
    }
    // Only the formulas of Bishop and Janbu divide by nα.
    const bool nAlphaUsed = janbu || bishopKind;
    const int effect = data->m_nEffect;
    // Effect 0 counts Ph alone, 1 counts Ps alone and 2 both; another value leaves the sentence
    // out and keeps the words around it. The same codes decide below which columns show a dash.
    const char16_t* sentence = effect == 0 ? u"引き止め効果(Ph) のみを考慮し、"
        : effect == 1                      ? u"締め付け効果(Ps) のみを考慮し、"
        : effect == 2                      ? u"引き止め効果(Ph) と締め付け効果(Ps) を考慮し、"
                                           : u"";
    word.SetField(CString(u"Ｙｏｋｕｓｉ"),
        CString(u"アンカー抑止力は、") + CString(sentence) + CString(u"以下のように算出する。"));
    word.InsertBlock(op2 + CString(u"０"));
    m_nWordLine += 5;

    const std::vector<arn::CAnchor*> ordered = ArrangedCalcAnchors(*data);
    const bool bishop = m_pCase && m_pCase->IsCalcBishopJanbu();
    // Kept in a variable because each page break inserts the same head again; a different head
    // there would not match the columns of the rows.
    const CString head = op2 + CString(bishop ? u"ＨＥＡＤ＿１４" : u"ＨＥＡＤ＿１");
    word.InsertBlock(head);
    m_nWordLine += 4;
    // Both sums are gathered from the stored values, not the rounded texts, and whatever the
    // effect is; the sum line decides which of them is shown.
    double sumPh = 0, sumPs = 0;
    // Set by any row that needs the remark and read after the loop, so that a footnote appears
    // once however many rows carry its mark.
    bool note = false, shortAnchorage = false, unused = false;
    const CString dash(u"- ");
    // The number of rows comes from the calculation anchors, while the entries come from the
    // arranged list. The list may be shorter or hold null, so each row tests both.
    const int count = data->GetArrayAnchor().GetSize();
    const WordTableTitle title(*this, CString(u"アンカー抑止力"));
    for (int k = 0; k < count; ++k) {
        if (m_nWordLine % kAnchorTablePage == 0) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine += 4;
        }
        // Fields outlive the row they were set for. Without this, an inactive anchor, or one with
        // no Po, would show the previous anchor's values.
        WordClearFields({u"Ｎｏ", u"Ｔ", u"ａ", u"θ", u"φ", u"ｔａｎφ", u"α", u"Ｐｏ", u"β", u"Ｐｃｏｓ", u"Ｐｓｉｎ",
            u"αＨ", u"ｎα"});
        word.SetField(CString(u"Ｎｏ"), FormatInt(k + 1, int(0x80000000), CString()));
        const arn::CAnchor* a = k < int(ordered.size()) ? ordered[size_t(k)] : nullptr;
        if (!a || !a->IsCalc()) {
            // An inactive anchor, or a place whose anchor was not found,
            // shows its number only.
            word.InsertBlock(op2 + CString(u"ＤＡＴＡ＿２"));
            m_nWordLine += 1;
            continue;
        }
        word.SetField(CString(u"Ｔ"), AnchorTableNum(a->GetTd(), 39));
        word.SetField(CString(u"ａ"), AnchorTableNum(a->m_pitch, 39));
        word.SetField(CString(u"θ"), AnchorTableNum(a->m_theta, 39));
        // Without the Ps effect the friction angle plays no part in the force, so both of its
        // columns show a dash.
        if (effect == 0) {
            word.SetField(CString(u"ｔａｎφ"), dash);
            word.SetField(CString(u"φ"), dash);
        } else if (data->m_nPhiSource) {
            // Only the tangent is stored for this source, so the angle is worked out from it in
            // degrees: 0.5774 gives about 30. A blank must be caught first, as the arc tangent of
            // 9e32 would print as a plausible 90 degrees.
            word.SetField(CString(u"ｔａｎφ"), AnchorTableNum(a->m_tanPhi2, 11));
            word.SetField(CString(u"φ"),
                AnchorTableBlank(a->m_tanPhi2) ? CString()
                                               : AnchorTableNum(std::atan(a->m_tanPhi2) / 3.1415926536 * 180.0, 44));
        } else {
            word.SetField(CString(u"ｔａｎφ"), AnchorTableNum(a->m_tanPhi, 11));
            word.SetField(CString(u"φ"), AnchorTableNum(a->m_phi, 44));
        }
        word.SetField(CString(u"αＨ"), a->m_bAlphaH ? AnchorTableNum(a->m_alphaH, 39) : dash);
        // Once one row shows a dash for αＨ or nα, the flag stays set and the remark on unused
        // values is written with the formulas.
        unused = unused || !a->m_bAlphaH;
        // A computed Po fills the row. A blank one leads to dashes or to empty cells, depending on
        // the anchor's state below.
        if (!AnchorTableBlank(a->m_Po)) {
            // α is β less θ, so 45 and 30 give 15. Both have to be known: two blanks of the same
            // sign would subtract to 0 and look like a real angle.
            const bool angles = !AnchorTableBlank(a->m_beta) && !AnchorTableBlank(a->m_theta);
            word.SetField(CString(u"α"), angles ? AnchorTableNum(a->m_beta - a->m_theta, 39) : CString());
            word.SetField(CString(u"β"), AnchorTableNum(a->m_beta, 39));
            word.SetField(CString(u"Ｐｃｏｓ"), effect == 1 ? dash : AnchorTableNum(a->m_Ph, 39));
            word.SetField(CString(u"Ｐｓｉｎ"), effect != 0 ? AnchorTableNum(a->m_Ps, 39) : dash);
            const CString po = AnchorTableNum(a->m_Po, 39);
            // The mark in front of the force is explained by the footnote block that the note flag
            // brings in under the table.
            word.SetField(CString(u"Ｐｏ"), a->m_nNote == 2 ? CString(u"※  ") + po : po);
            note = note || a->m_nNote == 2;
            word.SetField(CString(u"ｎα"), nAlphaUsed ? AnchorTableNum(a->m_nAlpha, 23) : dash);
            unused = unused || !nAlphaUsed;
            // A single blank of 9e32 would swamp the sum, so blank forces are passed over.
            if (!AnchorTableBlank(a->m_Ph))
                sumPh += a->m_Ph;
            if (!AnchorTableBlank(a->m_Ps))
                sumPs += a->m_Ps;
        } else if (a->m_nState == 0
            && (driver.m_nKind == arn::CAnchorDriver::kCheck || a->m_nIndex < data->m_nInstalled)) {
            // Dashes say that the anchor was considered but gives no force. Outside the check kind
            // this holds only for anchors already installed: with m_nInstalled at 3, indices 0 to
            // 2 get dashes and index 3 keeps its empty cells.
            for (const char16_t* name : {u"α", u"Ｐｏ", u"β", u"Ｐｃｏｓ", u"Ｐｓｉｎ", u"ｎα"})
                word.SetField(CString(name), dash);
            // The slip meets the anchor before its anchorage: no force.
            if (a->IsAnchorageShort()) {
                word.SetField(CString(u"Ｐｏ"), CString(u"＊  ") + dash);
                shortAnchorage = true;
            }
        }
        word.InsertBlock(op2 + CString(bishop ? u"ＤＡＴＡ＿１５" : u"ＤＡＴＡ＿２"));
        m_nWordLine += 1;
    }
    // The sum line reuses the field names of the rows, so it can be set only after the last row
    // has been inserted.
    word.SetField(CString(u"Ｐｃｏｓ"), effect == 1 ? dash : AnchorTableNum(sumPh, 39));
    word.SetField(CString(u"Ｐｓｉｎ"), effect != 0 ? AnchorTableNum(sumPs, 39) : dash);
    word.InsertBlock(op2 + CString(bishop ? u"１６" : u"４"));
    m_nWordLine += 1;
    // The marks and their footnotes have to agree: this block belongs to the ※ in front of Po, the
    // next one to the ＊.
    if (note) {
        word.InsertBlock(op2 + CString(u"５"));
        m_nWordLine += 1;
    }
    if (shortAnchorage) {
        word.InsertBlock(op2 + CString(u"１７"));
        m_nWordLine += 1;
    }
    WordGyokan(2);
    // The formula texts were chosen at the top, but the remark on unused values depends on the
    // rows, so this block has to come after the table.
    word.SetField(CString(u"Ｋｏｂａｉ"), data->GetTextKakudo());
    word.SetField(CString(u"ＰＦｏｒｍ１"), phText);
    word.SetField(CString(u"ＰＦｏｒｍ２"), psText);
    word.SetField(CString(u"Ｕｎｕｓｅｄ"), unused ? ArcAnchorUnusedNote() : CString());
    word.InsertBlock(op2 + CString(u"６"));
    m_nWordLine += 13;
    if (janbu || bishopKind) {
        word.InsertBlock(op2 + CString(janbu ? u"１２" : u"１３"));
        m_nWordLine += 2;
    }
}

// Writes three lists over the same arrangement: the allowable tension of the tendons, the
// allowable anchor force, and the design force against it. Nothing is written, not even a page
// break, when the array reports no anchor with a checked design force.
void CPrnManager::WordKaniReportAnchorList()
{
    const arn::CAnchorData* data = WordAnchorData(22);
    if (!data || !data->GetArrayAnchor().IsExistTdCalc())
        return;
    CWordServer& word = *m_pWord;
    const CString op2(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ２＿"),
        op3(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＡｎｃｈｏｒＯｐ３＿");
    const arn::CAnchorRates& rates = data->GetAreas().m_rates;
    // Set once for the whole section. The lists below write to none of these names, so the values
    // stay available to every block inserted after this point.
    word.SetField(CString(u"ｋＴｕｓ"), AnchorTableNum(rates.kTus, 39));
    word.SetField(CString(u"ｋＴｙｓ"), AnchorTableNum(rates.kTys, 39));
    word.SetField(CString(u"Ｈｉｋｉ"), AnchorTableNum(rates.hiki, 40));
    word.SetField(CString(u"Ｒａｎｋ"), data->GetTextAncType());
    WordSetReturn();
    arn::CAnchorArray anchors;
    data->GetAreas().GetFullAreaAnchor(anchors);
    const CString dash(u"-");
    // Both lists run over the arrangement with their own head; an anchor
    // whose design force is not checked shows dashes.
    const auto list = [&](const char16_t* name, const CString& head, int headLines, const CString& row, auto fill,
                          std::initializer_list<const char16_t*> names) {
        // Created inside the lambda, so each list has its own title, which ends with its last row.
        const WordTableTitle title(*this, CString(name));
        word.InsertBlock(head);
        m_nWordLine += headLines;
        for (int k = 0; k < anchors.GetSize(); ++k) {
            if (m_nWordLine % kAnchorTablePage == 0) {
                WordSetReturn();
                word.InsertBlock(head);
                // The caller passes the height of its head block along with the head; if the two
                // disagree, the page breaks of that list shift.
                m_nWordLine += headLines;
            }
            word.SetField(CString(u"Ｎｏ"), FormatInt(k + 1, int(0x80000000), CString()));
            const arn::CAnchor& a = *anchors.GetAt(k);
            // Either branch must set the same fields. The names given to a list therefore have to
            // cover each field its fill function sets; one left out would show the previous
            // anchor's value in a dashed row.
            if (a.m_tendon.m_bTdCalc) {
                fill(a);
            } else {
                for (const char16_t* name : names)
                    word.SetField(CString(name), dash);
            }
            word.InsertBlock(row);
            m_nWordLine += 1;
        }
    };
    word.InsertBlock(op2 + CString(u"７"));
    m_nWordLine += 8;
    list(u"アンカー材の許容引張力", op2 + CString(u"ＨＥＡＤ＿８"), 3, op2 + CString(u"ＤＡＴＡ＿９"),
        [&](const arn::CAnchor& a) {
            const arn::CAnchorTendon& t = a.m_tendon;
            word.SetField(CString(u"Ｎａｍｅ"), a.m_name);
            // The flag is negative in sense: set, it shows "しない" and the Ｔｙｓ column gets a dash.
            word.SetField(CString(u"ｂｙ"), CString(t.m_bBy ? u"しない" : u"する"));
            // Works the same way for the bond, where a set flag puts dashes in both Ｕ and τｂ.
            word.SetField(CString(u"ｂｔ"), CString(t.m_bBt ? u"しない" : u"する"));
            word.SetField(CString(u"λ"), AnchorTableNum(t.m_lambda, 39));
            word.SetField(CString(u"Ｔｕｓ"), AnchorTableNum(t.m_Tus, 40));
            word.SetField(CString(u"Ｔｙｓ"), t.m_bBy ? dash : AnchorTableNum(t.m_Tys, 40));
            // For U and da the number of decimals depends on the value, not just on the column's
            // code; the helper's answer plus one is what FormatNum receives.
            const auto typed = [](double x, int code) {
                return CPrnManager::FormatNum(x, ArcReportTypedDecimals(x, code) + 1, false, CString());
            };
            word.SetField(CString(u"Ｕ"), t.m_bBt ? dash : typed(t.m_U, 40));
            word.SetField(CString(u"τｂ"), t.m_bBt ? dash : AnchorTableNum(t.m_taub, 39));
            word.SetField(CString(u"ｄａ"), typed(t.m_da, 42));
            word.SetField(CString(u"τ"), AnchorTableNum(t.m_tau, 39));
        },
        {u"Ｎａｍｅ", u"ｂｙ", u"ｂｔ", u"λ", u"Ｔｕｓ", u"Ｔｙｓ", u"Ｕ", u"ｄａ", u"τｂ", u"τ"});
    WordGyokan(2);
    word.InsertBlock(op2 + CString(u"１１"));
    m_nWordLine += 8;
    WordSetReturn();
    word.InsertBlock(op3 + CString(u"４"));
    m_nWordLine += 1;
    WordGyokan(2);
    list(u"アンカーの許容アンカー力", op3 + CString(u"ＨＥＡＤ＿５"), 2, op3 + CString(u"ＤＡＴＡ＿６"),
        [&](const arn::CAnchor& a) {
            const arn::CAnchorTendon& t = a.m_tendon;
            word.SetField(CString(u"Ｎａｍｅ"), a.m_name);
            // The field names Ｔｕｓ and Ｔｙｓ recur from the first list with other contents: there the
            // tendon's stored m_Tus and m_Tys, here what GetkTus and GetkTys return.
            word.SetField(CString(u"Ｔｕｓ"), AnchorTableNum(a.GetkTus(), 39));
            word.SetField(CString(u"Ｔｙｓ"), t.m_bBy ? dash : AnchorTableNum(a.GetkTys(), 39));
            word.SetField(CString(u"λ"), AnchorTableNum(t.m_lambda, 39));
            word.SetField(CString(u"Ｔａ１"), AnchorTableNum(a.GetTa1(), 39));
            word.SetField(CString(u"Ｌａ"), AnchorTableNum(a.m_La, 39));
            // The same flags as in the first list decide the dashes, so an anchor that shows none
            // of the bond's values there shows no Ｔａｂ here.
            word.SetField(CString(u"Ｔａｂ"), t.m_bBt ? dash : AnchorTableNum(a.GetTab(), 39));
            word.SetField(CString(u"Ｔａｇ"), AnchorTableNum(a.GetTag(), 39));
            word.SetField(CString(u"Ｔａ２"), AnchorTableNum(a.GetTa2(), 39));
            word.SetField(CString(u"Ｔａ"), AnchorTableNum(a.GetTa(), 39));
        },
        {u"Ｎａｍｅ", u"Ｔｕｓ", u"Ｔｙｓ", u"λ", u"Ｔａ１", u"Ｌａ", u"Ｔａｂ", u"Ｔａｇ", u"Ｔａ２", u"Ｔａ"});
    WordGyokan(2);
    word.InsertBlock(op3 + CString(u"８"));
    m_nWordLine += 10;
    // Each checked anchor's design force against what it can carry.
    word.InsertBlock(op3 + CString(u"１２"));
    m_nWordLine += 1;
    list(u"設計アンカー力の照査", op3 + CString(u"ＨＥＡＤ＿１３"), 2, op3 + CString(u"ＤＡＴＡ＿１４"),
        [&](const arn::CAnchor& a) {
            // Starts as the blank marker, so the column has a defined content even if the verdict
            // call does not fill it in.
            double td = -9e32;
            const arn::CAnchorData::AllowableVerdict verdict = data->GetAllowableVerdict(a, &td);
            word.SetField(CString(u"Ｎａｍｅ"), a.m_name);
            word.SetField(CString(u"Ｔｄ"), AnchorTableNum(td, 39));
            word.SetField(CString(u"Ｔａ"), AnchorTableNum(a.GetTa(), 39));
            // Three outcomes: an anchor not judged shows no sign and a dash, one over its
            // allowable force shows ＞ and NG, and the rest show ≦ and OK. Testing only for kOver
            // would pass an unjudged anchor as OK.
            const bool judged = verdict != arn::CAnchorData::kNotJudged;
            const bool over = verdict == arn::CAnchorData::kOver;
            word.SetField(CString(u"ＴｄＭａｒｋ"), CString(!judged ? u"" : over ? u"＞" : u"≦"));
            word.SetField(CString(u"ＴａＪｕｄｇｅ"), CString(!judged ? u"-" : over ? u"NG" : u"OK"));
        },
        {u"Ｎａｍｅ", u"Ｔｄ", u"ＴｄＭａｒｋ", u"Ｔａ", u"ＴａＪｕｄｇｅ"});
}
