#pragma once
// Helpers of the ponded-slope dialog tests: the ponding levels of the view
// fixture's slope case, the grids inside the dialogs, and a script that
// answers each dialog by its template.
#include "ViewFixture.h"

#include "framework/ui/WidgetPeer.h"
#include "outside/arnplan/TansuiArc.h"

#include <QTableWidget>

#include <cmath>
#include <functional>
#include <map>

// The ponded slope of the document's case with three levels up and down
// (6, 9 and 12 m) over the fixture's centre range.
inline arn::CTansuiArc* PondedThreeLevels(CARNwinDoc* doc)
{
    arn::CTansuiArc* ponded = doc->GetTansuiArc();
    arn::CTansuiData& data = ponded->GetTansuiData();
    data.m_rows[0].WL = 12;
    data.m_rows[0].downP = 3;
    data.m_rows[4].WL = 6;
    data.m_rows[4].upP = 3;
    return ponded;
}

// The same computed on the case over the centre range.
inline arn::CTansuiArc* PondedThreeLevelsComputed(
    CARNwinDoc* doc, arn::CCase& c, arn::CConditionList& cl, arn::CArcSetRadius& set)
{
    arn::CTansuiArc* ponded = PondedThreeLevels(doc);
    ponded->KeisanJouken(&set, c);
    ponded->Keisan(cl, c, set, doc->GetArcCase());
    return ponded;
}

// The index of the step at a level in a phase's steps; -1 when none.
inline int PondedStepAt(const arn::CTansuiArray& steps, double wl)
{
    for (int i = 0; i < steps.GetSize(); ++i)
        if (steps.GetAt(i) && std::abs(steps.GetAt(i)->m_WL - wl) < 1e-9)
            return i;
    return -1;
}

// The spreadsheet grid inside a dialog's control.
inline QTableWidget* PondedGridOf(CDialog& d, int id)
{
    QWidget* frame = CWidgetPeer::WidgetOf(d.GetDlgItem(id));
    return frame ? frame->findChild<QTableWidget*>() : nullptr;
}

// What each dialog does when it opens, by template; another dialog is
// answered with OK, and one left open is cancelled.
using PondedHandlers = std::map<UINT, std::function<void(CDialog&)>>;
inline std::function<void(CDialog&)> PondedScript(PondedHandlers& on)
{
    return [&on](CDialog& d) {
        const auto it = on.find(d.GetTemplateId());
        if (it != on.end())
            it->second(d);
        else
            d.SendMessage(WM_COMMAND, IDOK, 0);
        if (d.GetModalResult() < 0)
            d.EndDialog(IDCANCEL);
    };
}
