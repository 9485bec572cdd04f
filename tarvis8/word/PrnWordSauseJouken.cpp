// The analysis conditions of the seepage-flow Word report: permeabilities,
// rainfall, initial water level, seepage and outflow faces, the mesh and
// the drainage layers, the mesh figure and, for an unsteady analysis, the
// conditions of the stability calculation. Values are read as the printed
// report reads them, so both show the same numbers.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "framework/CodePage.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/arnplan/seepage/SauseProp.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnSauseOp.h"

#include <functional>
#include <vector>

namespace {

// Writes the conditions as a run of parts, most with a heading and a block and some with a figure
// or table, and leaves out parts the analysis type or empty data do not call for.
// WordShintouryuJouken sets the order and calls the drainage, formula, soil and strength methods,
// which look up their data again for themselves. A row's fields are set on the shared Word server
// before its block is inserted. m_nWordLine carries the lines used from part to part, so
// insertions have to add their height for the 41-line tests to hold.
CString WordJoukenFixed(const char16_t* format, double v)
{
    if (!arn::isvalids(v))
        return CString();
    CString s;
    s.Format(CString(format), v);
    return s;
}

CString WordJoukenNo(int i) { return CPrnManager::FormatInt(i + 1, int(0x80000000), CString()); }

// The blocks of this section share one name stem, so callers give only the rest, such as １＿２.
CString WordJoukenBlock(const char16_t* suffix)
{
    return CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＪｏｕｋｅｎ") + CString(suffix);
}

// The lines an area name takes in its row: its cell holds 34 bytes a line.
int WordJoukenAreaLines(const CString& area)
{
    // The width is counted in CP932 bytes, where a full-width character takes two, so 17 of them
    // fill a line. 34 bytes make one line, 35 make two, and past 102 the answer stays at 4.
    const int bytes = fw::CP932Length(area.ToQString());
    return bytes > 102 ? 4 : bytes > 68 ? 3 : bytes > 34 ? 2 : 1;
}

} // namespace

void CPrnManager::WordSausePageTest(int lines, bool spacing)
{
    if (m_nWordLine + lines > 41)
        WordSetReturn();
    else if (spacing)
        WordGyokan(2);
}

// Inserts a block and counts it in one step. The height is the caller's figure and has to match
// what the template's block takes up, or later page tests drift.
void CPrnManager::WordSauseBlock(const char16_t* suffix, int lines)
{
    GetWord()->InsertBlock(WordJoukenBlock(suffix));
    m_nWordLine += lines;
}

// Spreads a value over three fields: the stem, and the stem with Ｍｕｌ and with Ｋｅｔａ. A value that
// SplitExponent turns down leaves the mantissa blank, and an exponent of 0 leaves out the ×10. All
// three are set on every call, so no row relies on what an earlier one left.
void CPrnManager::WordSauseExponent(const CString& stem, double v)
{
    CWordServer& word = *GetWord();
    double mantissa = 0;
    int exponent = 0;
    const bool given = CPrnSauseOp::SplitExponent(v, &mantissa, &exponent);
    word.SetField(stem, given ? WordJoukenFixed(u"%.3f", mantissa) : CString());
    word.SetField(stem + CString(u"Ｍｕｌ"), exponent != 0 ? CString(u"×10") : CString());
    word.SetField(stem + CString(u"Ｋｅｔａ"), exponent != 0 ? arn::GetIntStr(exponent) : CString());
}

