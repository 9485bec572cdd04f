#pragma once
// The slot templates of CManageStage, for its own sources only.
#include "framework/ui/dialog/Dialog.h"
#include "stage/ManageStage.h"

template <class T> T* CManageStage::Get(Slot slot) const { return dynamic_cast<T*>(m_slots[size_t(slot)].get()); }

template <class T, class Feed> T* CManageStage::OpenModeless(Slot slot, CWnd* parent, Feed feed)
{
    auto dlg = std::make_unique<T>(parent);
    T* raw = dlg.get();
    m_slots[size_t(slot)] = std::move(dlg);
    feed(*raw);
    raw->Create(T::IDD, parent);
    raw->ShowWindow(SW_SHOW);
    return raw;
}

template <class T> long CManageStage::OpenWithCore(Slot slot, CWnd* parent)
{
    if (RaiseOpen(slot))
        return 0;
    OpenModeless<T>(slot, parent, [this](T& d) { d.SetManageCore(m_pManageCore); });
    return 0;
}
