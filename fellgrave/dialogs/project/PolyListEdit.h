#pragma once
// CPolyListEdit: the zoning and territory dialogs' work on their copy of a
// polygon list, without the window: the selection (the list's own, which
// the map outlines), a click on the map selecting the last polygon that
// holds the point, deletion, and the polygon under the polygon editor: a
// new one is appended closed and selected, and goes again when the editor
// is cancelled.
class CGeoMapXY;
class CGeoMapXYPoly;
class CGeoMapXYPolyArray;

class CPolyListEdit
{
public:
    explicit CPolyListEdit(CGeoMapXYPolyArray& list);

    CGeoMapXYPolyArray& List() { return m_list; }
    // -1 or an index outside the list: none.
    void Select(int index);
    int Selected() const;
    CGeoMapXYPoly* SelectedPoly() const;
    // False when no polygon holds the point (the selection stays).
    bool SelectAt(const CGeoMapXY& pt);
    // The selected polygon goes; the one after it (else before) is selected.
    void Delete();

    // The polygon the editor works on: a new one, or the selected one.
    CGeoMapXYPoly* BeginNew();
    CGeoMapXYPoly* BeginEdit();
    // The editor closed; taken false drops a new polygon again.
    void EndEdit(bool taken);
    bool IsEditing() const { return m_editing; }

private:
    CGeoMapXYPolyArray& m_list;
    bool m_editing = false;
    bool m_new = false;
};