// Writes nothing unless the driver, the case and the condition list are all there. The server
// itself is not tested, so the caller must have one.
void CPrnManager::WordShintouryuJouken()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    arn::CSauseDriver* d = report.Driver();
    arn::CCase* c = report.DriverCase();
    const arn::CConditionList* cl = ::GetConditionList();
    if (!d || !c || !cl)
        return;
    const bool steady = d->m_nType == 1;
    const int strata = report.GetTisoNum();
    // A row of the table whose header is `head`: on a full page a break and
    // the header again.
    auto row = [&](bool full, const CString& head, const CString& block, int lines) {
        // The row's fields are already set when this runs; the break and the header come between
        // them and the row's block. The count restarts at 2 for the header's lines, then the row
        // adds its own.
        if (full) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine = 2;
        }
        word.InsertBlock(block);
        m_nWordLine += lines;
    };

    // A row per stratum after its number, name and geology (escaped or as
    // they stand); fill sets the rest from its seepage values.
    auto strataRows = [&](bool escape, const CString& head, const CString& block,
                          const std::function<void(const arn::CSauseProp*)>& fill) {
        // A null stratum still gets a row, with its number and an empty name, so the numbering has
        // no gaps. The fill function must accept a null seepage record.
        for (int i = 0; i < strata; ++i) {
            const arn::CSpStratum* s = report.GetTiso(i);
            const CString name = s ? s->GetPropString(0, *cl) : CString();
            const CString geology = s ? s->GetPropString(1, *cl) : CString();
            word.SetField(CString(u"Ｎｏ"), WordJoukenNo(i));
            word.SetField(CString(u"Ｎａｍｅ"), escape ? EscapeXml(name) : name);
            word.SetField(CString(u"Ｇｅｏｌｏｇｙ"), escape ? EscapeXml(geology) : geology);
            fill(report.SoilOf(s));
            // Breaks once the count is 40, so the last row on a page is the one that takes it from
            // 39 to 40.
            row(m_nWordLine + 1 >= 41, head, block, 1);
        }
    };

    // 1. Title.
    if (steady) {
        WordMidasi(CString(u"定常流解析によるパラメータの推定"), 0, false);
        WordSauseBlock(u"１＿１", 2);
    } else {
        WordMidasi(CString(u"非定常流解析による地下水位の推定と安定度照査"), 0, false);
        WordSauseBlock(u"１＿０", 3);
    }

    // 2. Permeabilities and specific storage of the strata.
    WordMidasi(CString(u"透水係数･非貯留係数"), 1, false);
    WordSauseBlock(u"１＿２", 1);
    const CString permeabilityHead = WordJoukenBlock(u"１＿ＨＥＡＤ＿３");
    word.InsertBlock(permeabilityHead);
    m_nWordLine += 2;
    strataRows(false, permeabilityHead, WordJoukenBlock(u"１＿ＤＡＴＡ＿４"), [&](const arn::CSauseProp* soil) {
        // A stratum without a seepage record hands over -9e32, the number used here for no value.
        WordSauseExponent(CString(u"ｋｘ"), soil ? soil->m_kx : -9e32);
        WordSauseExponent(CString(u"ｋｙ"), soil ? soil->m_ky : -9e32);
        WordSauseExponent(CString(u"Ｓｓ"), soil ? soil->m_ss : -9e32);
    });

    // 3. Unsaturated characteristics (their graphs close the report).
    WordSausePageTest(8, true);
    WordMidasi(CString(u"不飽和浸透特性"), 1, false);
    WordSauseBlock(u"１＿６", 6);

    // 4. Rainfall.
    if (!steady) {
        // The 14 lines asked for are the 14 counted below, which keeps the heading and the wave
        // figure on one page.
        WordSausePageTest(14, false);
        WordMidasi(CString(u"降雨波形"), 1, false);
        WordInsertPicture(CString("RAIN_WAVE"), CRect(0, 0, 960, 400));
        WordSauseBlock(u"１＿７", 14);
    }

    // 5. Initial water level.
    const int active = c->GetActive(2);
    // The active number and the shape list are both read for kind 2 and have to stay in step. A
    // number of -1 or beyond the list gives no water level, and the whole part is left out.
    const arn::CShapeArray* waters = cl->GetShapeArrayPtr(2);
    const arn::CShape* water
        = active != -1 && waters && active >= 0 && active < waters->GetSize() ? waters->GetAt(active) : nullptr;
    if (water) {
        // The 27 lines cover the figure's 21 and the table header's 2 with 4 to spare, so the
        // header is not cut off from the figure. The part stays on the page up to a count of 14.
        WordSausePageTest(27, true);
        WordMidasi(CString(u"初期水位"), 1, false);
        WordInsertPicture(CString("SAUSE_INIT"), CRect(0, 0, 960, 650));
        WordSauseBlock(u"１＿１０", 21);
        WordGyokan(2);
        const CString head = WordJoukenBlock(u"１＿ＨＥＡＤ＿１１");
        word.InsertBlock(head);
        m_nWordLine += 2;
        const arn::CDPoint left = water->Left(), right = water->Right();
        for (int i = 0; i < water->GetSize(); ++i) {
            const arn::CDPoint& p = *water->GetAt(i);
            word.SetField(CString(u"Ｎｏ"), WordJoukenNo(i));
            word.SetField(CString(u"Ｘ"), FormatNum(p.x, 33, true, CString()));
            word.SetField(CString(u"Ｙ"), FormatNum(p.y, 34, true, CString()));
            // An end point is found by comparing the point with the shape's left and right ends,
            // and each end is marked only when its own flag is set.
            const bool fixed = (p == left && d->m_bFixLeft) || (p == right && d->m_bFixRight);
            word.SetField(CString(u"ｓｔｒＢｉｋｏｕ"), fixed ? CString(u"水位固定") : CString());
            // This table breaks later than the strata rows: a row may still start at 41, and the
            // break comes at 42.
            row(m_nWordLine > 41, head, WordJoukenBlock(u"１＿ＤＡＴＡ＿１２"), 1);
        }
    }

    // 6. Seepage and outflow faces.
    const bool faces = d->m_nFaceSetting == 1;
    // x is the height of the first list that follows: a row per item plus 5 for its title and
    // header. Four items give 9, and the 5 lines of this part make 14, so a count above 27 breaks
    // the page. With no list to show, 5 lines are enough.
    int x = 0;
    if (faces && !d->m_impermeable.empty())
        x = int(d->m_impermeable.size()) + 5;
    else if (faces && !d->m_noOutflow.empty())
        x = int(d->m_noOutflow.size()) + 5;
    WordSausePageTest(x + 5, true);
    word.SetField(CString(u"ｓｔｒＳｉｎｔｏｕ"),
        CString(faces ? u"浸透しない面や浸出しない面を予め設定し、解析結果に反映する。"
                      : u"地表面全てに浸透・浸出があるものとして、解析結果に反映する。"));
    WordMidasi(CString(u"浸透面･浸出面設定"), 1, false);
    WordSauseBlock(u"２＿０", 3);
    if (faces) {
        // Holds what differs between the two lists, so that one loop writes both. The items
        // pointer refers to the driver's own vector and does not own it.
        struct FaceList
        {
            const std::vector<arn::CSauseBoundItem>* items;
            const char16_t *heading, *title, *head, *data;
        };
        for (const FaceList& list :
            {FaceList {&d->m_impermeable, u"不浸透面設定", u"２＿１", u"２＿ＨＥＡＤ＿２", u"２＿ＤＡＴＡ＿３"},
                FaceList {&d->m_noOutflow, u"不浸出面設定", u"２＿６", u"２＿ＨＥＡＤ＿７", u"２＿ＤＡＴＡ＿８"}}) {
            if (list.items->empty())
                continue;
            WordSausePageTest(7, false);
            WordMidasi(CString(list.heading), 2, false);
            word.InsertBlock(WordJoukenBlock(list.title));
            m_nWordLine += 3;
            const CString head = WordJoukenBlock(list.head);
            word.InsertBlock(head);
            m_nWordLine += 2;
            for (size_t i = 0; i < list.items->size(); ++i) {
                const arn::CSauseBoundItem item = (*list.items)[i];
                word.SetField(CString(u"Ｎｏ"), WordJoukenNo(int(i)));
                word.SetField(CString(u"ＸＹＡｒｅａ"), item.m_area);
                word.SetField(CString(u"Ｘｓ"), WordJoukenFixed(u"%.3f", item.m_xs));
                word.SetField(CString(u"Ｙｓ"), WordJoukenFixed(u"%.3f", item.m_ys));
                word.SetField(CString(u"Ｘｅ"), WordJoukenFixed(u"%.3f", item.m_xe));
                word.SetField(CString(u"Ｙｅ"), WordJoukenFixed(u"%.3f", item.m_ye));
                // A long area name wraps, so the same height has to serve the page test and the
                // count. At 39 a row of two lines still fits, and one of three moves to a new
                // page.
                const int lines = WordJoukenAreaLines(item.m_area);
                row(m_nWordLine + lines > 41, head, WordJoukenBlock(list.data), lines);
            }
            WordSausePageTest(2, true);
        }
    }

    // 7. The finite-element mesh: the base pitches of the strata.
    if (m_nWordLine > 20 && m_nWordLine + strata + 8 > 41)
        WordSetReturn();
    WordMidasi(CString(u"FEMメッシュ設定"), 1, false);
    WordSauseBlock(u"３＿０", 2);
    // Up to a count of 20 the table starts where it stands, however long, since its rows break by
    // themselves. Further down it has to fit whole: at 25, 11 strata reach 41 and stay, while 12
    // break the page.
    if (m_nWordLine > 20 && m_nWordLine + strata + 5 > 41)
        WordSetReturn();
    WordMidasi(CString(u"基本メッシュ設定"), 2, false);
    WordSauseBlock(u"３＿１", 2);
    const CString baseHead = WordJoukenBlock(u"３＿ＨＥＡＤ＿２");
    word.InsertBlock(baseHead);
    m_nWordLine += 2;
    strataRows(true, baseHead, WordJoukenBlock(u"３＿ＤＡＴＡ＿３"), [&](const arn::CSauseProp* soil) {
        word.SetField(CString(u"Ｘｐ"), WordJoukenFixed(u"%.1f", soil ? soil->m_meshX : -9e32));
        word.SetField(CString(u"Ｙｐ"), WordJoukenFixed(u"%.1f", soil ? soil->m_meshY : -9e32));
    });
    WordSausePageTest(1, true);

    // A mesh list under its heading and title; `reach` puts the row test at
    // a counter + 1 of 41 (else beyond it).
    auto meshList = [&](size_t count, const char16_t* heading, const char16_t* title, const char16_t* head,
                        const char16_t* data, bool reach, const std::function<void(size_t)>& fill) {
        // An empty list leaves neither heading nor header behind.
        if (count == 0)
            return;
        WordSausePageTest(7, false);
        WordMidasi(CString(heading), 2, false);
        word.InsertBlock(WordJoukenBlock(title));
        m_nWordLine += 2;
        const CString header = WordJoukenBlock(head);
        word.InsertBlock(header);
        m_nWordLine += 2;
        for (size_t i = 0; i < count; ++i) {
            word.SetField(CString(u"Ｎｏ"), WordJoukenNo(int(i)));
            fill(i);
            // With reach the page breaks at a count of 40, without it at 41. The additional points
            // use the first, the partial meshes the second.
            row(reach ? m_nWordLine + 1 >= 41 : m_nWordLine + 1 > 41, header, WordJoukenBlock(data), 1);
        }
        WordSausePageTest(1, true);
    };
    // 8. Partial meshes.
    meshList(d->m_partMesh.size(), u"部分メッシュ", u"３＿５", u"３＿ＨＥＡＤ＿６", u"３＿ＤＡＴＡ＿７", false,
        [&](size_t i) {
            const arn::CSausePartMesh& m = d->m_partMesh[i];
            // Format kind 33 goes with the X values and 34 with the Y values, pitches included.
            word.SetField(CString(u"Ｘｓ"), FormatNum(m.m_xs, 33, true, CString()));
            word.SetField(CString(u"Ｙｓ"), FormatNum(m.m_ys, 34, true, CString()));
            word.SetField(CString(u"Ｘｅ"), FormatNum(m.m_xe, 33, true, CString()));
            word.SetField(CString(u"Ｙｅ"), FormatNum(m.m_ye, 34, true, CString()));
            word.SetField(CString(u"Ｘｐ"), FormatNum(m.m_pitchX, 33, true, CString()));
            word.SetField(CString(u"Ｙｐ"), FormatNum(m.m_pitchY, 34, true, CString()));
        });
    // 9. Additional mesh points.
    meshList(d->m_addPoints.size(), u"追加点メッシュ設定", u"３＿９", u"３＿ＨＥＡＤ＿１０", u"３＿ＤＡＴＡ＿１１",
        true, [&](size_t i) {
            word.SetField(CString(u"Ｘ"), FormatNum(d->m_addPoints[i].x, 33, true, CString()));
            word.SetField(CString(u"Ｙ"), FormatNum(d->m_addPoints[i].y, 34, true, CString()));
        });

    // 10. Drainage layers.
    if (!steady)
        WordShintouryuHaisui();

    // 11. The mesh figure.
    WordSausePageTest(21, false);
    if (steady) {
        WordInsertPicture(CString("MESH_STEADY_ANALYSIS"), CRect(0, 0, 960, 650));
        word.InsertBlock(WordJoukenBlock(u"３＿１４"));
    } else {
        WordInsertPicture(CString("MESH_TRANSIENT_ANALYSIS"), CRect(0, 0, 960, 650));
        word.InsertBlock(WordJoukenBlock(u"３＿１３"));
    }
    m_nWordLine += 21;
    if (steady)
        return;

    // 12. The stability calculation under the computed water levels.
    word.SetField(CString(u"ｓｔｒＣａｌｃ"),
        CString(report.IsRepeat() ? u"繰り返し円弧によりすべり面の安定計算を実施する。"
                                  : u"指定すべりによりすべり面の安定計算を実施する。"));
    // The break does not depend on the count, so the stability part starts on a page of its own.
    WordSetReturn();
    WordMidasi(CString(u"安定計算条件"), 1, false);
    WordSauseBlock(u"４＿０", 2);
    WordShintouryuSiki();
    WordShintouryuTiso();
    WordShintouryuStrength();
}

