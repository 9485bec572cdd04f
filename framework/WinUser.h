/*
 * Gives window code the integer codes and plain records that a message's two parameters carry. A
 * sender packs two 16-bit halves with MAKEWPARAM or MAKELPARAM, or casts a record's address into
 * lParam; the receiver takes the halves apart with LOWORD and HIWORD, or with the signed
 * GET_X_LPARAM and GET_Y_LPARAM. Handles are plain object pointers, HWND being a CWnd*, so a
 * handle is valid only as long as its object lives.
 */
#pragma once
// Numbers, styles and records of the window system that window code passes
// around: standard messages, notification codes, window and control styles,
// and the small records some messages point at.
#include "framework/Rect.h"
#include "framework/Types.h"

// Pointers to these classes are enough here, so the header need not pull in the window and drawing
// classes.
class CBrush;
class CDC;
class CWnd;

using HWND = CWnd*;
using HBRUSH = CBrush*;
using UINT_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;

// Each half is cut to 16 bits before packing, so a negative low half cannot spill into the high
// one: MAKEWPARAM(-1, 2) gives 0x2FFFF.
constexpr WPARAM MAKEWPARAM(int low, int high) { return WPARAM(WORD(low)) | (WPARAM(WORD(high)) << 16); }
// Packed as unsigned 32-bit and widened afterwards, so a negative high half is not sign-extended
// on a 64-bit host. MAKELPARAM(-5, 10) gives 0x000AFFFB.
constexpr LPARAM MAKELPARAM(int low, int high) { return LPARAM(DWORD(WORD(low)) | (DWORD(WORD(high)) << 16)); }
// The cast to short brings back the sign that LOWORD and HIWORD drop: a half of 0xFFFB reads as
// -5. Points left of or above the client area need this.
constexpr int GET_X_LPARAM(LPARAM l) { return short(LOWORD(uintptr_t(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return short(HIWORD(uintptr_t(l))); }

// Standard messages.
enum : UINT {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETREDRAW = 0x000B,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018,
    WM_SETCURSOR = 0x0020,
    WM_GETMINMAXINFO = 0x0024,
    WM_NEXTDLGCTL = 0x0028,
    WM_DRAWITEM = 0x002B,
    WM_NOTIFY = 0x004E,
    WM_CONTEXTMENU = 0x007B,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114,
    WM_VSCROLL = 0x0115,
    WM_CTLCOLOR = 0x0019,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,
    WM_PARENTNOTIFY = 0x0210,
    WM_SIZING = 0x0214,
    WM_CAPTURECHANGED = 0x0215,
    WM_PASTE = 0x0302,
    // Numbers from here up are private to the receiving window, so the same value can mean
    // different things to different controls. The progress-bar messages below are built on it.
    WM_USER = 0x0400,
};

// Notification codes carried in the high word of WM_COMMAND's wParam.
enum : UINT {
    // Codes are unique only within one kind of control: BN_CLICKED and STN_CLICKED are both 0, and
    // 7 is BN_KILLFOCUS as well as CBN_DROPDOWN. Code that looks at the number alone must know
    // what kind of control sent it.
    BN_CLICKED = 0,
    STN_CLICKED = 0,
    BN_SETFOCUS = 6,
    BN_KILLFOCUS = 7,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
};
// WM_NOTIFY codes.
constexpr UINT TCN_SELCHANGE = UINT(-551);
// A negative number kept as unsigned: -552 becomes 0xFFFFFDD8. NMHDR::code is a UINT too, so the
// two compare directly.
constexpr UINT TCN_SELCHANGING = UINT(-552);

// Edit-control messages.
enum : UINT { EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_SETREADONLY = 0x00CF, EM_LIMITTEXT = 0x00C5 };
// Progress-bar messages.
enum : UINT {
    PBM_SETRANGE = WM_USER + 1,
    PBM_SETPOS = WM_USER + 2,
    PBM_SETRANGE32 = WM_USER + 6,
    PBM_GETPOS = WM_USER + 8
};

// WM_SIZE kinds, WM_SIZING edges.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// A corner is the sum of its edges: WMSZ_BOTTOM 6 plus WMSZ_RIGHT 2 gives WMSZ_BOTTOMRIGHT 8.
// Compare these as numbers and don't test bits, since WMSZ_TOP 3 equals WMSZ_LEFT | WMSZ_RIGHT.
enum : UINT { WMSZ_LEFT = 1, WMSZ_RIGHT = 2, WMSZ_TOP = 3, WMSZ_BOTTOM = 6, WMSZ_BOTTOMRIGHT = 8 };
// Mouse-key flags of mouse messages.
enum : UINT { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8, MK_MBUTTON = 0x10 };
// Scroll-bar request codes.
enum : UINT {
    // Vertical and horizontal names share their numbers, so one routine can serve both bars. A
    // switch can list only one name of each pair, as the other would be a duplicate case.
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2 };
// Virtual keys.
enum : UINT {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
};
// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWNA = 8,
    SW_RESTORE = 9
};
// SetWindowPos flags.
enum : UINT {
    // The SWP_NO flags say what to leave alone, so a flags value of 0 takes position, size and
    // order from the arguments.
    SWP_NOSIZE = 0x1,
    SWP_NOMOVE = 0x2,
    SWP_NOZORDER = 0x4,
    SWP_NOACTIVATE = 0x10,
    SWP_SHOWWINDOW = 0x40,
    SWP_HIDEWINDOW = 0x80
};
// RedrawWindow flags.
enum : UINT { RDW_INVALIDATE = 0x1, RDW_ERASE = 0x4, RDW_UPDATENOW = 0x100 };

// Where a top-level window lies when it is not minimised, and how it shows.
struct WINDOWPLACEMENT
{
    // A default initialiser is compiled as if the class were complete, so sizeof works here and a
    // fresh record already carries its own size.
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = SW_SHOWNORMAL;
    CPoint ptMinPosition;
    CPoint ptMaxPosition;
    CRect rcNormalPosition;
};

// Window styles: constants rather than enumerators, since styles of different families are
// or-ed together.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_BORDER = 0x00800000;
// Contains the WS_BORDER bit: 0x00C00000 is 0x00800000 | 0x00400000. Test for a caption with
// (style & WS_CAPTION) == WS_CAPTION, or a mere border passes too.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
// Control styles, constants as the window styles are.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
// The low four bits hold one button kind as a number, not as flags. Mask first and then compare:
// BS_AUTOCHECKBOX 0x3 would pass a plain bit test for BS_DEFPUSHBUTTON 0x1.
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD ES_LEFT = 0x0;
inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2;
inline constexpr DWORD ES_MULTILINE = 0x4;
inline constexpr DWORD ES_PASSWORD = 0x20;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_READONLY = 0x800;
// The low style bits mean something only together with the control's family: 0x2000 is ES_NUMBER
// for an edit control and BS_MULTILINE for a button.
inline constexpr DWORD ES_NUMBER = 0x2000;
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_CENTERIMAGE = 0x200;
inline constexpr DWORD SS_NOTIFY = 0x100;
inline constexpr DWORD SS_SUNKEN = 0x1000;
inline constexpr DWORD CBS_DROPDOWN = 0x2;
// Contains the CBS_DROPDOWN bit, so testing that bit alone doesn't tell the two kinds apart.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD SBS_HORZ = 0x0;
inline constexpr DWORD SBS_VERT = 0x1;
// Button states.
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };
// Owner-draw states (constants, or-ed together) and actions.
inline constexpr UINT ODS_SELECTED = 0x1;
inline constexpr UINT ODS_GRAYED = 0x2;
inline constexpr UINT ODS_DISABLED = 0x4;
inline constexpr UINT ODS_CHECKED = 0x8;
inline constexpr UINT ODS_FOCUS = 0x10;
inline constexpr UINT ODS_DEFAULT = 0x20;
inline constexpr UINT ODS_HOTLIGHT = 0x40;
enum : UINT { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
enum : UINT { ODT_BUTTON = 4 };
// WM_CTLCOLOR kinds.
enum : UINT { CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4, CTLCOLOR_STATIC = 6 };
// Hit-test codes of WM_SETCURSOR.
enum : UINT { HTCLIENT = 1 };
// Command ids of the framework's dialogs and commands.
enum : UINT {
    // Command ids must fit in 16 bits, since they travel in the low word of WM_COMMAND's wParam.
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_CLOSE = 0xE102,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    ID_FILE_PAGE_SETUP = 0xE105,
    ID_FILE_PRINT_SETUP = 0xE106,
    ID_FILE_PRINT = 0xE107,
    ID_FILE_PRINT_DIRECT = 0xE108,
    ID_FILE_PRINT_PREVIEW = 0xE109,
    ID_FILE_MRU_FILE1 = 0xE110,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,
    ID_EDIT_COPY = 0xE122,
    ID_EDIT_PASTE = 0xE125,
    ID_VIEW_TOOLBAR = 0xE800,
    ID_VIEW_STATUS_BAR = 0xE801,
};

// A message as PreTranslateMessage sees it.
struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CPoint pt;
};

// The handler of WM_GETMINMAXINFO receives this record by pointer and answers by writing its
// limits into it.
struct MINMAXINFO
{
    CPoint ptReserved;
    CPoint ptMaxSize;
    CPoint ptMaxPosition;
    CPoint ptMinTrackSize;
    CPoint ptMaxTrackSize;
};

// The record WM_NOTIFY's lParam points at. CWnd::OnNotify first offers it to hwndFrom, then looks
// for its own handler by code and idFrom together; with a null hwndFrom it goes straight to its
// own handlers.
struct NMHDR
{
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// What an owner-drawn control is to draw: the device context, the
// rectangle in the control's client coordinates and the ODS_ state.
struct DRAWITEMSTRUCT
{
    UINT CtlType = ODT_BUTTON;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    CDC* hDC = nullptr;
    CRect rcItem;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
