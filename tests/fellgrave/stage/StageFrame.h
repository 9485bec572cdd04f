#pragma once
// A main frame for the stage controller's tests: it records every message
// it gets and answers the dialogs' close messages by calling the matching
// close operation of the controller, as the program's frame does.
#include "framework/Wnd.h"
#include "stage/ManageStage.h"

#include <functional>
#include <map>
#include <vector>

class StageFrame : public CWnd
{
public:
    struct Message
    {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit StageFrame(CManageStage& stage);
    ~StageFrame() override;

    int Count(UINT id) const;
    // The last message with this id (a zero message when there is none).
    Message Last(UINT id) const;
    // The answer of the last close operation the frame called.
    long lastAnswer = -1;
    std::vector<Message> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::map<UINT, std::function<long(WPARAM, LPARAM)>> m_closes;
};