// Writes two tables over the same layers, first their permeabilities and storage, then their
// position and mesh size. Nothing is written when there are no layers or none is in use.
void CPrnManager::WordShintouryuHaisui()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    const arn::CSauseDriver* d = report.Driver();
    if (!d || d->m_drains.GetSize() == 0 || !CPrnSauseOp::AnyDrainInUse(*d))
        return;
    WordSausePageTest(8, false);
    WordMidasi(CString(u"排水層の設定"), 1, false);
    WordSauseBlock(u"３＿Ｈａｉｓｕｉ＿０", 2);
    // The layers in use, numbered by their place in the whole list, under
    // the header `head`.
    auto table = [&](const CString& head, const CString& block, auto fill) {
        word.InsertBlock(head);
        m_nWordLine += 2;
        for (int i = 0; i < d->m_drains.GetSize(); ++i) {
            const arn::CSauseProp* p = d->m_drains.GetAt(i);
            if (!p || !p->m_bUse)
                continue;
            // With the second of three layers out of use, the rows read 1 and 3 in both tables, so
            // they can be matched by number.
            word.SetField(CString(u"Ｎｏ"), WordJoukenNo(i));
            word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(p->m_name));
            fill(*p);
            if (m_nWordLine > 41) {
                WordSetReturn();
                word.InsertBlock(head);
                m_nWordLine = 2;
            }
            word.InsertBlock(block);
            m_nWordLine += 1;
        }
    };
    table(WordJoukenBlock(u"３＿Ｈａｉｓｕｉ＿ＨＥＡＤ＿１"), WordJoukenBlock(u"３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿２"),
        [&](const arn::CSauseProp& p) {
            word.SetField(CString(u"Ｇｅｏｌｏｇｙ"), p.m_geology);
            WordSauseExponent(CString(u"ｋｘ"), p.m_kx);
            WordSauseExponent(CString(u"ｋｙ"), p.m_ky);
            WordSauseExponent(CString(u"Ｓｓ"), p.m_ss);
        });
    // Seven lines hold the title and the header, two each, and three rows, which keeps the second
    // table from opening at the foot of a page.
    WordSausePageTest(7, true);
    WordSauseBlock(u"３＿Ｈａｉｓｕｉ＿５", 2);
    table(WordJoukenBlock(u"３＿Ｈａｉｓｕｉ＿ＨＥＡＤ＿６"), WordJoukenBlock(u"３＿Ｈａｉｓｕｉ＿ＤＡＴＡ＿７"),
        [&](const arn::CSauseProp& p) {
            word.SetField(CString(u"Ｘｓ"), FormatNum(p.m_xs, 33, true, CString()));
            word.SetField(CString(u"Ｙｓ"), FormatNum(p.m_ys, 34, true, CString()));
            word.SetField(CString(u"Ｘｅ"), FormatNum(p.m_xe, 33, true, CString()));
            word.SetField(CString(u"Ｙｅ"), FormatNum(p.m_ye, 34, true, CString()));
            word.SetField(CString(u"ｗｄ"), WordJoukenFixed(u"%.3f", p.m_wd));
            word.SetField(CString(u"ＭｅｓｈＸ"), WordJoukenFixed(u"%.1f", p.m_meshX));
            word.SetField(CString(u"ＭｅｓｈＹ"), WordJoukenFixed(u"%.1f", p.m_meshY));
        });
}

