#pragma once
// CInputTisoPropListDlg: the site's stratum properties in a table (name,
// colour, γt, γsat, C, φ), edited on a copy that the caller writes back
// into the condition list after OK; it also leaves, one per stratum polygon of the terrain,
// the index of the property the polygon takes.
#include "framework/ui/dialog/Dialog.h"
#include "outside/arninput/StratumProp.h"

#include <QPointer>

#include <vector>

class QTableWidget;

namespace arn {
class CConditionList;
class CSpTopograph;
} // namespace arn

class CInputTisoPropListDlg : public CDialog
{
public:
    enum { IDD = 546, IDC_TABLE = 1000 };

    CInputTisoPropListDlg();
    ~CInputTisoPropListDlg() override;

    // The properties of the site and the polygons of the terrain (none:
    // no polygons) the dialog works on.
    void CopyStratumProps(arn::CConditionList& cl, const arn::CSpTopograph* terrain = nullptr);
    std::vector<arn::CStratumProp>& Props() { return m_props; }
    // After OK: writes the edited properties back into the condition list.
    void ApplyProps() const;
    // After OK: the property index of each polygon.
    const std::vector<UINT>& GetPropIndexes() const { return m_indexes; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void ReadTable();

    arn::CConditionList* m_pCl = nullptr;
    std::vector<arn::CStratumProp> m_props;
    std::vector<UINT> m_indexes;
    QPointer<QTableWidget> m_table;
};
