/*
 * Turns a dialog's design into Qt widgets, measured in dialog units or arranged in nested box
 * layouts. CDialog::Build makes one of these over a new QDialog, lets LayoutDialog fill it, calls
 * Finish, and then copies the collected controls into the dialog. Both ways of adding a control go
 * through one factory, which creates the widget from its kind and style bits and records it. Font,
 * layout stack and current radio group carry over from call to call, so the order of calls in a
 * design matters.
 */
#include "framework/ui/dialog/DialogTemplate.h"

#include "framework/ui/controls/DropDownList.h"
#include "framework/ui/grid/SpreadView.h"

#include "framework/WinUser.h"
#include "framework/ui/controls/OwnerDrawButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

CDialogTemplate::CDialogTemplate(QWidget* dialog)
    : m_dialog(dialog)
{
    // A font is set at once so that the base units exist before a design sets its own font or
    // converts a coordinate.
    SetFont(CString(u"IPAGothic"), 9);
}

CDialogTemplate::~CDialogTemplate() = default;

void CDialogTemplate::SetCaption(const CString& caption) { m_dialog->setWindowTitle(caption); }

// Call it before sizes and rectangles are given: they are converted with the units of the moment,
// and what is already placed is not converted again.
void CDialogTemplate::SetFont(const CString& face, int points)
{
    m_font = QFont(face, points);
    m_dialog->setFont(m_font);
    // Base units as the window system measures them: the average width of
    // the Latin letters, and the character height.
    const QFontMetrics fm(m_font);
    const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Half of the average, rounded: 52 letters 312 pixels wide give 312 / 26 = 12, and (12 + 1) /
    // 2 = 6. The lower bound of 1 keeps coordinates from collapsing to zero.
    m_baseX = std::max(1, (letters / 26 + 1) / 2);
    m_baseY = std::max(1, fm.height());
}

