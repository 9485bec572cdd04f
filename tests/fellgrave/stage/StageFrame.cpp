/*
 * Stands in for the program's main window while a test drives the stage controller. The
 * constructor fills a table from message id to a close call on that controller, and the table does
 * not change afterwards. WindowProc logs an incoming message, looks its id up in the table and
 * runs the call it finds. Tests then read the log through Count and Last, and the result of the
 * latest close call from lastAnswer.
 */
#include "StageFrame.h"

// The stored calls hold the controller by reference, so it must outlive this frame. Binding a new
// dialog takes one more entry here; an id without one is still logged but answered with 0.
StageFrame::StageFrame(CManageStage& s)
{
    AfxSetMainWnd(this);
    auto r = [](WPARAM w) { return UINT(w); };
    auto& c = m_closes;
    c[0x806A] = [&s, r](WPARAM w, LPARAM) { return s.CmdCommonBackgroundClose(r(w)); };
    c[0x80CA] = [&s, r](WPARAM w, LPARAM) { return s.CmdLiquidPlaceClose(r(w)); };
    c[0x80CF] = [&s, r](WPARAM w, LPARAM) { return s.CmdLiquidResultClose(r(w)); };
    c[0x80D1] = [&s, r](WPARAM w, LPARAM) { return s.CmdLiquidDeClose(r(w)); };
    c[0x80D8] = [&s, r](WPARAM w, LPARAM) { return s.CmdLiquidDcyClose(r(w)); };
    c[0x812E] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardLegendClose(r(w)); };
    c[0x8130] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardZoningClose(r(w)); };
    c[0x8132] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardTopoClose(r(w)); };
    c[0x8134] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardPossibleClose(r(w)); };
    c[0x8136] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardMeshClose(r(w)); };
    c[0x8138] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardGroundClose(r(w)); };
    c[0x813A] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardPolyClose(r(w)); };
    c[0x813C] = [&s, r](WPARAM w, LPARAM) { return s.CmdHazardTerritoryClose(r(w)); };
    // Four consecutive ids, 0x8032 to 0x8035, share one operation and differ only in the page
    // number 0 to 3. The page is captured by value, because the loop variable is gone when the
    // call runs.
    for (int page = 0; page < 4; ++page)
        c[UINT(0x8032 + page)] = [&s, r, page](WPARAM w, LPARAM) { return s.CmdSetLegendClose(r(w), page); };
    // Here the message id itself is the second argument, where the loop above passes a page from 0
    // to 3.
    c[0x8037] = [&s, r](WPARAM w, LPARAM) { return s.CmdSetLegendClose(r(w), 0x8037); };
    c[0x8039] = [&s, r](WPARAM w, LPARAM) { return s.CmdSetLegendClose(r(w), 0x8039); };
    c[0x8020] = [&s, r](WPARAM w, LPARAM) { return s.CmdPrintInfoClose(r(w)); };
    c[0x8022] = [&s, r](WPARAM w, LPARAM) { return s.CmdPrintMapInfoClose(r(w)); };
    c[0x8006] = [&s](WPARAM w, LPARAM) { return s.CmdListCloseFL(int(w)); };
    c[0x81B0] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureGeoEditClose(r(w)); };
    c[0x81B2] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureGeoSlopeClose(r(w)); };
    c[0x81B9] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureGeoLoadClose(r(w)); };
    // The four arc dialogs also use lParam, which is handed on as an int.
    c[0x81C5] = [&s, r](WPARAM w, LPARAM l) { return s.CmdMeasureArcClose(r(w), int(l)); };
    c[0x81C7] = [&s, r](WPARAM w, LPARAM l) { return s.CmdMeasureArcPasslineClose(r(w), int(l)); };
    c[0x81C9] = [&s, r](WPARAM w, LPARAM l) { return s.CmdMeasureArcPasslineNotClose(r(w), int(l)); };
    c[0x81CB] = [&s, r](WPARAM w, LPARAM l) { return s.CmdMeasureArcAreaPolygonClose(r(w), int(l)); };
    c[0x81CD] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureFlAreaClose(r(w)); };
    c[0x81CF] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureFlValueClose(r(w)); };
    c[0x81D1] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureRlValueClose(r(w)); };
    c[0x81D5] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureCrackClose(r(w)); };
    c[0x81D7] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureCrackLineClose(r(w)); };
    c[0x81E1] = [&s, r](WPARAM w, LPARAM) { return s.CmdAnaArangeClose(r(w)); };
    c[0x81F6] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureMtdSelClose(r(w)); };
    c[0x81F8] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureMtdDepthClose(r(w)); };
    c[0x81FA] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureScpSpecClose(r(w)); };
    c[0x81FC] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureScpSpaceClose(r(w)); };
    c[0x81FE] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureScpResultClose(r(w)); };
    c[0x8200] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureGdSpecClose(r(w)); };
    c[0x8202] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureGdResultClose(r(w)); };
    c[0x820E] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureArwHaichiClose(r(w)); };
    c[0x8210] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureArwSoilClose(r(w)); };
    c[0x8212] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureArwWeightClose(r(w)); };
    c[0x8214] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureArwBaseClose(r(w)); };
    c[0x8216] = [&s, r](WPARAM w, LPARAM) { return s.CmdMeasureArwResultClose(r(w)); };
}

// Clears the main window whatever it is at that moment, so two of these frames should not overlap
// in time.
StageFrame::~StageFrame() { AfxSetMainWnd(nullptr); }

int StageFrame::Count(UINT id) const
{
    int n = 0;
    for (const Message& m : messages)
        n += m.id == id ? 1 : 0;
    return n;
}

// Searches from the newest entry back and returns a copy, which stays valid when messages grows.
// Use Count to tell a missing message from a real one that is all zeros.
StageFrame::Message StageFrame::Last(UINT id) const
{
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        if (it->id == id)
            return *it;
    return Message {0, 0, 0};
}

LRESULT StageFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Logged before the close call runs, so messages that the call itself sends to this frame come
    // later in the log.
    messages.push_back({message, wParam, lParam});
    auto it = m_closes.find(message);
    if (it == m_closes.end())
        return 0;
    // Set only after the call returns: if a close call triggers another one, the outer answer is
    // the one that stays. Unbound messages leave the value alone.
    lastAnswer = it->second(wParam, lParam);
    return lastAnswer;
}
