#pragma once
// CMoridokouKentouDlg: the embankment-works check list of the site, edited
// in place: each item with the choice made for it, page by page.
#include "framework/ui/dialog/Dialog.h"

#include <QPointer>

class QTableWidget;

namespace arn {
class CMoridokouCheckDataSet;
} // namespace arn

class CMoridokouKentouDlg : public CDialog
{
public:
    enum { IDD = 339, IDC_ITEMS = 1000 };

    CMoridokouKentouDlg();
    ~CMoridokouKentouDlg() override;

    void SetData(arn::CMoridokouCheckDataSet* data) { m_pData = data; }
    // Item i takes choice k (0-2); out of range changes nothing.
    void Choose(int item, int choice);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;

private:
    arn::CMoridokouCheckDataSet* m_pData = nullptr;
    QPointer<QTableWidget> m_grid;
};
