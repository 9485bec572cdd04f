/*
 * Decides what becomes of an edit to a shared search setting by comparing the inputs of each
 * case's results before and after it. The constructor must run before the setting is changed: it
 * copies the setting and records those inputs. Finish compares them again and then leaves the edit
 * in place, puts the copy back, or moves the edit into a new setting.
 */
#include "doc/RepeatSettingEdit.h"

#include "doc/ResultInputs.h"
#include "doc/Site.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcNotLine.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"

#include <algorithm>

namespace {

// Both line kinds hold CArcNotLine objects, so they share the cast and the saved copy.
bool IsLineKind(int kind) { return kind == arn::CRepeatList::kPassLine || kind == arn::CRepeatList::kNotLine; }

} // namespace

CRepeatSettingEdit::CRepeatSettingEdit(
    arn::CRepeatList& repeat, const arn::CConditionList& cl, int kind, int index, std::vector<CSiteCase*> cases)
    : m_repeat(repeat)
    , m_cl(cl)
    , m_kind(kind)
    , m_index(index)
    , m_cases(std::move(cases))
{
    // Filtered before the first Inputs call, so that m_before and the later list match m_cases
    // index by index.
    std::erase_if(m_cases, [](const CSiteCase* sc) { return !sc || !sc->pCase || sc->IsInputScreen(); });
    arn::CArcSet* set = m_repeat.GetSettingObjectPtr(kind, index);
    if (kind == arn::CRepeatList::kCentreRange && set)
        m_range = std::make_unique<arn::CArcSetRadius>(*static_cast<arn::CArcSetRadius*>(set));
    else if (IsLineKind(kind) && set)
        m_line = std::make_unique<arn::CArcNotLine>(*static_cast<arn::CArcNotLine*>(set));
    m_before = Inputs();
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
CRepeatSettingEdit::~CRepeatSettingEdit() = default;

std::vector<std::string> CRepeatSettingEdit::Inputs() const
{
    std::vector<std::string> inputs;
    for (const CSiteCase* sc : m_cases)
        inputs.push_back(ArcResultInputs(*sc, m_cl, m_repeat));
    return inputs;
}

void CRepeatSettingEdit::Restore()
{
    arn::CArcSet* set = m_repeat.GetSettingObjectPtr(m_kind, m_index);
    // Assigns into the existing object, so pointers to the setting stay valid.
    if (m_range && set)
        *static_cast<arn::CArcSetRadius*>(set) = *m_range;
    else if (m_line && set)
        *static_cast<arn::CArcNotLine*>(set) = *m_line;
}

CRepeatSettingEdit::Outcome CRepeatSettingEdit::Finish(CSiteCase& edited, const std::function<bool()>& ask)
{
    arn::CArcSet* set = m_repeat.GetSettingObjectPtr(m_kind, m_index);
    if (!set || (!m_range && !m_line))
        return kUnchanged;
    const std::vector<std::string> after = Inputs();
    bool editedChanged = false;
    bool othersHold = false;
    for (size_t i = 0; i < m_cases.size(); ++i) {
        if (after[i] == m_before[i])
            continue;
        // Another case matters only if its inputs changed and it holds results; one without
        // results simply takes the edited values.
        if (m_cases[i] == &edited)
            editedChanged = true;
        else if (HasArcResults(*m_cases[i]))
            othersHold = true;
    }
    if (!editedChanged && !othersHold)
        return kUnchanged;
    const bool editedHolds = editedChanged && HasArcResults(edited);
    // The question comes only when the edited case has results to lose, and a missing callback
    // counts as No. Declining returns before a new setting is added.
    if (editedHolds && !(ask && ask())) {
        Restore();
        return kDeclined;
    }
    Outcome outcome = kApplied;
    if (othersHold) {
        // The edited values as a setting of their own; the one the other
        // cases computed over goes back to what it was.
        CString name = set->GetName();
        const CString& oldName = m_range ? m_range->GetName() : m_line->GetName();
        // An unchanged name gets the case name added, so "A" edited from "Case1" becomes "A
        // (Case1)"; a name changed in the edit is kept.
        if (name == oldName && edited.pCase)
            name += CString(u" (") + edited.pCase->GetCaseName() + CString(u")");
        if (m_range)
            *m_repeat.Sets().AddNew() = *static_cast<arn::CArcSetRadius*>(set);
        else
            *(m_kind == arn::CRepeatList::kPassLine ? m_repeat.PassLines() : m_repeat.NotLines()).AddNew()
                = *static_cast<arn::CArcNotLine*>(set);
        m_splitIndex = int(m_repeat.GetRepeatArray(m_kind).size()) - 1;
        m_repeat.GetSettingObjectPtr(m_kind, m_splitIndex)->SetName(name);
        // A case without a centre range of its own searches the list's
        // current one.
        arn::CArcCase* arc = edited.pArcCase.get();
        const bool uses = arc
            && (m_range ? m_repeat.GetActiveArcset(arc) == static_cast<arn::CArcSetRadius*>(set)
                        : arc->IsActive(m_kind, m_index));
        // The edited values must be copied to the new setting before this, as it overwrites them
        // with the old ones.
        Restore();
        if (uses) {
            arc->SetActive(m_kind, m_index, false);
            arc->SetActive(m_kind, m_splitIndex, true);
        }
        outcome = kSplit;
    }
    // After a split too, since the edited case's results came from the old values.
    if (editedHolds)
        ClearArcResults(edited);
    return outcome;
}
