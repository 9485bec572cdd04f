#pragma once
// CCmdTarget: an object that takes commands (menu and toolbar ids, control
// notifications) through a table of handlers keyed by notification code and
// id. Windows, documents and the application are command targets; the
// frame and the dialogs pass a command they do not handle along a route.
// CCmdUI: the update request for one command (enabled, checked, text).
#include "framework/String.h"
#include "framework/Types.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CCmdUI;

// OnCmdMsg's code for update requests (its extra argument is the CCmdUI).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget
{
public:
    using CommandHandler = std::function<void()>;
    using RangeHandler = std::function<void(UINT id)>;
    // Returns TRUE when the command was taken (handlers of the _EX kind).
    using CommandHandlerEx = std::function<BOOL()>;
    using UpdateHandler = std::function<void(CCmdUI*)>;

    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the handler of (code, id) or, for CN_UPDATE_COMMAND_UI, the update
    // handler with extra as the CCmdUI. TRUE when a handler was found.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra);
    // TRUE when the command (a menu, toolbar or accelerator id) has a handler
    // here. A command no update handler answers for is enabled when some
    // target on its route carries it.
    virtual BOOL HasCommandHandler(UINT id) const;

protected:
    // The table: ON_COMMAND / ON_BN_CLICKED / ON_CONTROL (code, id).
    void SetCommandHandler(UINT id, CommandHandler handler, UINT code = CN_COMMAND);
    void SetCommandHandlerEx(UINT id, CommandHandlerEx handler, UINT code = CN_COMMAND);
    void SetCommandRangeHandler(UINT first, UINT last, RangeHandler handler, UINT code = CN_COMMAND);
    void SetUpdateHandler(UINT id, UpdateHandler handler);
    void SetUpdateRangeHandler(UINT first, UINT last, std::function<void(CCmdUI*)> handler);

private:
    struct Range
    {
        UINT first;
        UINT last;
        UINT code;
        RangeHandler handler;
    };
    std::map<std::pair<UINT, UINT>, CommandHandlerEx> m_commands; // (code, id)
    std::vector<Range> m_ranges;
    std::map<UINT, UpdateHandler> m_updates;
    std::vector<std::pair<std::pair<UINT, UINT>, UpdateHandler>> m_updateRanges;
};

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const CString& text);

    // Asks target for the state; TRUE when some handler answered.
    BOOL DoUpdate(CCmdTarget* target);

    // What the handlers set (for the item that shows it, and for tests).
    bool m_enabled = true;
    int m_check = -1; // -1: not set
    CString m_text;
    bool m_textSet = false;
    bool m_enableChanged = false;
};
