#pragma once
// Helpers of the ponded-slope dialog tests: the ponding levels of the view
// fixture's slope case, the grids inside the dialogs, and a script that
// answers each dialog by its template.
#include "ViewFixture.h"

#include "framework/ui/WidgetPeer.h"
#include "outside/arnplan/TansuiArc.h"

#include <QTableWidget>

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
