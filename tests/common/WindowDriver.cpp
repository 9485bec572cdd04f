/*
 * Drives a window's widgets from a test the way a user would and looks for texts that do not fit.
 * Methods of WindowDriver turn a control id into a widget through Control, then click it, set its
 * value or send it events synchronously, so the effects are there when the call returns. Key input
 * depends on the application's focus widget, which is why the window is activated before keys are
 * sent. A missing control or wrong type is recorded as a test failure and ends that method alone,
 * not the calling test. The free functions measure label and button texts against their widgets,
 * replace a dialog font for a while, and find menu entries.
 */
#include "common/WindowDriver.h"

#include "framework/Wnd.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/grid/SpreadView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTextDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

namespace testsupport {

namespace {

// Qt reports a focus widget only within an active window, so a focus set while the window is
// inactive would not show in QApplication::focusWidget. The window is shown first because a hidden
// one cannot hold the focus.
void Activate(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// Activates the control's window and gives the control the focus, unless
// the focus is already inside it (in a grid's cell editor, say), where it
// stays.
void FocusInside(QWidget* control)
{
    Activate(control);
    QWidget* focus = QApplication::focusWidget();
    if (focus != control && !(focus && control->isAncestorOf(focus)))
        control->setFocus(Qt::OtherFocusReason);
}

void SendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

} // namespace

WindowDriver::WindowDriver(CWnd& window)
    : m_window(window)
{
}

// The widget is looked up at each call rather than kept, and callers test it for null.
QWidget* WindowDriver::Window() const { return CWidgetPeer::WidgetOf(&m_window); }

QWidget* WindowDriver::Control(int id) const
{
    QWidget* window = Window();
    if (!window) {
        ADD_FAILURE() << "the window has no widget";
        return nullptr;
    }
    // The search goes through nested children too, and the first match wins. The isValid test
    // matters for id 0: a widget without the property would read as 0 and match.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property("velkoId").isValid() && w->property("velkoId").toInt() == id)
            return w;
    ADD_FAILURE() << "no control " << id;
    return nullptr;
}

void WindowDriver::Click(int id)
{
    QWidget* control = Control(id);
    ASSERT_NE(control, nullptr);
    // click() runs the button's own signals and does nothing on a disabled button.
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        b->click();
        return;
    }
    // Any other control (a picture that notifies clicks) is pressed and
    // released with the left button in its middle.
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    // The buttons argument is the state after the event: the left button is down after the press,
    // and none is after the release.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// An id of 0 means the window itself. Unlike FocusInside, this takes the focus to the control even
// from an editor inside it.
void WindowDriver::Focus(int id)
{
    QWidget* w = id ? Control(id) : Window();
    ASSERT_NE(w, nullptr);
    Activate(w);
    w->setFocus(Qt::OtherFocusReason);
}

void WindowDriver::Type(int id, const QString& text)
{
    if (!id) {
        Focus(id);
    } else {
        QWidget* control = Control(id);
        ASSERT_NE(control, nullptr);
        FocusInside(control);
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Each key goes where the focus is when it is pressed: the first key
    // typed into a grid cell opens the cell's editor, which takes the rest.
    for (QChar c : text) {
        // Printable ASCII keys have their character's code, as a keyboard
        // gives them ("-" is Key_Minus, "." Key_Period).
        const Qt::Key key = c.unicode() > 32 && c.unicode() < 127 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        // The text carries the exact character, while the key is that of the capital: "a" and "A"
        // both go as Key_A without Shift. A space or a Japanese character goes as Key_unknown, so
        // the receiver has the text alone to go by.
        SendKey(w, key, Qt::NoModifier, QString(c));
    }
}

void WindowDriver::Tick(int id, bool on)
{
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    ASSERT_NE(b, nullptr) << "control " << id << " is no button";
    // Clicking only on a difference makes a repeated Tick harmless, and a real change still runs
    // the button's click handlers, which setChecked would not.
    if (b->isChecked() != on)
        b->click();
}

void WindowDriver::Key(int id, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* w = id ? Control(id) : Window();
    ASSERT_NE(w, nullptr);
    if (id) {
        FocusInside(w);
    } else {
        Activate(w);
        w->setFocus(Qt::OtherFocusReason);
    }
    // Only these keys carry a text. A letter key sent this way has an empty one and inserts
    // nothing into a line edit; Type is for that.
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(27));
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    // The focus may be in an editor inside the control, which then gets the key as it would from a
    // keyboard. The control itself is the fallback when nothing has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    SendKey(target, key, modifiers, text);
}

void WindowDriver::Choose(int id, int index)
{
    if (auto* tabs = qobject_cast<QTabBar*>(Control(id))) {
        tabs->setCurrentIndex(index);
        return;
    }
    auto* c = qobject_cast<QComboBox*>(Control(id));
    ASSERT_NE(c, nullptr) << "control " << id << " is no combo box or tab bar";
    c->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so it
    // is emitted here, also when the index was already current.
    emit c->activated(index);
}

void WindowDriver::ClickCell(int id, long col, long row)
{
    auto* view = dynamic_cast<CSpreadView*>(Control(id));
    ASSERT_NE(view, nullptr) << "control " << id << " is no grid";
    Activate(view);
    // The caller's column and row are grid positions; the view translates them to those of its
    // model.
    const QModelIndex index = view->model()->index(view->RowAt(row), view->ColumnAt(col));
    ASSERT_TRUE(index.isValid()) << "no cell " << col << "," << row;
    // Scrolling comes before visualRect is read, since the rectangle depends on the scroll
    // position and the click has to land in the visible part.
    view->scrollTo(index);
    // Item views take mouse events on their viewport, and visualRect is in its coordinates.
    QWidget* port = view->viewport();
    QPointF centre = QRectF(view->visualRect(index)).center();
    if (index.flags() & Qt::ItemIsUserCheckable) {
        // A check cell's box is where the user clicks to tick it.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        option.displayAlignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        centre = QRectF(view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view)).center();
    }
    const QPointF global = port->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &release);
    // If the click opened an editor inside the view, the focus stays there; otherwise the view
    // takes it, ready for Key or Type.
    if (!view->hasFocus() && !view->isAncestorOf(QApplication::focusWidget()))
        view->setFocus(Qt::MouseFocusReason);
}

void WindowDriver::Resize(int width, int height)
{
    QWidget* w = Window();
    ASSERT_NE(w, nullptr);
    w->resize(width, height);
}

namespace {

bool HasMarkup(const QString& text)
{
    return text.contains(QStringLiteral("{_")) || text.contains(QStringLiteral("{^"));
}

// The width a label's text is drawn in: index and unit labels draw their
// "{_...}" and "{^...}" parts themselves at 9/10 of the font's size.
int LabelTextWidth(const QLabel* label)
{
    const QString text = label->text();
    const QFontMetrics fm = label->fontMetrics();
    if (HasMarkup(text)) {
        static const QRegularExpression part(QStringLiteral("\\{[_^]([^}]*)\\}"));
        // Text between the parts counts in full and the parts at 0.9. For "F{_c}x" with advances
        // of 10, 8 and 10 the sum is 10 + 7.2 + 10 = 27.2, rounded up once to 28 before the
        // margins.
        double width = 0;
        qsizetype at = 0;
        for (QRegularExpressionMatchIterator it = part.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            width += fm.horizontalAdvance(text.mid(at, m.capturedStart() - at));
            width += 0.9 * fm.horizontalAdvance(m.captured(1));
            at = m.capturedEnd();
        }
        width += fm.horizontalAdvance(text.mid(at));
        return int(std::ceil(width)) + 2 * label->margin();
    }
    // Font metrics would count the tags of rich text as letters, so its width comes from the size
    // hint.
    const bool rich
        = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? label->minimumSizeHint().width() : fm.horizontalAdvance(text) + 2 * label->margin();
}

// Where a one-line label's text reaches: its text's width from the side it
// is aligned to, within the label.
QRect TextExtent(const QLabel* label)
{
    const QRect g = label->geometry();
    // Capped at the label's width: text too long for its own label is found by the second pass of
    // ClippedTexts.
    const int w = std::min(LabelTextWidth(label), g.width());
    const Qt::Alignment a = label->alignment();
    // QRect::right() is the last pixel inside, hence the + 1. For a label at 10, 100 wide, with 30
    // of text, the left edge is 80 when right-aligned, 45 when centred and 10 otherwise.
    const int left = a & Qt::AlignRight ? g.right() + 1 - w
        : a & Qt::AlignHCenter          ? g.left() + (g.width() - w) / 2
                                        : g.left();
    return QRect(left, g.top(), w, g.height());
}

// Wrapped labels are left out because one width does not describe their text. Visibility is taken
// relative to root, so root itself need not be on screen.
bool TextLabel(const QWidget* w, const QWidget* root)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && w->isVisibleTo(root) && !label->text().isEmpty() && label->pixmap().isNull() && !label->wordWrap();
}

// More than a sliver of each other.
bool Cover(const QRect& a, const QRect& b)
{
    // An overlap of 2 by 3 pixels counts; one that is 1 wide or 2 high does not.
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() > 2;
}

} // namespace