void CDialogTemplate::SetSize(int cx, int cy)
{
    const CPoint size = ToPixels(cx, cy);
    m_dialog->resize(size.x, size.y);
    m_sized = true;
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height;
// adding 2 and 4 rounds to the nearest pixel. With a base width of 6, x = 7 gives (42 + 2) / 4 =
// 11.
CPoint CDialogTemplate::ToPixels(int x, int y) const { return CPoint((x * m_baseX + 2) / 4, (y * m_baseY + 4) / 8); }

QWidget* CDialogTemplate::Add(int id, ControlKind kind, const CString& text, DWORD style, int x, int y, int cx, int cy)
{
    QWidget* w = Make(id, kind, text, style, m_dialog);
    const CPoint topLeft = ToPixels(x, y);
    // The far corner is converted instead of the size, so that controls that touch in the design
    // share an edge in pixels. With a base width of 6, x = 1 and cx = 1 span pixels 2 to 3, a
    // width of 1, while converting cx alone would give 2.
    const CPoint bottomRight = ToPixels(x + cx, y + cy);
    int height = bottomRight.y - topLeft.y;
    // A combo box's height in a design includes its dropped list.
    if (kind == ControlKind::ComboBox)
        height = std::min(height, w->sizeHint().height());
    w->setGeometry(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, height);
    // A text static laid out for several lines breaks its text into them, as
    // the window system's does, rather than cutting it at its right edge.
    if (auto* label = qobject_cast<QLabel*>(w); label && kind == ControlKind::Static && !(style & SS_CENTERIMAGE)
        && height >= 2 * label->fontMetrics().height())
        label->setWordWrap(true);
    if (kind == ControlKind::GroupBox)
        w->lower(); // the frame lies behind the controls it surrounds
    return w;
}

QWidget* CDialogTemplate::Add(int id, ControlKind kind, const CString& text, DWORD style)
{
    QBoxLayout* layout = CurrentLayout();
    QWidget* w = Make(id, kind, text, style, m_dialog);
    layout->addWidget(w);
    return w;
}

QBoxLayout* CDialogTemplate::CurrentLayout()
{
    // The root layout is made only when first needed, so a design that uses rectangles alone has
    // no layout to move its controls. If End has popped the root, it is pushed again here.
    if (m_layouts.empty()) {
        if (!m_root)
            m_root = new QVBoxLayout(m_dialog); // owned by the dialog
        m_layouts.push_back(m_root);
    }
    return m_layouts.back();
}

void CDialogTemplate::BeginRow()
{
    auto* row = new QHBoxLayout; // owned by the enclosing layout
    // The row must join the enclosing layout before it is pushed, since afterwards CurrentLayout
    // would return the row itself.
    CurrentLayout()->addLayout(row);
    m_layouts.push_back(row);
}

void CDialogTemplate::BeginColumn()
{
    auto* column = new QVBoxLayout; // owned by the enclosing layout
    CurrentLayout()->addLayout(column);
    m_layouts.push_back(column);
}

void CDialogTemplate::BeginGroup(const CString& title)
{
    auto* box = new QGroupBox(title, m_dialog); // owned by the dialog
    CurrentLayout()->addWidget(box);
    // Controls are created as children of the dialog; adding them to this layout makes the group
    // box their parent.
    auto* column = new QVBoxLayout(box); // owned by the group box
    m_layouts.push_back(column);
}

void CDialogTemplate::End()
{
    if (!m_layouts.empty())
        m_layouts.pop_back();
}

void CDialogTemplate::AddStretch() { CurrentLayout()->addStretch(); }

void CDialogTemplate::Finish()
{
    // A size given through SetSize wins over the one the layout would ask for.
    if (m_root && !m_sized)
        m_dialog->adjustSize();
}

QWidget* CDialogTemplate::Make(int id, ControlKind kind, const CString& text, DWORD style, QWidget* parent)
{
    QWidget* w = nullptr;
    // Every control below is owned by the dialog widget (its Qt parent).
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Picture: {
        auto* label = new QLabel(text, parent);
        const DWORD align = style & 0x3;
        label->setAlignment((align == SS_CENTER         ? Qt::AlignHCenter
                                    : align == SS_RIGHT ? Qt::AlignRight
                                                        : Qt::AlignLeft)
            | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
        if (style & SS_SUNKEN)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w = label;
        break;
    }
    case ControlKind::GroupBox:
        w = new QGroupBox(text, parent);
        break;
    case ControlKind::PushButton: {
        auto* button = (style & BS_TYPEMASK) == BS_OWNERDRAW ? new COwnerDrawButton(text, parent)
                                                             : new QPushButton(text, parent);
        // Enter is the dialog's business (it presses the default button).
        button->setAutoDefault(false);
        button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        w = button;
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        const DWORD type = style & BS_TYPEMASK;
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        w = box;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        // All radio buttons start with the same parent, by which Qt would make them exclude each
        // other; the button groups decide that instead.
        radio->setAutoExclusive(false);
        // A radio button with WS_GROUP starts a new group; the others join
        // the group of the radio button before them.
        if ((style & WS_GROUP) || !m_radioGroup) {
            m_radioGroup = new QButtonGroup(parent); // owned by the dialog
            m_radioGroup->setExclusive(true);
        }
        m_radioGroup->addButton(radio);
        w = radio;
        break;
    }
    case ControlKind::Edit:
        if (style & ES_MULTILINE) {
            auto* edit = new QPlainTextEdit(text, parent);
            edit->setReadOnly((style & ES_READONLY) != 0);
            w = edit;
        } else {
            auto* edit = new QLineEdit(text, parent);
            edit->setReadOnly((style & ES_READONLY) != 0);
            const DWORD align = style & 0x3;
            edit->setAlignment(align == ES_CENTER ? Qt::AlignHCenter
                    : align == ES_RIGHT           ? Qt::AlignRight
                                                  : Qt::AlignLeft);
            if (style & ES_PASSWORD)
                edit->setEchoMode(QLineEdit::Password);
            w = edit;
        }
        break;
    case ControlKind::ComboBox: {
        auto* combo = new CDropDownList(parent);
        // Of the low two style bits, only the CBS_DROPDOWN value gives a text field to type in.
        combo->setEditable((style & 0x3) == CBS_DROPDOWN);
        w = combo;
        break;
    }
    case ControlKind::ScrollBar:
        w = new QScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        break;
    case ControlKind::Tab: {
        auto* tabs = new QTabBar(parent);
        tabs->setExpanding(false);
        w = tabs;
        break;
    }
    case ControlKind::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        w = bar;
        break;
    }
    case ControlKind::Custom:
        w = new QWidget(parent);
        break;
    case ControlKind::Grid:
        w = new CSpreadView(parent);
        break;
    }
    // Another kind of control with WS_GROUP closes the radio group, so the next radio button
    // starts a new one even without the style. The closed group lives on, owned by the dialog.
    if (kind != ControlKind::RadioButton && (style & WS_GROUP))
        m_radioGroup = nullptr;
    // CDialog reads these properties back: the id to press a focused push button, the style to
    // fill in control objects and to find labels with SS_NOTIFY.
    w->setProperty("velkoId", id);
    w->setProperty("velkoStyle", qulonglong(style));
    w->setFont(m_font);
    const bool focusable = kind != ControlKind::Static && kind != ControlKind::GroupBox && kind != ControlKind::Picture
        && kind != ControlKind::Progress && kind != ControlKind::Custom;
    // Without WS_TABSTOP a control takes focus by click only, and CDialog::MoveFocus passes over
    // it; edits and push buttons are tab stops regardless.
    if (focusable)
        w->setFocusPolicy((style & WS_TABSTOP) || kind == ControlKind::Edit || kind == ControlKind::PushButton
                ? Qt::StrongFocus
                : Qt::ClickFocus);
    w->setEnabled((style & WS_DISABLED) == 0);
    // The order of this list becomes the tab order, and the first default push button in it
    // becomes the dialog's default.
    m_controls.push_back(Control {id, kind, style, w});
    return w;
}
