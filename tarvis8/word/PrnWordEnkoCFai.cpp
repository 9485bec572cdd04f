// The C-φ back-calculation report of the repeated arcs: its item sequence,
// and the detail of one arc, the one of least Fs with the C-φ graph or the
// one selected in the result list.
#include "report/PrnManager.h"

#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "view/ARNwinView.h"

namespace {

// Writes the detail of a repeated-arc C-φ back-calculation into the Word report. The item loop
// sends item 2 to the least-Fs circle and item 3 to the selected one, and both end in
// WordEnkoCFai. Before its detail, the least-Fs item puts its own circle into m_pCase with
// GiveRepSlideFace; afterwards it puts the selected circle back, so item 3 finds that one in the
// case.
const arn::CRepMeshPoint* EnkoCFaiMinPoint(const arn::CArcCase* arc)
{
    const arn::CRepMesh* mesh = arc ? arc->GetResultMesh() : nullptr;
    const int index = arc ? arc->GetMinFsMeshPoint() : -1;
    return mesh && index >= 0 ? mesh->GetAt(index) : nullptr;
}

} // namespace

// False means the case was not touched: a pointer was null or the point gave no draw object. The
// converted face is freed on return, so the pointer handed to the case is good for the length of
// the call.
bool CPrnManager::GiveRepSlideFace(arn::CCase* c, const arn::CRepMeshPoint* point)
{
    if (!c || !point)
        return false;
    const std::unique_ptr<arn::CSlideDrawObj> slip = point->GetDrawObj();
    if (!slip)
        return false;
    const std::unique_ptr<arn::CSpSlideFace> face = slip->TransSpSlide(-1);
    c->SetRepSlideFace(face.get());
    return true;
}

void CPrnManager::WordRepeatArcCFai()
{
    WordRepeatArcOpen();
    m_nWordKind = 2;
    WordRepeatArcItems(3, [this](int i) {
        if (i == 2)
            WordRepeatArcCFaiMin();
        else if (i == 3)
            WordEnkoCFai(false);
        else
            WordRepeatArcSection(i);
    });
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

void CPrnManager::WordRepeatArcCFaiMin()
{
    const arn::CArcCase* arc = m_pView ? m_pView->GetArcCase() : nullptr;
    // Without a least-Fs circle the whole section is skipped, rather than printed against
    // whichever face the case holds.
    if (GiveRepSlideFace(m_pCase, EnkoCFaiMinPoint(arc)))
        WordEnkoCFai(true);
    // The case shows the selected circle again; without one it keeps the
    // face it has.
    GiveRepSlideFace(m_pCase, arc ? arc->GetSelMeshPoint() : nullptr);
}

// With atMinimum the figure and the adopted strengths come first and need no circle; the circle's
// values and formulas after them need both a circle and a case.
void CPrnManager::WordEnkoCFai(bool atMinimum)
{
    const arn::CArcCase* arc = m_pView ? m_pView->GetArcCase() : nullptr;
    const arn::CRepMeshPoint* point = nullptr;
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    auto insert = [this](const CString& block) {
        if (m_pWord)
            m_pWord->InsertBlock(block);
    };
    if (atMinimum) {
        WordCaseMemo(CString(u"C、φ逆計算"), false);
        insert(CString(u"ＶＰ＿ＣＦａｉＣａｓｅ＿８"));
        ++m_nWordLine;
        WordInsertPicture(CString("ARC_C_PHI"), CRect(0, 0, 650, 550));
        insert(CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ２＿１０"));
        m_nWordLine += 10;
        WordGyokan(1);
        // Without an arc case the blank value -9e32 goes through the same formatting as a real
        // one.
        field(u"ｔａｎφ", FormatNum(arc ? arc->m_adoptTanPhi : -9e32, 11, true, CString()));
        field(u"φ", FormatNum(arc ? arc->m_adoptPhi : -9e32, 10, true, CString()));
        field(u"Ｃ", FormatNum(arc ? arc->m_adoptC : -9e32, 3, true, CString()));
        insert(CString(u"ＶＰ＿ＣＦａｉＲｅｌａｙ＿３"));
        WordSetReturn();
        point = EnkoCFaiMinPoint(arc);
    } else {
        point = arc ? arc->GetSelMeshPoint() : nullptr;
    }
    // Without its circle the selected form has nothing to show.
    if (!point || !m_pCase)
        return;
    field(u"Ｘ", FormatNum(point->xc, 33, true, CString()));
    field(u"Ｙ", FormatNum(point->yc, 33, true, CString()));
    field(u"Ｒ", FormatNum(point->r, 33, true, CString()));
    insert(CString(u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿１４"));
    const int k = m_nCalcMethod;
    CPrnStable report;
    WordBindStable(report);
    // The report has to be bound before HasFillCondition is asked. Method 7 without fill
    // conditions skips this table but still gets the slide sums below.
    if (k == 1 || (k == 7 && report.HasFillCondition())) {
        WordFillJouken();
        WordGyokan(2);
    }
    if (k == 0 || k == 1 || k == 2 || k == 7 || k == 8 || k == 9)
        WordSlideSum();
    // The seismic form needs all three conditions: quake state 2 with IsCalcBishopJanbu() true
    // still gives block ２ and formula state 0.
    const bool seismic = m_pCase->GetQuake() == 2 && !m_pCase->IsTansuiKeisanModeNow() && !m_pCase->IsCalcBishopJanbu();
    WordGyokan(1);
    insert(CString(seismic ? u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿８" : u"ＶＰ＿ＦｓＰｒＲｕＢｕｎ＿２"));
    WordFsPrSiki(seismic ? 1 : 0, 1);
}
