/*
 * Commands and update requests are answered from four tables: maps for single ids, which are tried
 * first, and vectors of id ranges, searched in the order they were added. OnCmdMsg does the lookup
 * for both kinds. CCmdUI::DoUpdate enters it with the update code and passes itself as the extra
 * argument, so the handler writes its answer straight into that object.
 */
#include "framework/CmdTarget.h"

void CCmdTarget::SetCommandHandler(UINT id, CommandHandler handler, UINT code)
{
    // The wrapper gives a plain handler the BOOL form that m_commands stores and reports the
    // command as taken. Setting the same code and id again replaces the earlier entry.
    m_commands[{code, id}] = [h = std::move(handler)]() -> BOOL {
        if (h)
            h();
        return TRUE;
    };
}

void CCmdTarget::SetCommandHandlerEx(UINT id, CommandHandlerEx handler, UINT code)
{
    m_commands[{code, id}] = std::move(handler);
}

void CCmdTarget::SetCommandRangeHandler(UINT first, UINT last, RangeHandler handler, UINT code)
{
    m_ranges.push_back(Range {first, last, code, std::move(handler)});
}

void CCmdTarget::SetUpdateHandler(UINT id, UpdateHandler handler) { m_updates[id] = std::move(handler); }

void CCmdTarget::SetUpdateRangeHandler(UINT first, UINT last, std::function<void(CCmdUI*)> handler)
{
    m_updateRanges.push_back({{first, last}, std::move(handler)});
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        // The cast is unchecked: with this code, extra must point to a CCmdUI.
        auto* ui = static_cast<CCmdUI*>(extra);
        if (auto it = m_updates.find(id); it != m_updates.end() && it->second) {
            // Copied: the handler may replace its own entry.
            UpdateHandler h = it->second;
            h(ui);
            return TRUE;
        }
        for (const auto& r : m_updateRanges)
            if (id >= r.first.first && id <= r.first.second && r.second) {
                UpdateHandler h = r.second;
                h(ui);
                return TRUE;
            }
        return FALSE;
    }
    // Handlers are copied before they run: a handler may destroy this target
    // (a dialog deleted by its owner inside its own button handler).
    if (auto it = m_commands.find({UINT(code), id}); it != m_commands.end() && it->second) {
        CommandHandlerEx h = it->second;
        // A FALSE from the handler goes back to the caller as it is; the ranges are not tried
        // after it.
        return h();
    }
    for (const auto& r : m_ranges)
        if (r.code == UINT(code) && id >= r.first && id <= r.last && r.handler) {
            RangeHandler h = r.handler;
            h(id);
            return TRUE;
        }
    return FALSE;
}

BOOL CCmdTarget::HasCommandHandler(UINT id) const
{
    if (auto it = m_commands.find({UINT(CN_COMMAND), id}); it != m_commands.end() && it->second)
        return TRUE;
    for (const auto& r : m_ranges)
        if (r.code == UINT(CN_COMMAND) && id >= r.first && id <= r.last && r.handler)
            return TRUE;
    return FALSE;
}

void CCmdUI::Enable(BOOL on)
{
    m_enabled = on != FALSE;
    // Set even when the value stays the same, so an explicit answer can be told from the default.
    m_enableChanged = true;
}

void CCmdUI::SetCheck(int check) { m_check = check; }

void CCmdUI::SetText(const CString& text)
{
    m_text = text;
    m_textSet = true;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target)
{
    return target ? target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this) : FALSE;
}
