#pragma once
// CHazardPolyListDlg: what the zoning and territory dialogs share: a list of
// polygons on a copy the map draws, shown in a combo box with their count;
// the polygon editor opened on a new or the selected polygon, the page held
// still meanwhile; plan-map clicks going to the editor while it is open,
// else the left click selecting the polygon under it; and the map given the
// project's own objects again as the dialog ends.
#include "dialogs/CommandDlg.h"

#include <memory>

class CCmdHazardPolyDlg;
class CDrawInfo;
class CGeoMapXYPolyArray;
class CPolyListEdit;

class CHazardPolyListDlg : public CCommandDlg
{
public:
    // The controls of the page the list works with.
    struct Ids
    {
        int list; // combo box of the polygons
        int count; // note of their count
        int add; // the editor on a new polygon
        int edit; // the editor on the selected one
        int remove; // the selected one goes
    };
    // The count's text ("%d 個の領域") and the editor's caption.
    CHazardPolyListDlg(UINT idd, CWnd* parent, UINT closeMessage, const Ids& ids, const CString& countFormat,
        const CString& editorCaption);
    ~CHazardPolyListDlg() override;

    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void RButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    // The polygon editor ended with the result (1 taken, else put back).
    void ClosePolyDlg(UINT result);

    CPolyListEdit& Edit() { return *m_edit; }
    CCmdHazardPolyDlg* GetPolyDlg() const { return m_polyDlg.get(); }

protected:
    // The list the dialog edits (its copy), from its constructor.
    void SetList(CGeoMapXYPolyArray& list);
    // The combo box, the count and the selected polygon's fields again.
    void FillList();
    // The selected polygon's line of the combo box again.
    void RefreshItem();
    void Redraw();
    // Gives the map the project's own hazard objects again.
    void GiveBack();

    // The line of a polygon in the combo box.
    virtual CString ItemText(int index) const;
    // The selected polygon's fields; the page's controls are all enabled
    // unless the editor is open.
    virtual void ShowSelected() = 0;
    virtual void PolyDlgShown(bool shown) { }
    // OK, with the editor closed: the copy into the project.
    virtual void WriteBack() = 0;
    // OK and Cancel wait for the editor; both give the map its own objects
    // again before the close message.
    void OnOK() override;
    void OnCancel() override;

    std::unique_ptr<CPolyListEdit> m_edit;
    std::unique_ptr<CCmdHazardPolyDlg> m_polyDlg;
    bool m_filling = false;

private:
    void OnListChanged();
    void OpenPolyDlg(bool isNew);

    Ids m_ids;
    CString m_countFormat;
    CString m_editorCaption;
};
