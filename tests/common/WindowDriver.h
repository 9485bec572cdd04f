#pragma once
// Drives a window's controls by their ids the way a user does: clicks,
// typing, ticks, keys, choices, focus moves and resizing. Events go through
// the application, so PreTranslateMessage, the handlers and the widgets see
// them as they would see the user's.
#include <QString>

#include <initializer_list>
#include <QStringList>
#include <Qt>

class CWnd;
class QAction;
class QMenuBar;
class QWidget;

namespace testsupport {

class WindowDriver
{
public:
    explicit WindowDriver(CWnd& window);

    // The control with this id (fails the test when there is none).
    QWidget* Control(int id) const;
    // The window's own widget.
    QWidget* Window() const;

    // A button is clicked; any other control is pressed with the mouse.
    void Click(int id);
    // Gives the control the focus (where the focus is inside it already, it
    // stays) and types the text key by key.
    void Type(int id, const QString& text);
    void Tick(int id, bool on = true);
    // A key pressed in the control (0: in the window itself); where the
    // focus is inside the control already, the key goes there.
    void Key(int id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // An item of a combo box, or a tab of a tab bar.
    void Choose(int id, int index);
    // A click with the left button in the middle of a grid's cell (grid
    // address, 1-based), scrolled into view first; then the cell is typed
    // into with Type and left with Key (Tab, Return).
    void ClickCell(int id, long col, long row);
    void Focus(int id);
    void Resize(int width, int height);

private:
    CWnd& m_window;
};

// The menu bar's line along its texts ("ファイル(&F)", "開く(&O)..."), each
// menu on the way asked for its lines' state as it is before it shows;
// null (and a failure) when a text is not there.
QAction* MenuLine(QMenuBar* bar, std::initializer_list<const char16_t*> path);

// The texts of the visible labels, buttons and group boxes below the widget
// that their controls cut off (too narrow, or too low for the lines they
// wrap into), and of the one-line labels whose text runs into a button, an
// edit or a combo box beside it or into another label's text.
QStringList ClippedTexts(const QWidget* root);

// For its lifetime the dialogs' face "MS Shell Dlg" resolves to IPA Gothic,
// as a Japanese desktop resolves it to its Japanese UI font: there a
// full-width character is two average Latin letters wide, as in the window
// system the layouts were designed for, where a face of wide Latin letters
// leaves Japanese texts room they do not have elsewhere.
class JapaneseDialogFace
{
public:
    JapaneseDialogFace();
    ~JapaneseDialogFace();
    JapaneseDialogFace(const JapaneseDialogFace&) = delete;
    JapaneseDialogFace& operator=(const JapaneseDialogFace&) = delete;
};

} // namespace testsupport
