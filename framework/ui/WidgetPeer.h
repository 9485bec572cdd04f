#pragma once
// CWidgetPeer: shows a CWnd on a QWidget. It forwards the window's state
// changes to the widget and turns the widget's events into the window's
// messages (paint, size, close, mouse, keys, focus...). Events the window's
// handler leaves to Default() go on to the widget.
//
// Ownership: a window made here owns its widget. When the window goes, the
// widget is hidden at once and freed back in the event loop, so a window
// may be deleted inside one of its own handlers; the peer forwards nothing
// after that. A peer over a widget that something else owns (a dialog's
// control taken over by a member control) only lets go of it.
#include "framework/WndPeer.h"

#include <QObject>
#include <QPointer>

class CWnd;
class QTimer;
class QWidget;

class CWidgetPeer : public QObject, public CWndPeer
{
public:
    // The window takes the widget's text, visibility and state (a control
    // that exists already) or gives the widget its own (a new widget).
    enum class State { FromWidget, FromWindow };

    // Binds wnd to widget; returns the peer (a child object of the widget).
    static CWidgetPeer* Attach(CWnd* wnd, QWidget* widget, bool ownsWidget, State state);
    // The peer of a widget, or of a window; null when there is none.
    static CWidgetPeer* Of(const QWidget* widget);
    static CWidgetPeer* Of(const CWnd* wnd);
    // The widget of a window; null when it has none.
    static QWidget* WidgetOf(const CWnd* wnd);
    // Whether the widget's event is being handed to its window right now
    // (the widget's event filters are running).
    static bool IsFiltering(const QWidget* widget);
    // The window that stands for a widget: its own, or the one its
    // nearest window-owning ancestor gives for its control id.
    static CWnd* WndFor(QWidget* widget);

    CWnd* Wnd() const { return m_wnd; }
    QWidget* Widget() const;

    // CWndPeer
    void SetText(const CString& text) override;
    CString GetText() const override;
    void Show(int command) override;
    bool IsVisible() const override;
    void Enable(bool on) override;
    void Invalidate(const CRect* rect, bool erase) override;
    void Update() override;
    void SetRedraw(bool on) override;
    void Move(const CRect& rect, bool repaint) override;
    CRect WindowRect() const override;
    CRect NormalRect() const override;
    void SetTopMost(bool on) override;
    CRect ClientRect() const override;
    CPoint ClientToScreen(const CPoint& p) const override;
    CPoint ScreenToClient(const CPoint& p) const override;
    void SetFocus() override;
    bool HasFocus() const override;
    void StyleChanged(DWORD oldStyle, DWORD newStyle) override;
    void ValueChanged() override;
    void Detach() override;

    // Asks the window for its size bounds and applies them to the widget.
    void ApplyMinMaxInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWidgetPeer(CWnd* wnd, QWidget* widget, bool ownsWidget);
    ~CWidgetPeer() override;
    bool Send(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
    bool OnResize();
    void NotifyParentOfPress(UINT message, const QPoint& pos);

    CWnd* m_wnd;
    QPointer<QWidget> m_widget;
    bool m_ownsWidget;
    bool m_inResize = false;
    QTimer* m_resizeQuiet = nullptr;
};

// Installs the window platform of framework/ui (peers of created windows,
// focus, keys seen by PreTranslateMessage first). Idempotent; the dialog,
// frame and window classes call it themselves.
void InstallWidgetPlatform();
