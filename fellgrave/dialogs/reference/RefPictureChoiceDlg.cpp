/*
 * Stacks several pictures at the same place in one modal dialog and switches between them by
 * hiding all but one. The constructor binds each radio button to Show, LayoutDialog sizes the
 * dialog from the first picture, and OnInitDialog loads the bitmaps before it shows the initial
 * choice. The derived dialogs supply their list of choices, whose order gives the indexes that
 * Show and InitialChoice use.
 */
#include "dialogs/reference/RefPictureChoiceDlg.h"

#include "dialogs/reference/RefPicture.h"
#include "dialogs/reference/RefProjectPicture.h"
#include "framework/ui/dialog/DialogTemplate.h"

#include <algorithm>

namespace {

// Pixels to dialog units with the template's font, rounded up.
int ChoiceUnitsX(const CDialogTemplate& t, int pixels)
{
    return (pixels * 4 + t.BaseUnits().cx - 1) / t.BaseUnits().cx;
}
int ChoiceUnitsY(const CDialogTemplate& t, int pixels)
{
    return (pixels * 8 + t.BaseUnits().cy - 1) / t.BaseUnits().cy;
}

} // namespace

CRefPictureChoiceDlg::CRefPictureChoiceDlg(UINT idd, const CString& caption, std::vector<Choice> choices, CWnd* parent)
    : CCommandDlg(idd, parent)
    , m_caption(caption)
    , m_choices(std::move(choices))
{
    // The handler keeps the index, not the entry, so m_choices must keep its order after
    // construction. A radioId of 0 means no button.
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].radioId != 0)
            SetCommandHandler(m_choices[i].radioId, [this, i] { Show(int(i)); });
}

CRefPictureChoiceDlg::~CRefPictureChoiceDlg() = default;

void CRefPictureChoiceDlg::LayoutDialog(CDialogTemplate& t)
{
    const CSize picture = m_choices.empty() ? CSize(200, 100) : RefPictureSize(m_choices.front().bitmap);
    const bool radios = std::any_of(m_choices.begin(), m_choices.end(), [](const Choice& c) { return c.radioId; });
    // 22 is the radio row (top 7, height 10) plus a gap of 5; the 26 added below holds a gap of 5,
    // the 14 high button and a margin of 7.
    const int top = radios ? 22 : 7;
    const int cx = std::max(ChoiceUnitsX(t, picture.cx) + 14, 120);
    const int cy = top + ChoiceUnitsY(t, picture.cy) + 26;
    t.SetCaption(m_caption);
    t.SetSize(cx, cy);
    int x = 7;
    for (const Choice& c : m_choices) {
        if (!c.radioId)
            continue;
        // Only the first button, at x 7, opens a group, so the radio buttons belong to one group.
        t.Add(
            c.radioId, ControlKind::RadioButton, CString(c.radio), (x == 7 ? WS_GROUP : 0) | WS_TABSTOP, x, 7, 100, 10);
        x += 104;
    }
    // The pictures lie at the same place.
    for (const Choice& c : m_choices)
        t.Add(c.pictureId, ControlKind::Picture, CString(), 0, 7, top, ChoiceUnitsX(t, picture.cx),
            ChoiceUnitsY(t, picture.cy));
    t.Add(IDOK, ControlKind::PushButton, CString(u"閉じる"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 57, cy - 21, 50, 14);
}

BOOL CRefPictureChoiceDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    for (const Choice& c : m_choices)
        ShowRefPicture(this, c.pictureId, c.bitmap);
    const int first = InitialChoice();
    if (first >= 0 && first < int(m_choices.size()) && m_choices[size_t(first)].radioId)
        CheckDlgButton(m_choices[size_t(first)].radioId, BST_CHECKED);
    // Called directly, since a dialog without radio buttons has nothing to check.
    Show(first);
    return TRUE;
}

void CRefPictureChoiceDlg::Show(int index)
{
    // An index outside the list hides every picture.
    m_nShown = index;
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (CWnd* item = GetDlgItem(m_choices[i].pictureId))
            item->ShowWindow(int(i) == index ? SW_SHOW : SW_HIDE);
}

CRefCommonImagePosDlg::CRefCommonImagePosDlg(CWnd* parent)
    : CRefPictureChoiceDlg(IDD, CString(u"画像の位置について"),
        {{5406, kPictureImageClick, IDC_CLICK, u"クリック指定"},
            {5407, kPictureImageDrag, IDC_DRAG, u"マウスドラッグ指定"},
            {5408, kPictureImageMove, IDC_MOVE, u"画像のサイズ変更、移動"}},
        parent)
{
}

CRefPolyUseDlg::CRefPolyUseDlg(CWnd* parent)
    : CRefPictureChoiceDlg(IDD, CString(u"領域座標の操作方法"),
        {{5406, kPicturePolyRings, IDC_RINGS, u"外周と内周"}, {5407, kPicturePolyPoints, IDC_POINTS, u"座標点の状態"},
            {5408, kPicturePolyCopy, IDC_COPY, u"コピーと貼り付け"}},
        parent)
{
}

// There are no radio buttons here: InitialChoice picks, so the legend must stay entry 0 and the
// north arrow entry 1.
CRefLegendPosDlg::CRefLegendPosDlg(CWnd* parent)
    : CRefPictureChoiceDlg(IDD, CString(u"表示位置"),
        {{IDC_PICTURE_LEGEND, kPictureLegendPos}, {IDC_PICTURE_NORTH, kPictureLegendNorth}}, parent)
{
}