// Sets the planned factors, picks the formula block by calculation method and state, and makes
// room for it before the heading is written.
void CPrnManager::WordShintouryuSiki()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    const arn::CSauseDriver* d = report.Driver();
    const arn::CCase* c = report.DriverCase();
    if (!d || !c)
        return;
    // The repeated-arc key keeps no planned factors or coefficient of its
    // own: the case's serve in both modes, as on the printed report.
    const bool seismic = report.QuakeSetting() != 0 && d->m_bQuake != 0;
    word.SetField(CString(u"ｐＦｓＮ"), FormatNum(report.PlannedFs(0), 14, true, CString()));
    // The same test later picks the seismic formula, so these fields are set exactly when a
    // seismic block may need them.
    if (seismic) {
        word.SetField(CString(u"ｐＦｓＱ"), FormatNum(report.PlannedFs(1), 14, true, CString()));
        word.SetField(CString(u"Ｋｈ"), FormatNum(c->m_Kh, 21, true, CString()));
    }
    // Heights differ by method and state, so they stand beside the block names and have to change
    // with the template.
    struct Formula
    {
        int method;
        const char16_t *normal, *quake;
        int normalLines, quakeLines;
    };
    static const Formula kFormulas[] = {
        {0, u"０", u"１", 13, 21},
        {2, u"４", u"５", 13, 21},
        {8, u"６", u"７", 14, 22},
        {9, u"２", u"３", 13, 15},
    };
    const char16_t* suffix = nullptr;
    int lines = 0;
    for (const Formula& f : kFormulas)
        if (f.method == report.MethodNumber()) {
            suffix = seismic ? f.quake : f.normal;
            lines = seismic ? f.quakeLines : f.normalLines;
        }
    // The heading takes the 2 extra lines. Method 0 in the seismic state has 21, so it stays up to
    // a count of 18; method 9 has 15 and stays up to 24. An unlisted method has 0 and asks for the
    // heading alone.
    if (m_nWordLine + lines + 2 > 41)
        WordSetReturn();
    WordMidasi(CString(u"安定計算式･計画安全率"), 2, false);
    // A method without a formula of its own shows the heading alone (the
    // bare stem is no block of the template).
    if (suffix)
        word.InsertBlock(WordJoukenBlock(u"４＿Ｓｉｋｉ＿") + CString(suffix));
    m_nWordLine += lines;
}

