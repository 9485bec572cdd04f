#pragma once
// A main window that records the progress and view messages the map code
// sends, and answers the progress steps from a script.
#include "framework/String.h"
#include "framework/Wnd.h"
#include "model/AppMessage.h"

#include <QString>

#include <vector>

class MainWindowRecorder : public CWnd
{
public:
    struct Message
    {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
        QString text;
    };

    MainWindowRecorder() { AfxSetMainWnd(this); }
    ~MainWindowRecorder() override { AfxSetMainWnd(nullptr); }

    // The step that answers 0 (the user cancels), counted from 1; 0 never.
    int cancelAtStep = 0;
    // A step with this text answers 0 as well.
    QString cancelText;
    // Messages whose lParam is a text (CString*).
    std::vector<UINT> textMessages {WM_APP + 11, WM_APP + 12};
    std::vector<Message> messages;

    int Count(UINT id) const
    {
        int n = 0;
        for (const Message& m : messages)
            n += m.id == id ? 1 : 0;
        return n;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        QString text;
        for (UINT t : textMessages)
            if (t == message && lParam)
                text = reinterpret_cast<const CString*>(lParam)->ToQString();
        messages.push_back({message, wParam, lParam, text});
        if (message == WM_APP + 12) {
            ++m_steps;
            return m_steps == cancelAtStep || (!cancelText.isEmpty() && text == cancelText) ? 0 : 1;
        }
        return 1;
    }

private:
    int m_steps = 0;
};
