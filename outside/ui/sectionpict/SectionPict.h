#pragma once
// The picture-window library: the section of a case drawn over a picture
// that the user opens and places by dragging its four corners. The caller
// builds the element list (Create..., AddPoint, Commit), hands over the
// picture's placement (SetDrawParam, SetCornerPosition) and shows the
// window, which is modeless: ShowPictWindow returns at once, and the close
// procedure runs when the user closes the window, where the caller reads
// the placement back (GetDrawParam, GetCornerPosition).
#include "framework/String.h"
#include "framework/Types.h"
#include "framework/WinUser.h"

class CSectionPictModel;
class CSectionPictWnd;

using V_SECTIONPICT_CLOSEPROC = void (*)();

void V_SECTIONPICT_SetTitle(const CString& title);
void V_SECTIONPICT_ClearObjects();
void V_SECTIONPICT_CreateFillpolygon(short width, short style, COLORREF color, COLORREF fill);
void V_SECTIONPICT_CreateLine(short width, short style, COLORREF color);
void V_SECTIONPICT_CreateArc(
    short width, short style, COLORREF color, double v1, double v2, double v3, double v4, double v5, short flag);
void V_SECTIONPICT_AddPoint(double x, double y);
void V_SECTIONPICT_Commit();
void V_SECTIONPICT_SetArea(double x);
void V_SECTIONPICT_SetDrawParam(int opacity, int mode, double scale, const CString& file, short show, short lock);
void V_SECTIONPICT_SetCornerPosition(short corner, double x, double y);
// TRUE when the window is shown (an open window is brought to the front and
// takes the new close procedure).
BOOL V_SECTIONPICT_ShowPictWindow(HWND parent, V_SECTIONPICT_CLOSEPROC onClose);
void V_SECTIONPICT_GetDrawParam(int* opacity, int* mode, double* scale, CString* file, short* show, short* lock);
void V_SECTIONPICT_GetCornerPosition(short corner, double* x, double* y);
void V_SECTIONPICT_ClosePictWindow();

// The library's state, for its window and for tests.
CSectionPictModel& SectionPictModel();
// The open window, null when none.
CSectionPictWnd* SectionPictWindow();