// Needs at least one stratum and the condition list. A null stratum gets no row here, unlike in
// the permeability table.
void CPrnManager::WordShintouryuTiso()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    const arn::CConditionList* cl = ::GetConditionList();
    const int strata = report.GetTisoNum();
    if (strata < 1 || !cl)
        return;
    WordSausePageTest(5, true);
    WordMidasi(CString(u"地盤定数"), 2, false);
    WordSauseBlock(u"４＿３", 3);
    const CString head = WordJoukenBlock(u"４＿ＨＥＡＤ＿４");
    word.InsertBlock(head);
    m_nWordLine += 2;
    for (int i = 0; i < strata; ++i) {
        const arn::CSpStratum* s = report.GetTiso(i);
        if (!s)
            continue;
        word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(s->GetPropString(0, *cl)));
        word.SetField(CString(u"γｔ"), FormatNum(s->GetPropValue(3, *cl), 16, true, CString()));
        if (m_nWordLine > 41) {
            WordSetReturn();
            word.InsertBlock(head);
            m_nWordLine = 2;
        }
        WordSauseBlock(u"４＿ＤＡＴＡ＿５", 1);
    }
    // γｗ does not belong to a stratum, so it is written once, after the table.
    word.SetField(
        CString(u"γｗ"), FormatNum(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType(), true, CString()));
    WordSauseBlock(u"４＿７", 2);
}

