#pragma once
// An edit of one of the site's repeated-arc settings (a centre range or a
// line) made from a case's tree. The settings are the site's and every case
// that marks one searches over it, so an edit in place would change what
// other cases' circles were computed from and drop them. The edit is taken
// around the setting's dialog: a change that drops results of the case it
// was made from is asked first (No puts the setting back), and the results
// of other cases are never dropped by it: while another case holds results
// over the setting, that case keeps the setting as it was and the edited
// values become a setting of their own, used by the edited case in its
// place.
#include "framework/String.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct CSiteCase;

namespace arn {
class CArcNotLine;
class CArcSetRadius;
class CConditionList;
class CRepeatList;
} // namespace arn

class CRepeatSettingEdit
{
public:
    enum Outcome {
        kUnchanged, // nothing any result rests on changed (a new name, an OK on the same values)
        kDeclined, // the question was answered No: the setting is as it was
        kApplied, // the setting holds the edit; the edited case's results are dropped
        kSplit, // the edit went into a new setting of the edited case
    };

    // Taken before the dialog of setting `index` of list kind `kind` runs,
    // with every case of the site.
    CRepeatSettingEdit(
        arn::CRepeatList& repeat, const arn::CConditionList& cl, int kind, int index, std::vector<CSiteCase*> cases);
    ~CRepeatSettingEdit();
    CRepeatSettingEdit(const CRepeatSettingEdit&) = delete;
    CRepeatSettingEdit& operator=(const CRepeatSettingEdit&) = delete;

    // After the dialog's OK: `edited` is the case whose tree the edit came
    // from; `ask` puts the question and is true for Yes.
    Outcome Finish(CSiteCase& edited, const std::function<bool()>& ask);
    // The index of the setting the edit went into with kSplit.
    int GetSplitIndex() const { return m_splitIndex; }

private:
    std::vector<std::string> Inputs() const;
    void Restore();

    arn::CRepeatList& m_repeat;
    const arn::CConditionList& m_cl;
    int m_kind;
    int m_index;
    std::vector<CSiteCase*> m_cases;
    std::vector<std::string> m_before;
    std::unique_ptr<arn::CArcSetRadius> m_range;
    std::unique_ptr<arn::CArcNotLine> m_line;
    int m_splitIndex = -1;
};