// Two passes: first texts running into neighbours, then texts larger than their own widget. A text
// can be listed more than once, and an empty list means nothing was found.
QStringList ClippedTexts(const QWidget* root)
{
    QStringList clipped;
    // A label's text running into a control beside it, or into another
    // label's text, is as unreadable as one cut off.
    for (const QWidget* w : root->findChildren<const QWidget*>()) {
        if (!TextLabel(w, root))
            continue;
        const QRect text = TextExtent(static_cast<const QLabel*>(w));
        // Siblings share the parent's coordinates, so their geometries compare directly; widgets
        // under different parents are not compared.
        for (const QObject* o : w->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            if (!other || other == w || !other->isVisibleTo(root))
                continue;
            if (TextLabel(other, root)) {
                // Comparing the pointers reports a pair of labels once, not from both sides.
                if (other < w && Cover(text, TextExtent(static_cast<const QLabel*>(other))))
                    clipped << static_cast<const QLabel*>(w)->text() + QStringLiteral(" over ")
                            + static_cast<const QLabel*>(other)->text();
            } else if ((qobject_cast<const QAbstractButton*>(other) || qobject_cast<const QLineEdit*>(other)
                           || qobject_cast<const QComboBox*>(other))
                && Cover(text, other->geometry())) {
                clipped << static_cast<const QLabel*>(w)->text();
            }
        }
    }
    for (const QWidget* w : root->findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const int needed = HasMarkup(label->text()) ? LabelTextWidth(label) : label->minimumSizeHint().width();
            // A wrapped label is cut off when its lines need more height than it has, a one-line
            // label when its text needs more width.
            const bool cut
                = label->wordWrap() ? label->heightForWidth(label->width()) > label->height() : needed > label->width();
            if (cut)
                clipped << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            // A push button's own hint has a style's least width; its text
            // needs only its longest line and a little room.
            int needed = button->sizeHint().width();
            if (qobject_cast<const QPushButton*>(w)) {
                needed = 0;
                for (const QString& line : QString(button->text()).remove(QChar('&')).split(QChar('\n')))
                    needed = std::max(needed, button->fontMetrics().horizontalAdvance(line) + 4);
            }
            if (needed > button->width())
                clipped << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->fontMetrics().horizontalAdvance(group->title()) > group->width())
                clipped << group->title();
        }
    }
    return clipped;
}

