#pragma once
// COwnArray: the typed pointer array that owns its elements. Elements live in
// std::unique_ptr, so removing, replacing or destroying the array frees them;
// slots may be empty (null) until filled by SetAtNew. Indexes outside the
// array throw std::out_of_range instead of reading wild memory.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T> class COwnArray
{
public:
    using Owned = std::unique_ptr<T>;

    COwnArray() = default;
    virtual ~COwnArray() = default;
    COwnArray(const COwnArray&) = delete;
    COwnArray& operator=(const COwnArray&) = delete;
    COwnArray(COwnArray&&) noexcept = default;
    COwnArray& operator=(COwnArray&&) noexcept = default;

    int GetSize() const { return int(m_v.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_v.empty(); }

    // Grows with empty slots, or shrinks, freeing the elements dropped.
    void SetSize(int n) { m_v.resize(size_t(std::max(n, 0))); }
    // Room for n elements, so that adding up to n does not regrow the array.
    void Reserve(int n) { m_v.reserve(size_t(std::max(n, 0))); }

    T* GetAt(int i) const { return m_v[Check(i)].get(); }
    T* operator[](int i) const { return GetAt(i); }

    // Takes ownership of the element; returns its index.
    int Add(Owned element)
    {
        m_v.push_back(std::move(element));
        return GetSize() - 1;
    }
    // Appends a new element built from the arguments and returns it.
    template <class... A> T* AddNew(A&&... args)
    {
        m_v.push_back(std::make_unique<T>(std::forward<A>(args)...));
        return m_v.back().get();
    }
    // Inserts a new element at i (below 0 taken as 0, past the end appends).
    template <class... A> T* InsertAtNew(int i, A&&... args)
    {
        i = std::clamp(i, 0, GetSize());
        auto it = m_v.insert(m_v.begin() + i, std::make_unique<T>(std::forward<A>(args)...));
        return it->get();
    }
    void InsertAt(int i, Owned element)
    {
        i = std::clamp(i, 0, GetSize());
        m_v.insert(m_v.begin() + i, std::move(element));
    }
    // Puts a new element into slot i, freeing what the slot held.
    template <class... A> T* SetAtNew(int i, A&&... args)
    {
        Owned& slot = m_v[Check(i)];
        slot = std::make_unique<T>(std::forward<A>(args)...);
        return slot.get();
    }
    void SetAt(int i, Owned element) { m_v[Check(i)] = std::move(element); }

    // Removes and frees element i.
    void RemoveAt(int i) { m_v.erase(m_v.begin() + Check(i)); }
    // Removes element i and hands it to the caller.
    [[nodiscard]] Owned TakeAt(int i)
    {
        Owned e = std::move(m_v[Check(i)]);
        m_v.erase(m_v.begin() + i);
        return e;
    }
    // Empties the array. With del the elements are freed; without it they are
    // handed to the caller, who then owns them (discarding the result frees them).
    std::vector<Owned> RemoveAll(bool del = true)
    {
        std::vector<Owned> taken;
        if (!del)
            taken = std::move(m_v);
        m_v.clear();
        return taken;
    }
    // Position of an element, -1 when it is not held.
    int Find(const T* element) const
    {
        for (size_t i = 0; i < m_v.size(); ++i)
            if (m_v[i].get() == element)
                return int(i);
        return -1;
    }
    void Swap(int i, int j) { std::swap(m_v[Check(i)], m_v[Check(j)]); }

    auto begin() const { return m_v.begin(); }
    auto end() const { return m_v.end(); }

protected:
    size_t Check(int i) const
    {
        if (i < 0 || size_t(i) >= m_v.size())
            throw std::out_of_range("array index out of range");
        return size_t(i);
    }
    std::vector<Owned> m_v;
};

// CKeptArray: an owning array that keeps the elements it is emptied of with
// RemoveAllKept, and gives them out again with AddKept instead of making new
// ones; a list rebuilt over and over then neither frees nor makes its
// elements. They are freed with the array.
template <class T> class CKeptArray : public COwnArray<T>
{
public:
    using typename COwnArray<T>::Owned;

    // Empties the array like RemoveAll, but keeps the elements for AddKept.
    void RemoveAllKept()
    {
        std::vector<Owned>& v = this->m_v;
        // Room for all at once, then each is swapped into a null slot through
        // plain pointers: no test of room and no reload of the vectors per
        // element. Reversed, so that AddKept gives them out in their old order.
        const size_t kept = m_kept.size();
        m_kept.resize(kept + v.size());
        Owned* out = m_kept.data() + kept;
        for (Owned *first = v.data(), *it = first + v.size(); it != first;)
            if (*--it)
                out++->swap(*it);
        m_kept.resize(size_t(out - m_kept.data()));
        v.clear();
    }
    // Appends an element: a kept one, given first to reset (which must leave
    // it as its default constructor would), or a new one.
    template <class Reset> T* AddKept(Reset&& reset)
    {
        if (m_kept.empty())
            return this->AddNew();
        this->m_v.push_back(std::move(m_kept.back()));
        m_kept.pop_back();
        T* element = this->m_v.back().get();
        reset(*element);
        return element;
    }
    // Makes the array hold n elements for a caller that sets each of them
    // anew. Those it holds stay in their places as they are, instead of
    // being kept and given out again; those beyond n are kept, and the ones
    // missing, an empty slot among them, come as AddKept gives them.
    template <class Reset> void Renew(int n, Reset&& reset)
    {
        std::vector<Owned>& v = this->m_v;
        const size_t want = size_t(std::max(n, 0));
        while (v.size() > want) {
            if (v.back())
                m_kept.push_back(std::move(v.back()));
            v.pop_back();
        }
        if (std::find(v.begin(), v.end(), nullptr) != v.end()) [[unlikely]]
            FillEmptySlots(reset);
        v.reserve(want);
        while (v.size() < want)
            AddKept(reset);
    }

private:
    template <class Reset> void FillEmptySlots(Reset& reset)
    {
        std::vector<Owned>& v = this->m_v;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i]) {
                AddKept(reset);
                v[i].swap(v.back());
                v.pop_back();
            }
        }
    }

    std::vector<Owned> m_kept;
};
