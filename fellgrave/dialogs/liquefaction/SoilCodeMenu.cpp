/*
 * Offers a popup of three codes for the selected columns and, separately, keeps a picture control
 * pinned to a header cell of the grid. ChooseSoilCode lets SoilCodeMenuFits pick the menu and
 * returns the choice without touching the grid, so the caller has to store it. PlaceSoilCodeMarker
 * places the picture once and hooks the same placement to the scroll bars, the header sizes and
 * the grid's own geometry. Two properties on the picture remember that the hooks exist and that
 * scrolling hid it.
 */
#include "dialogs/liquefaction/SoilCodeMenu.h"

#include "framework/String.h"
#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"
#include "framework/ui/controls/Menu.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <functional>
#include <memory>

namespace {

// The index in each array is the code itself. The ids are not consecutive, so a code has to be
// looked up here and cannot be had by subtraction.
const UINT kAgeIds[3] = {ID_SOIL_AGE_0, ID_SOIL_AGE_1, ID_SOIL_AGE_2};
const UINT kSoilIds[3] = {ID_SOIL_TYPE_0, ID_SOIL_TYPE_1, ID_SOIL_TYPE_2};

constexpr const char* kFollowsHeader = "velkoFollowsHeader";
constexpr const char* kHiddenByScroll = "velkoHiddenByScroll";

// Calls a function after the watched widget has moved or changed its size;
// it lives as long as its owner.
class CallOnGeometry : public QObject
{
public:
    // The owner is the QObject parent and deletes this object; Qt then drops the event filter by
    // itself.
    CallOnGeometry(QWidget* watched, QObject* owner, std::function<void()> call)
        : QObject(owner)
        , m_call(std::move(call))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            m_call();
        // False lets the widget still handle its own move or resize.
        return false;
    }

private:
    std::function<void()> m_call;
};

} // namespace

// With soilCol 5, the selections 5..5, 6..6 and 5..6 fit, but 5..7 does not. The soil pair is
// tried first; age is left as it was when nothing fits.
bool SoilCodeMenuFits(long col1, long col2, long ageCol, long soilCol, bool& age)
{
    if (col1 >= soilCol && col2 <= soilCol + 1) {
        age = false;
        return true;
    }
    if (col1 >= ageCol && col2 <= ageCol + 1) {
        age = true;
        return true;
    }
    return false;
}

std::optional<SoilCodeChoice> ChooseSoilCode(CWnd* owner, int x, int y, long col1, long col2, long ageCol, long soilCol)
{
    bool age = false;
    if (!SoilCodeMenuFits(col1, col2, ageCol, soilCol, age))
        return std::nullopt;
    CMenu menu;
    menu.CreatePopupMenu();
    const UINT* ids = age ? kAgeIds : kSoilIds;
    if (age) {
        CMenu* popup = menu.AppendPopup(CString(u"堆積時代"));
        popup->AppendMenu(MF_STRING, ids[0], CString(u"0 : 沖積世"));
        popup->AppendMenu(MF_STRING, ids[1], CString(u"1 : 洪積世"));
        popup->AppendMenu(MF_STRING, ids[2], CString(u"2 : 岩盤"));
    } else {
        CMenu* popup = menu.AppendPopup(CString(u"土質定義"));
        popup->AppendMenu(MF_STRING, ids[0], CString(u"0 : 粘性土"));
        popup->AppendMenu(MF_STRING, ids[1], CString(u"1 : 砂質土"));
        popup->AppendMenu(MF_STRING, ids[2], CString(u"2 : 礫質土"));
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command. A dismissed
    // menu gives 0, which matches no id, and the result is empty.
    const UINT id = menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, owner);
    for (int code = 0; code < 3; ++code)
        if (id == ids[code])
            return SoilCodeChoice {age, code};
    return std::nullopt;
}

void PlaceSoilCodeMarker(CWnd* dialog, int markerId, CSpread7* grid, long codeCol)
{
    CWnd* marker = dialog ? dialog->GetDlgItem(markerId) : nullptr;
    auto* view = dynamic_cast<CSpreadView*>(grid ? CWidgetPeer::WidgetOf(grid) : nullptr);
    QWidget* picture = marker ? CWidgetPeer::WidgetOf(marker) : nullptr;
    if (!view || !picture || !picture->parentWidget())
        return;
    // The size is read once and captured by value, so every later placement keeps it.
    CRect r;
    marker->GetWindowRect(&r);
    const QSize size(r.Width(), r.Height());
    // The placement below holds a bare marker pointer and may run long after this call; the token
    // tells it when the marker is gone.
    const std::weak_ptr<const int> life = marker->LifeToken();
    // The header is a row of the table: the marker goes where its cell is
    // now, and out of sight while the cell is scrolled out of the grid.
    const auto place = [=]() {
        QWidget* host = picture->parentWidget();
        const int nameColumn = view->ColumnAt(codeCol + 1);
        const int headerRow = view->RowAt(SS_HEADER);
        if (life.expired() || !host || nameColumn < 0 || headerRow < 0)
            return;
        // Right edge of the name column less the marker and a 2 pixel margin: a column at 120, 80
        // wide, with a 16 wide marker gives 182.
        const QPoint corner(view->columnViewportPosition(nameColumn) + view->columnWidth(nameColumn) - size.width() - 2,
            view->rowViewportPosition(headerRow) + 2);
        // The whole marker must lie in the viewport, so it is hidden as soon as its cell is partly
        // scrolled away and cuts it.
        const bool inside = view->viewport()->rect().contains(QRect(corner, size));
        // The marker is a child of host, not of the grid, so the point is converted to the host's
        // coordinates.
        const QPoint at = view->viewport()->mapTo(host, corner);
        marker->MoveWindow(at.x(), at.y(), size.width(), size.height());
        picture->raise();
        // Only a marker hidden here is shown again: one its dialog hid stays.
        if (!inside && !picture->isHidden()) {
            // isHidden is true only for an explicit hide, so a dialog not yet on screen does not
            // disturb this test.
            picture->setProperty(kHiddenByScroll, true);
            picture->hide();
        } else if (inside && picture->property(kHiddenByScroll).toBool()) {
            picture->setProperty(kHiddenByScroll, false);
            picture->show();
        }
    };
    place();
    // A repeated call only places the marker again; without this check each call would add another
    // set of connections. The existing ones keep the grid, column and size of the first call.
    if (picture->property(kFollowsHeader).toBool())
        return;
    picture->setProperty(kFollowsHeader, true);
    // With picture as the context object, Qt ends these connections when the picture is destroyed.
    QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, picture, place);
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, picture, place);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, picture, place);
    QObject::connect(view->verticalHeader(), &QHeaderView::sectionResized, picture, place);
    // The grid itself moves and grows with the dialog.
    new CallOnGeometry(view, picture, place);
}
