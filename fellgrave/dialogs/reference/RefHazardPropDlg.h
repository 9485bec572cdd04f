#pragma once
// CRefHazardPropDlg "シェープファイル読込": after a shapefile is read, the
// user picks the attribute fields whose values, joined by a separator,
// name each region polygon. "完了" names the polygons; "キャンセル" gives
// the import up.
#include "dialogs/CommandDlg.h"
#include "framework/ui/grid/Spread7.h"
#include "stage/ExpEdit.h"

#include <vector>

class CGeoMapXYPolyArray;

class CRefHazardPropDlg : public CCommandDlg
{
public:
    enum { IDD = 5146, IDC_GRID = 5189, IDC_SLASH = 5190, IDC_OTHER = 5191, IDC_SEPARATOR = 5194 };
    explicit CRefHazardPropDlg(CWnd* parent = nullptr);
    ~CRefHazardPropDlg() override;

    void SetPolyArray(CGeoMapXYPolyArray* polys) { m_pPolys = polys; }
    CSpread7& Grid() { return m_grid; }

    // The field names: those of the first polygon with the most of them.
    static std::vector<CString> FieldNames(const CGeoMapXYPolyArray& polys);
    // Per field, the first value that is not empty among the polygons.
    static std::vector<CString> Examples(const CGeoMapXYPolyArray& polys, size_t fields);
    // Every polygon's name: its values of the chosen fields it has, in field
    // order, joined by the separator.
    static void NamePolygons(CGeoMapXYPolyArray& polys, const std::vector<bool>& chosen, const CString& separator);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;

private:
    void UpdateSeparator();

    CGeoMapXYPolyArray* m_pPolys = nullptr;
    CSpread7 m_grid;
    CExpEdit m_separator;
};
