#pragma once
// CMenu: a menu made in code or loaded by its resource id from the table
// the program registered for it. TrackPopupMenu shows a pop-up menu through
// one replaceable handler (Qt's menu in the programs, a scripted choice in
// tests); the chosen command reaches the window as WM_COMMAND, or is
// returned with TPM_RETURNCMD.
#include "framework/String.h"
#include "framework/Types.h"
#include "framework/WinUser.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;

enum : UINT {
    MF_STRING = 0x0,
    MF_ENABLED = 0x0,
    MF_BYCOMMAND = 0x0,
    MF_UNCHECKED = 0x0,
    MF_GRAYED = 0x1,
    MF_DISABLED = 0x2,
    MF_CHECKED = 0x8,
    MF_POPUP = 0x10,
    MF_BYPOSITION = 0x400,
    MF_SEPARATOR = 0x800,
};
enum : UINT {
    TPM_LEFTALIGN = 0x0,
    TPM_LEFTBUTTON = 0x0,
    TPM_RIGHTBUTTON = 0x2,
    TPM_CENTERALIGN = 0x4,
    TPM_RIGHTALIGN = 0x8,
    TPM_NONOTIFY = 0x80,
    TPM_RETURNCMD = 0x100,
};

class CMenu
{
public:
    struct Item
    {
        UINT flags = MF_STRING;
        UINT id = 0;
        CString text;
        std::unique_ptr<CMenu> popup;
    };

    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    // The menu registered under id (a copy the caller may change).
    BOOL LoadMenu(UINT id);
    BOOL DestroyMenu();
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const CString& text = CString());
    // Appends a sub-menu and returns it.
    CMenu* AppendPopup(const CString& text);
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const { return int(m_items.size()); }
    UINT GetMenuItemID(int position) const;
    UINT EnableMenuItem(UINT idOrPosition, UINT flags);
    UINT CheckMenuItem(UINT idOrPosition, UINT flags);
    BOOL DeleteMenu(UINT idOrPosition, UINT flags);
    // Takes the item out without destroying a sub-menu it holds (all menus
    // here are copies, so both come to the same).
    BOOL RemoveMenu(UINT idOrPosition, UINT flags) { return DeleteMenu(idOrPosition, flags); }
    // Puts an item in at a position (MF_BYPOSITION) or before a command.
    BOOL InsertMenu(UINT idOrPosition, UINT flags, UINT_PTR id = 0, const CString& text = CString());
    const std::vector<Item>& Items() const { return m_items; }

    // Shows the menu at x, y (screen); the chosen id with TPM_RETURNCMD,
    // else TRUE after WM_COMMAND was posted to wnd (0: nothing chosen).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const CRect* unused = nullptr);

    // Answers the pop-up with a command id (0: dismissed).
    using PopupHandler = std::function<UINT(const CMenu& menu, int x, int y)>;
    static PopupHandler SetPopupHandler(PopupHandler handler);

    // Menus of the program by resource id.
    using Builder = std::function<void(CMenu& menu)>;
    static void Register(UINT id, Builder builder);

private:
    Item* Find(UINT idOrPosition, UINT flags);
    std::vector<Item> m_items;
    bool m_created = false;
};
