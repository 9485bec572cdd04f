/*
 * Works out whether a command is enabled and whether it is ticked, from a Context the caller fills
 * in. A table built once maps command ids to rules, and Evaluate looks up the rule and computes
 * the state from the Context alone, keeping nothing between calls. Commands that behave alike
 * share one rule; a new rule needs both a table entry and a case in the switch.
 */
#include "frame/UpdateRules.h"

#include <map>

namespace updaterules {

namespace {

enum class Rule {
    WithCase,
    WithCaseNotSimple,
    NotInputNotSimple,
    ShapeEdit,
    ShapeEditNotSimple,
    CalcNotSimple,
    OptionCalcRecognised,
    Liquefaction,
    EnabledNotSimple,
    Gradient,
    WorkspaceCheck,
    InputCheck,
    MouseInput,
    StratumName,
};

bool EnableWithCase(const Context& c) { return !c.countermeasure && c.hasView; }

bool EnableShapeEdit(const Context& c) { return c.hasView && !c.countermeasure && c.isInput; }

bool EnableCalcCommand(const Context& c, bool option)
{
    if (!c.hasView || c.countermeasure)
        return false;
    // An ordinary calculation needs the view to match the case: an input view with a repeated
    // case, or a view that is not input with a case that is not repeated. An optional one only
    // needs a view that is not input.
    return option ? !c.isInput : c.isInput == c.repeat;
}

const std::map<UINT, Rule>& Table()
{
    static const std::map<UINT, Rule> table = [] {
        std::map<UINT, Rule> t;
        auto set = [&t](std::initializer_list<UINT> ids, Rule r) {
            for (UINT id : ids)
                t[id] = r;
        };
        set({57600, 32932, 32982}, Rule::WithCaseNotSimple);
        set({33084}, Rule::NotInputNotSimple);
        set({32965, 32898, 32865, 32897}, Rule::WithCase);
        set({32859, 32860, 32864, 32862, 32863, 32925}, Rule::ShapeEditNotSimple);
        set({32930, 32931, 33008, 33009, 33010, 33021, 32852}, Rule::ShapeEdit);
        set({32934, 32935, 32936, 32937, 32938, 32962, 33055, 33042, 33043, 33044, 33047, 32972, 32973},
            Rule::CalcNotSimple);
        set({33080, 33066, 33067, 33069}, Rule::OptionCalcRecognised);
        set({33093}, Rule::Liquefaction);
        set({33045, 33023, 32985, 32994, 32995, 32870, 33051, 32872}, Rule::EnabledNotSimple);
        set({32858}, Rule::Gradient);
        set({32787}, Rule::WorkspaceCheck);
        set({32782}, Rule::InputCheck);
        set({32905}, Rule::MouseInput);
        set({33003}, Rule::StratumName);
        return t;
    }();
    return table;
}

} // namespace

// For an id outside the table the result is false and out is left as it was, so the caller must
// not read it then.
bool Evaluate(UINT id, const Context& c, State& out)
{
    auto it = Table().find(id);
    if (it == Table().end())
        return false;
    // Several rules set only one of the two fields, so the reset keeps an earlier command's state
    // from showing through.
    out = State();
    switch (it->second) {
    case Rule::WithCase:
        out.enabled = EnableWithCase(c);
        break;
    case Rule::WithCaseNotSimple:
        out.enabled = EnableWithCase(c) && !c.simple;
        break;
    case Rule::NotInputNotSimple:
        out.enabled = c.hasView && !c.isInput && !c.simple;
        break;
    case Rule::ShapeEdit:
        out.enabled = EnableShapeEdit(c);
        break;
    case Rule::ShapeEditNotSimple:
        out.enabled = EnableShapeEdit(c) && !c.simple;
        break;
    case Rule::CalcNotSimple:
        out.enabled = EnableCalcCommand(c, false) && !c.simple;
        break;
    case Rule::OptionCalcRecognised:
        out.enabled = c.strataRecognised && EnableCalcCommand(c, true) && !c.simple;
        break;
    case Rule::Liquefaction:
        // These conditions come to the same as those of OptionCalcRecognised.
        out.enabled = c.strataRecognised && c.hasView && !c.isInput && !c.simple && !c.countermeasure;
        break;
    case Rule::EnabledNotSimple:
        out.enabled = !c.simple;
        break;
    case Rule::Gradient:
        out.enabled = c.hasView && c.isInput && c.editableType == 0;
        break;
    case Rule::WorkspaceCheck:
        out.check = c.workspaceVisible ? 1 : 0;
        break;
    case Rule::InputCheck:
        out.check = c.inputVisible ? 1 : 0;
        break;
    case Rule::MouseInput:
        out.enabled = c.hasView && (c.isInput || c.repeatInput);
        // The tick depends on enabled, so a mouse input mode left on does not show on a disabled
        // button.
        out.check = (out.enabled && c.mouseInput) ? 1 : 0;
        break;
    case Rule::StratumName:
        out.check = c.showStratumName ? 1 : 0;
        break;
    }
    return true;
}

} // namespace updaterules