namespace {

const QString kDialogFace = QStringLiteral("MS Shell Dlg");

} // namespace

// Qt's substitution table belongs to the whole process, so the replacement holds for as long as
// the object lives.
JapaneseDialogFace::JapaneseDialogFace() { QFont::insertSubstitution(kDialogFace, QStringLiteral("IPAGothic")); }

// Removes all substitutes of the face, not just the one added here, so objects of this type must
// not overlap in time.
JapaneseDialogFace::~JapaneseDialogFace() { QFont::removeSubstitutions(kDialogFace); }

QAction* MenuLine(QMenuBar* bar, std::initializer_list<const char16_t*> path)
{
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const char16_t* text : path) {
        // Reset at each level, so that a text not found cannot return the entry of the level
        // above. Texts must match exactly, any ampersand included.
        found = nullptr;
        for (QAction* a : actions)
            if (a->text() == QString::fromUtf16(text))
                found = a;
        if (!found) {
            ADD_FAILURE() << "no menu line " << QString::fromUtf16(text).toStdString();
            return nullptr;
        }
        if (QMenu* sub = found->menu()) {
            // Handlers that fill or update a menu as it opens run now, so the entries are read
            // only afterwards. This also happens when the last entry of the path is itself a
            // submenu.
            Q_EMIT sub->aboutToShow();
            actions = sub->actions();
        }
    }
    return found;
}

} // namespace testsupport
