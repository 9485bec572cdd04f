// Objects that reuse the blocks their thread freed: a freed block comes back
// on the thread that freed it, whichever thread made it, and the kept blocks
// are freed when the thread ends (the leak check of the sanitizer build sees
// any that are not).
#include "geometry/DPolyM.h"
#include "stability/SliceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

TEST(Recycled, BlocksComeBackOnTheThreadThatFreedThem)
{
    std::unique_ptr<CSliceDetail> made;
    const void* block = nullptr;
    std::thread maker([&] {
        made = std::make_unique<CSliceDetail>();
        made->thickness = 5;
        block = made.get();
    });
    maker.join();

    std::thread user([&] {
        made.reset();
        auto again = std::make_unique<CSliceDetail>();
        EXPECT_EQ(again.get(), block);
        EXPECT_EQ(again->thickness, 0); // a new object, not the old one

        // Many at once: all kept and handed out again, the rest to the heap.
        std::vector<std::unique_ptr<CDString>> many;
        for (int i = 0; i < CRecycled<CDString>::kKeep + 100; ++i)
            many.push_back(std::make_unique<CDString>(i, CString(u"[EMPTY]")));
        many.clear();
        for (int i = 0; i < 100; ++i)
            many.push_back(std::make_unique<CDString>(i));
        EXPECT_EQ(many.back()->value, 99);
    });
    user.join();

    std::thread other([&] {
        auto fresh = std::make_unique<CSliceHeight>();
        fresh->AddNew(1.5, 0);
        EXPECT_EQ(fresh->GetValue(0), 1.5);
    });
    other.join();
}

// The room of a freed line's vertices goes to the next line of the thread
// that makes room, a room too large is not kept, and a line freed after its
// thread's rooms are gone (a thread's own line ended with the thread) frees
// its room instead of keeping it in rooms that no longer exist.
TEST(Recycled, LinesTakeTheRoomsOfFreedLines)
{
    std::thread user([] {
        // Made before the thread's rooms, so ended after them.
        thread_local CDPolyM ownLine;
        ownLine.AddNew(7, 8);
        const void* room = nullptr;
        {
            CDPolyM line;
            line.AddNew(1, 2);
            room = line.m_aPoint.begin().base();
        }
        CDPolyM next;
        next.AddNew(3, 4);
        EXPECT_EQ(next.m_aPoint.begin().base(), room);
        EXPECT_EQ(next.GetPoint(0).x, 3);
        EXPECT_EQ(next.GetSize(), 1);

        const void* large = nullptr;
        {
            CDPolyM big;
            for (int i = 0; i < int(CRecycledRooms<CDPointM>::kLargest) + 1; ++i)
                big.AddNew(i, 0);
            large = big.m_aPoint.begin().base();
        }
        CDPolyM after;
        after.AddNew(5, 6);
        EXPECT_NE(after.m_aPoint.begin().base(), large);
    });
    user.join();
}
