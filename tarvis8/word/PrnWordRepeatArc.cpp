// The Word reports of the repeated arcs: the choice among the plain, the
// C-φ back-calculation and the anchor or geotextile report of kind 10, and
// the item sequences of the entries. Each entry only orders the sections,
// their page breaks and the landscape section of the slice summary.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/word/WordServer.h"

namespace {

// Puts a manager setting back when the entry leaves, however it leaves.
template <class T> class WordRepeatArcRestore
{
public:
    WordRepeatArcRestore(T& slot, T value)
        : m_slot(slot)
        , m_saved(slot)
    {
        m_slot = value;
    }
    ~WordRepeatArcRestore() { m_slot = m_saved; }
    WordRepeatArcRestore(const WordRepeatArcRestore&) = delete;
    WordRepeatArcRestore& operator=(const WordRepeatArcRestore&) = delete;

private:
    T& m_slot;
    T m_saved;
};

} // namespace

void CPrnManager::WordRepeatArcEntry()
{
    // The entry the paper report takes: the anchor and geotextile works
    // report their own sections whether or not the arc settings were last
    // computed with the option (a designated slip's works have no circles).
    switch (RepeatArcDriver()) {
    case 2:
        WordArcAnchor();
        break;
    case 1:
        WordRepeatArcCFai();
        break;
    default:
        WordRepeatArc();
        break;
    }
}

void CPrnManager::WordRepeatArcOpen()
{
    if (m_pWord)
        m_pWord->Open(GetPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
}

void CPrnManager::WordRepeatArcItems(int group, const std::function<void(int)>& section)
{
    for (int i = 0; i < 10; ++i) {
        if (!IsPrintItem(group, i))
            continue;
        if (HasPrintItem(group, i)) {
            if (i == 7) {
                if (m_pWord)
                    m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
                m_nWordLine = 0;
            } else {
                WordSetReturn();
            }
        }
        section(i);
    }
}

void CPrnManager::WordRepeatArcSection(int i)
{
    switch (i) {
    case 0:
        WordKaniReport(0);
        break;
    case 1:
        WordKeisanJouken();
        break;
    case 2:
        WordFsPrRuBun();
        break;
    case 3:
        WordRuSiki(0);
        break;
    case 4:
        WordEnkoItiran();
        break;
    case 5:
        WordInpZahyo();
        break;
    case 6:
        WordInpKajuTiso();
        break;
    case 7:
        WordSliceSum(0);
        break;
    case 8:
        WordSliceDetail();
        break;
    case 9:
        WordSliceZahyo();
        break;
    default:
        break;
    }
}

void CPrnManager::WordRepeatArc()
{
    WordRepeatArcOpen();
    m_nWordKind = 2;
    WordRepeatArcItems(2, [this](int i) { WordRepeatArcSection(i); });
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

void CPrnManager::WordRepeatArcTansui()
{
    WordRepeatArcOpen();
    arn::CTansuiArc* tansui = m_pDoc ? m_pDoc->GetTansuiArc() : nullptr;
    if (IsPrintItem(4, 5)) {
        // The ponding summary of the ponded slope is the whole report.
        WordRepeatArcRestore<arn::CTansuiArc*> shown(m_pWordTansuiArc, tansui);
        WordRepeatArcRestore<arn::CCase*> reported(
            m_pCase, tansui ? const_cast<arn::CCase*>(&tansui->GetCase()) : m_pCase);
        WordAutoTansuiEnko();
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
        return;
    }
    m_nWordKind = 1;
    WordRepeatArcItems(2, [this, tansui](int i) {
        if (i == 4) {
            WordRepeatArcRestore<arn::CTansuiArc*> shown(m_pWordTansuiArc, tansui);
            WordEnkoItiran();
        } else {
            WordRepeatArcSection(i);
        }
    });
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}
