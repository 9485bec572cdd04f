#pragma once
// CArcLineDlg: a line of the repeated-arc list that circles must pass (a
// pass line) or must not pass (a no-pass line): its name and its points,
// one "x, y" a row, and for pass lines whether a circle must pass every
// one. The centre-range dialog hands the list's lines to it.
#include "framework/ui/dialog/Dialog.h"

namespace arn {

class CArcNotLine;
class CRepeatList;

class CArcLineDlg : public CDialog
{
public:
    enum { IDD = 9035, IDC_NAME = 9311, IDC_POINTS = 9312, IDC_ALL_PASS = 9313 };

    explicit CArcLineDlg(CWnd* parent = nullptr);
    ~CArcLineDlg() override;

    // The list and the line of the kind (1 no-pass, 3 pass) edited (not
    // owned).
    void SetData(CRepeatList* list, int kind, int index);

    // The points as the dialog shows them.
    static CString PointsText(const CArcNotLine& line);
    // The name and points of the entries into the line; false with the
    // message, and the line untouched, when they cannot be used.
    static bool Apply(const CString& name, const CString& points, CArcNotLine& line, CString& message);

    // The setting dialog the list opens: 1 after OK.
    static int Show(CRepeatList& list, int kind, int index);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CArcNotLine* Line() const;

    CRepeatList* m_list = nullptr;
    int m_kind = 3;
    int m_index = -1;
};

} // namespace arn
