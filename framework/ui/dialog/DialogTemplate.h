#pragma once
// CDialogTemplate: lays a dialog out in code. Each dialog class has one
// function that runs before OnInitDialog and adds every control with its
// id, kind, text and style, either placed at the dialog units its design
// gives (converted with the dialog font's base units, as the window system
// does) or arranged in Qt layouts (rows, columns, groups) where no
// positions are given.
#include "framework/Rect.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <QFont>
#include <QPointer>
// Add returns the control's widget, which layout functions hide.
#include <QWidget>

#include <vector>

class QBoxLayout;
class QButtonGroup;

enum class ControlKind {
    Static, // text
    GroupBox,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,
    ScrollBar,
    Tab,
    Progress,
    Picture,
    Custom, // an empty window for a control the dialog fills in itself
    Grid, // a spreadsheet grid (CSpreadView) that shows the dialog's CSpread7
};

class CDialogTemplate
{
public:
    struct Control
    {
        int id;
        ControlKind kind;
        DWORD style;
        QPointer<QWidget> widget;
    };

    explicit CDialogTemplate(QWidget* dialog);
    ~CDialogTemplate();
    CDialogTemplate(const CDialogTemplate&) = delete;
    CDialogTemplate& operator=(const CDialogTemplate&) = delete;

    void SetCaption(const CString& caption);
    // The dialog's own style (WS_CHILD: a page or pane body).
    void SetStyle(DWORD style) { m_style = style; }
    DWORD GetStyle() const { return m_style; }
    // Font of the dialog; it sets the base units of the dialog units.
    void SetFont(const CString& face, int points);
    // Client size in dialog units (a fixed size unless the dialog resizes).
    void SetSize(int cx, int cy);

    // Controls are shown with the dialog; a control its design keeps hidden
    // is hidden by the layout function (Add(...)->hide()).
    // A control placed at x, y with size cx, cy in dialog units.
    QWidget* Add(int id, ControlKind kind, const CString& text, DWORD style, int x, int y, int cx, int cy);
    // A control in the current layout.
    QWidget* Add(int id, ControlKind kind, const CString& text, DWORD style = 0);

    // Layouts: rows and columns nest; a group is a framed column.
    void BeginRow();
    void BeginColumn();
    void BeginGroup(const CString& title);
    void End();
    void AddStretch();

    // Pixels of dialog units with this template's font.
    CPoint ToPixels(int x, int y) const;
    CSize BaseUnits() const { return CSize(m_baseX, m_baseY); }

    const std::vector<Control>& Controls() const { return m_controls; }
    // Finishes the layouts (called by the dialog after the layout function).
    void Finish();

private:
    QWidget* Make(int id, ControlKind kind, const CString& text, DWORD style, QWidget* parent);
    QBoxLayout* CurrentLayout();

    QWidget* m_dialog;
    QFont m_font;
    int m_baseX = 6;
    int m_baseY = 12;
    DWORD m_style = 0;
    bool m_sized = false;
    std::vector<Control> m_controls;
    std::vector<QBoxLayout*> m_layouts; // the layouts being filled, innermost last
    QBoxLayout* m_root = nullptr;
    QButtonGroup* m_radioGroup = nullptr;
};
