#pragma once
// CRecycled<T>: a base giving T an operator new and delete that keep the
// blocks of freed objects on a list of the thread that freed them and hand
// them out again. A circle search makes and frees the same few kinds of
// small objects (the vertices of its lines, profile entries, profiles, slices
// and their parts) for every circle; taking a block from the list costs far
// less than the heap. Blocks of another size (a derived class) go to the
// heap; the list keeps at most kKeep blocks and gives them back to the heap
// when its thread ends.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VELKO_RECYCLED_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VELKO_RECYCLED_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VELKO_RECYCLED_POISON(p, n) ((void)(p), (void)(n))
#define VELKO_RECYCLED_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

template <class T> class CRecycled
{
public:
    static constexpr int kKeep = 4096;

    static void* operator new(std::size_t size)
    {
        if (size == sizeof(T)) {
            List& list = s_list;
            if (Block* block = list.head) {
                VELKO_RECYCLED_UNPOISON(block, sizeof(T));
                list.head = block->next;
                --list.count;
                return block;
            }
        }
        return ::operator new(size);
    }

    static void operator delete(void* p, std::size_t size)
    {
        if (!p)
            return;
        if (size == sizeof(T)) {
            List& list = s_list;
            if (list.count < kKeep) {
                // The first block kept registers the list's release at thread end.
                if (list.count == 0)
                    s_reaper.armed = true;
                list.head = new (p) Block {list.head};
                ++list.count;
                VELKO_RECYCLED_POISON(p, sizeof(T));
                return;
            }
        }
        ::operator delete(p);
    }

private:
    struct Block
    {
        Block* next;
    };
    // One thread's kept blocks; plain data in the library's own thread
    // storage (the library is loaded with the program, never opened later),
    // so that reaching it costs no call.
    struct List
    {
        Block* head;
        int count;
    };
    // Frees the kept blocks when the thread ends; a block freed after that
    // goes to the heap at once.
    struct Reaper
    {
        bool armed = false;
        ~Reaper()
        {
            List& list = s_list;
            while (list.head) {
                Block* block = list.head;
                VELKO_RECYCLED_UNPOISON(block, sizeof(T));
                list.head = block->next;
                ::operator delete(static_cast<void*>(block));
            }
            list.count = kKeep;
        }
    };

    [[gnu::tls_model("initial-exec")]] static thread_local List s_list;
    [[gnu::tls_model("initial-exec")]] static thread_local Reaper s_reaper;
};

template <class T>
[[gnu::tls_model("initial-exec")]] thread_local typename CRecycled<T>::List CRecycled<T>::s_list {nullptr, 0};
template <class T> [[gnu::tls_model("initial-exec")]] thread_local typename CRecycled<T>::Reaper CRecycled<T>::s_reaper;

// CRecycledRooms<T>: the rooms (the element buffers) of emptied owning arrays
// of T, kept by the thread that let them go and handed to the next array of
// the thread that needs room, instead of freeing one and allocating another.
// A thread keeps at most kKeep rooms of up to kLargest elements; the rest,
// and all once the thread's rooms are gone at its end, go to the heap.
template <class T> class CRecycledRooms
{
public:
    using Room = std::vector<std::unique_ptr<T>>;
    static constexpr size_t kKeep = 512;
    static constexpr size_t kLargest = 64;

    // Gives an array without room a kept room, when there is one.
    static void Take(Room& v)
    {
        std::vector<Room>* rooms = s_rooms;
        if (v.capacity() != 0 || !rooms || rooms->empty())
            return;
        v.swap(rooms->back());
        rooms->pop_back();
    }
    // Frees the elements of v and keeps its room, when it is one to keep.
    static void Give(Room& v)
    {
        v.clear();
        if (v.capacity() == 0 || v.capacity() > kLargest)
            return;
        std::vector<Room>* rooms = s_rooms;
        if (!rooms) {
            if (s_gone)
                return;
            rooms = Make();
        }
        if (rooms->size() < kKeep)
            rooms->push_back(std::move(v));
    }

private:
    // The thread's rooms are reached through a plain pointer of the thread,
    // which costs no test of a first use, and belong to an object of the
    // thread that is met only when they are made and that ends them with it.
    struct Owner
    {
        std::unique_ptr<std::vector<Room>> rooms;
        ~Owner()
        {
            s_rooms = nullptr;
            s_gone = true;
        }
    };
    static std::vector<Room>* Make()
    {
        s_owner.rooms = std::make_unique<std::vector<Room>>();
        s_rooms = s_owner.rooms.get();
        return s_rooms;
    }

    [[gnu::tls_model("initial-exec")]] static thread_local std::vector<Room>* s_rooms;
    [[gnu::tls_model("initial-exec")]] static thread_local bool s_gone;
    static thread_local Owner s_owner;
};

template <class T>
[[gnu::tls_model(
    "initial-exec")]] thread_local std::vector<typename CRecycledRooms<T>::Room>* CRecycledRooms<T>::s_rooms
    = nullptr;
template <class T> [[gnu::tls_model("initial-exec")]] thread_local bool CRecycledRooms<T>::s_gone = false;
template <class T> thread_local typename CRecycledRooms<T>::Owner CRecycledRooms<T>::s_owner;
