// The unsaturated seepage characteristics of the seepage-flow Word report:
// for every stratum and then every drainage layer its graph and the table
// of its two characteristic curves.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/arnplan/seepage/SauseProp.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnSauseOp.h"

namespace {

// Goes through the strata and then the drainage layers, and gives those with curve points of their
// own a heading, a graph and a table. Both loops take the same steps with different blocks and
// pictures, and both end in one table method, which fills a fixed grid from the two curves of the
// record. The page counter is advanced for heading and graph, and after the first record of a loop
// the next ones start on a new page.
CString WordHuhowaFixed(double v)
{
    CString s;
    s.Format(CString("%.3f"), v);
    return s;
}

} // namespace

void CPrnManager::WordShintouryuHuhowa()
{
    CWordServer& word = *GetWord();
    CPrnSauseOp report;
    report.SetView(m_pView);
    arn::CSauseDriver* d = report.Driver();
    const arn::CConditionList* cl = ::GetConditionList();
    if (!d || !cl || report.GetTisoNum() == 0)
        return;
    // A set owns two curves, numbered 2h and 2h + 1: set 0 has 0 and 1, set 1 has 2 and 3. A
    // record counts as having no points only when both are empty.
    const int h = d->m_nSauSet;
    auto noPoints = [h](const arn::CSauseProp& p) {
        return p.GetSauTokuseiSize(2 * h) == 0 && p.GetSauTokuseiSize(2 * h + 1) == 0;
    };
    for (int i = 0; i < report.GetTisoNum(); ++i) {
        const arn::CSpStratum* s = report.GetTiso(i);
        const arn::CSauseProp* soil = report.SoilOf(s);
        if (!s || !soil)
            continue;
        word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(s->GetPropString(0, *cl)));
        word.SetField(CString(u"Ｇｅｏｌｏｇｙ"), EscapeXml(s->GetPropString(1, *cl)));
        word.SetField(CString(u"ＳａｕＧｅｏｌｏｇｙ"), EscapeXml(soil->m_sauName));
        // A stratum that refers to a named characteristic has no curves of
        // its own to show; the strata after it and the drainage layers still
        // have theirs.
        if (!soil->m_sauName.IsEmpty() || noPoints(*soil))
            continue;
        // Stratum 0 stays on the page the section was opened on; later ones break first.
        if (i != 0)
            WordSetReturn();
        word.InsertBlock(CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿０"));
        m_nWordLine += 3;
        // The picture name and the block name end in the same index, 2 giving _2 in the one and ＿２
        // in the other, so each graph goes with a block of its own.
        WordInsertPicture(
            CString("UNSATURATED_PENETRATION_CHARACTERISTICS_") + arn::GetIntStr(i), CRect(0, 0, 900, 450));
        word.InsertBlock(CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１＿") + ToFullWidthNum(i));
        m_nWordLine += 11;
        WordGyokan(2);
        WordShintouryuHuhowaTable(soil);
    }
    if (d->m_drains.GetSize() == 0 || !CPrnSauseOp::AnyDrainInUse(*d))
        return;
    // Separates the layers from the strata. The test on i below keeps layer 0 from breaking a
    // second time.
    WordSetReturn();
    for (int i = 0; i < d->m_drains.GetSize(); ++i) {
        const arn::CSauseProp* p = d->m_drains.GetAt(i);
        if (!p)
            continue;
        word.SetField(CString(u"Ｎａｍｅ"), EscapeXml(p->m_name));
        word.SetField(CString(u"Ｇｅｏｌｏｇｙ"), EscapeXml(p->m_geology));
        word.SetField(CString(u"ＳａｕＧｅｏｌｏｇｙ"), EscapeXml(p->m_sauName));
        if (!p->m_sauName.IsEmpty() || noPoints(*p))
            continue;
        if (i != 0)
            WordSetReturn();
        word.InsertBlock(CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１１"));
        m_nWordLine += 3;
        WordInsertPicture(CString("DRAINAGE_GRAPH_") + arn::GetIntStr(i), CRect(0, 0, 900, 450));
        word.InsertBlock(CString(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿１２＿") + ToFullWidthNum(i));
        m_nWordLine += 11;
        WordGyokan(2);
        WordShintouryuHuhowaTable(p);
    }
}

// Writes 30 rows whatever the curves hold, so points past the thirtieth are not shown. With 12 and
// 8 points, rows 1 to 8 have both curves, 9 to 12 the first alone and 13 to 30 only their number.
// The rows are not added to m_nWordLine, so whatever follows has to start a new page.
void CPrnManager::WordShintouryuHuhowaTable(const arn::CSauseProp* record)
{
    if (!record)
        return;
    CWordServer& word = *GetWord();
    // The mode picks both the curve pair and the layout. In mode 1 the first curve gives Ｋｒ and
    // the second ψ; in mode 0 they change places, hence the opposite branches for the two curves
    // below.
    const int k = record->m_nSauMode;
    const CString stem(u"ＶＰ＿ＳｈｉｎｔｏｕｒｙｕＨｕｈｏｗａ＿");
    word.InsertBlock(stem + CString(k == 1 ? u"ＨＥＡＤ＿３" : u"ＨＥＡＤ＿７"));
    const CString row = stem + CString(k == 1 ? u"ＤＡＴＡ＿４" : u"ＤＡＴＡ＿８");
    auto exponent = [&](double b) { WordSauseExponent(CString(u"Ｋｒ"), b); };
    const int a = record->GetSauTokuseiSize(2 * k), b = record->GetSauTokuseiSize(2 * k + 1);
    for (int r = 0; r < 30; ++r) {
        word.SetField(CString(u"Ｎｏ"), FormatInt(r + 1, int(0x80000000), CString()));
        if (r < a) {
            const arn::CDPoint p = record->GetSauTokuseiData(2 * k, r);
            word.SetField(CString(u"Ｋｒ－θ"), WordHuhowaFixed(p.x));
            word.SetField(CString(u"θ－ψ"), WordHuhowaFixed(p.x));
            if (k == 1) {
                exponent(p.y);
            } else {
                word.SetField(CString(u"ψ"), WordHuhowaFixed(p.y));
                word.SetField(CString(u"θ"), WordHuhowaFixed(p.y));
            }
        } else {
            // Past its last point a curve's cells are set to empty text, as the other curve may
            // still go on in the same row. The names cleared must be those the filling branch
            // sets.
            word.SetField(CString(u"Ｋｒ－θ"), CString());
            word.SetField(CString(u"θ－ψ"), CString());
            if (k == 1)
                for (const char16_t* f : {u"Ｋｒ", u"ＫｒＭｕｌ", u"ＫｒＫｅｔａ"})
                    word.SetField(CString(f), CString());
            else
                for (const char16_t* f : {u"ψ", u"θ"})
                    word.SetField(CString(f), CString());
        }
        if (r < b) {
            const arn::CDPoint p = record->GetSauTokuseiData(2 * k + 1, r);
            word.SetField(CString(u"ψ－θ"), WordHuhowaFixed(p.x));
            word.SetField(CString(u"θ－Ｋｒ"), WordHuhowaFixed(p.x));
            if (k != 0) {
                word.SetField(CString(u"ψ"), WordHuhowaFixed(p.y));
                word.SetField(CString(u"θ"), WordHuhowaFixed(p.y));
            } else {
                exponent(p.y);
            }
        } else {
            word.SetField(CString(u"ψ－θ"), CString());
            word.SetField(CString(u"θ－Ｋｒ"), CString());
            if (k == 1)
                for (const char16_t* f : {u"ψ", u"θ"})
                    word.SetField(CString(f), CString());
            else
                for (const char16_t* f : {u"Ｋｒ", u"ＫｒＭｕｌ", u"ＫｒＫｅｔａ"})
                    word.SetField(CString(f), CString());
        }
        word.InsertBlock(row);
    }
}
