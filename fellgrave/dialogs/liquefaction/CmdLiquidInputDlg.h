#pragma once
// The modal input dialogs of the analysis points: boring log, soil tests,
// strata, ground type, judgement conditions and settings. Each is given the
// core, edits a copy of the analysis points and writes it back.
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/CmdLiquidGroundDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"
#include "dialogs/liquefaction/CmdLiquidKhDlg.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"