// Writes only for strength types 2, 4 and 5. Type 2 gives a row per stratum of the active terrain;
// 4 and 5 give a single row with designated value 1 or 2.
void CPrnManager::WordShintouryuStrength()
{
    CWordServer& word = *GetWord();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CConditionList* cl = ::GetConditionList();
    if (!arc || !cl)
        return;
    const int kind = arc->GetStrengthType();
    if (kind != 2 && kind != 4 && kind != 5)
        return;
    WordSausePageTest(kind == 2 ? 8 : 7, true);
    WordSauseBlock(u"４＿８", 3);
    const CString head = WordJoukenBlock(u"４＿ＨＥＡＤ＿９");
    word.InsertBlock(head);
    m_nWordLine += 2;
    const CString data = WordJoukenBlock(u"４＿ＤＡＴＡ＿１０");
    if (kind == 2) {
        // The cast gives null when the active shape is not a topograph. Then strata is null as
        // well and the loop does not run.
        const auto* terrain
            = m_pCase ? dynamic_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(0, *cl)) : nullptr;
        const auto* strata = terrain ? terrain->GetPolyArray() : nullptr;
        for (int i = 0; strata && i < strata->GetSize(); ++i) {
            const arn::CSpStratum* s = strata->GetAt(i);
            if (!s)
                continue;
            if (m_nWordLine > 41) {
                WordSetReturn();
                word.InsertBlock(head);
                m_nWordLine = 2;
            }
            const double phi = s->GetPropValue(4, *cl);
            word.SetField(CString(u"Ｔｙｐｅ"), s->GetPropString(0, *cl));
            word.SetField(CString(u"Ｃ"), FormatNum(s->GetPropValue(5, *cl), 3, true, CString()));
            word.SetField(CString(u"φ"), FormatNum(phi, 10, true, CString()));
            word.SetField(CString(u"ｔａｎφ"), FormatTanDeg(phi, true));
            word.InsertBlock(data);
            m_nWordLine += 1;
        }
        return;
    }
    CPrnSauseOp report;
    report.SetView(m_pView);
    const arn::CSauseDriver* d = report.Driver();
    // The driver's own condition list is used when it has one, otherwise the global list.
    const arn::CConditionList* own = d && d->GetConditionList() ? d->GetConditionList() : cl;
    const int set = kind == 4 ? 1 : 2;
    const double cohesion = own->GetDesignatedC(set), phi = own->GetDesignatedPhi(set);
    // -9e32 marks a value that was not given. The row is dropped only when both are missing; one
    // given value is enough to write it.
    if (cohesion == -9e32 && phi == -9e32)
        return;
    using arn::CUnitFilter;
    // Both values are rounded to their unit before they become text, while the tangent is taken
    // from phi as read, so it can differ slightly from the tangent of the angle shown.
    word.SetField(CString(u"Ｃ"), CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(cohesion, 3), 3));
    word.SetField(CString(u"φ"), CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(phi, 10), 10));
    word.SetField(CString(u"ｔａｎφ"), FormatTanDeg(phi, false));
    word.SetField(CString(u"Ｔｙｐｅ"), CString(set == 1 ? u"指定値1" : u"指定値2"));
    word.InsertBlock(data);
    m_nWordLine += 1;
}
