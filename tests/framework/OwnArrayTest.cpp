/*
 * Checks who owns the elements of COwnArray and CKeptArray, and when they are freed. Tracked
 * counts its living objects in a static, so each test sets the count to 0 before relying on it and
 * compares it after each step. Most tests put the array in an inner block, so that the last check
 * runs after its destructor. CKeptArray adds a store of emptied elements, which AddKept and Renew
 * hand out again before making new ones.
 */
#include "framework/Array.h"
#include "framework/OwnArray.h"

#include <gtest/gtest.h>

namespace {
// Only this constructor counts up, while the destructor always counts down, so copying a Tracked
// would upset the count.
struct Tracked
{
    static int alive;
    int value;
    explicit Tracked(int v = 0)
        : value(v)
    {
        ++alive;
    }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;
} // namespace

TEST(OwnArray, OwnsAndFreesItsElements)
{
    Tracked::alive = 0;
    {
        COwnArray<Tracked> a;
        a.AddNew(1);
        a.AddNew(2);
        // The values now run 0, 1, 2, and the next insert makes them 0, 1, 2, 3.
        EXPECT_EQ(a.InsertAtNew(-5, 0)->value, 0); // below 0 is taken as 0
        EXPECT_EQ(a.InsertAtNew(99, 3)->value, 3); // past the end appends
        EXPECT_EQ(a.GetSize(), 4);
        EXPECT_EQ(a.GetAt(1)->value, 1);
        a.SetSize(6);
        EXPECT_EQ(a.GetAt(5), nullptr) << "grown slots are empty";
        a.SetAtNew(5, 9);
        // Four elements plus the new one in slot 5; slot 4 is still empty and counts for nothing.
        EXPECT_EQ(Tracked::alive, 5);
        a.SetAtNew(5, 10); // the slot's old element is freed
        EXPECT_EQ(Tracked::alive, 5);
        // Leaves 1, 2, 3, an empty slot and 10, so the cut to two below frees the 3 and the 10.
        a.RemoveAt(0);
        EXPECT_EQ(Tracked::alive, 4);
        a.SetSize(2); // dropped elements are freed
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(OwnArray, RemoveAllWithoutDeleteHandsTheElementsOver)
{
    Tracked::alive = 0;
    COwnArray<Tracked> a;
    Tracked* first = a.AddNew(1);
    a.AddNew(2);
    // The returned owners now hold the elements at their old addresses, and the array no longer
    // frees them.
    auto taken = a.RemoveAll(false);
    EXPECT_EQ(a.GetSize(), 0);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].get(), first);
    EXPECT_EQ(Tracked::alive, 2);
    taken.clear();
    EXPECT_EQ(Tracked::alive, 0);
    a.AddNew(3);
    a.RemoveAll(true);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(OwnArray, OutOfRangeThrowsInsteadOfReadingWildMemory)
{
    COwnArray<Tracked> a;
    a.AddNew(1);
    EXPECT_THROW(a.GetAt(1), std::out_of_range);
    EXPECT_THROW(a.GetAt(-1), std::out_of_range);
    EXPECT_THROW(a.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(a.SetAtNew(2), std::out_of_range);

    CArray<int> v;
    v.Add(1);
    EXPECT_THROW(v.GetAt(1), std::out_of_range);
    // The start index is valid, but two elements from 0 run past the single one there.
    EXPECT_THROW(v.RemoveAt(0, 2), std::out_of_range);
    // Unlike SetAtNew, this grows the array: index 3 makes the size 4.
    v.SetAtGrow(3, 7);
    EXPECT_EQ(v.GetSize(), 4);
    EXPECT_EQ(v[3], 7);
}

TEST(OwnArray, KeptArrayGivesItsElementsOutAgainSetBack)
{
    Tracked::alive = 0;
    {
        CKeptArray<Tracked> a;
        Tracked* first = a.AddNew(1);
        Tracked* second = a.AddNew(2);
        a.AddNew(); // an empty slot is not kept
        a.SetAt(2, nullptr);
        a.RemoveAllKept();
        EXPECT_EQ(a.GetSize(), 0);
        EXPECT_EQ(Tracked::alive, 2) << "kept, not freed";
        int resets = 0;
        auto setBack = [&](Tracked& t) {
            t.value = 0;
            ++resets;
        };
        // In their old order, each set back; then new ones.
        EXPECT_EQ(a.AddKept(setBack), first);
        EXPECT_EQ(a.AddKept(setBack), second);
        // The store is empty by now, so this element is newly made and not passed to setBack,
        // which is why resets stays at 2.
        Tracked* fresh = a.AddKept(setBack);
        EXPECT_NE(fresh, first);
        EXPECT_NE(fresh, second);
        EXPECT_EQ(resets, 2);
        EXPECT_EQ(first->value, 0);
        EXPECT_EQ(a.GetSize(), 3);
        EXPECT_EQ(Tracked::alive, 3);
        // Leaves one element in the array and two in the store, so the final count covers both
        // places.
        a.RemoveAllKept();
        a.AddKept(setBack);
    }
    EXPECT_EQ(Tracked::alive, 0) << "kept elements go with the array";
}

TEST(OwnArray, KeptArrayGivesTheLastEmptiedFirstAndSkipsEmptySlots)
{
    Tracked::alive = 0;
    {
        CKeptArray<Tracked> a;
        auto none = [](Tracked&) {};
        Tracked* x = a.AddNew(1);
        Tracked* y = a.AddNew(2);
        Tracked* z = a.AddNew(3);
        a.RemoveAllKept();
        ASSERT_EQ(a.AddKept(none), x); // y and z stay kept
        a.AddNew();
        // Frees the element just added, so the array holds x, an empty slot and w, while y and z
        // wait in the store.
        a.SetAt(1, nullptr);
        Tracked* w = a.AddNew(4);
        a.RemoveAllKept();
        EXPECT_EQ(Tracked::alive, 4);
        // The array just emptied in its order, then the ones kept before.
        for (Tracked* expected : {x, w, y, z})
            EXPECT_EQ(a.AddKept(none), expected);
        EXPECT_EQ(Tracked::alive, 4);
        // All four kept elements are in use again, so this call has to make a fifth.
        a.AddKept(none);
        EXPECT_EQ(Tracked::alive, 5);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(OwnArray, KeptArrayRenewedKeepsItsElementsInPlaceAndFillsEmptySlots)
{
    Tracked::alive = 0;
    {
        CKeptArray<Tracked> a;
        int resets = 0;
        auto setBack = [&](Tracked& t) {
            t.value = 0;
            ++resets;
        };
        Tracked* x = a.AddNew(1);
        Tracked* y = a.AddNew(2);
        Tracked* z = a.AddNew(3);
        // Shrunk: the first stay as they are, the last is kept.
        a.Renew(2, setBack);
        ASSERT_EQ(a.GetSize(), 2);
        EXPECT_EQ(a.GetAt(0), x);
        EXPECT_EQ(a.GetAt(1), y);
        EXPECT_EQ(y->value, 2);
        EXPECT_EQ(resets, 0);
        EXPECT_EQ(Tracked::alive, 3);
        // An empty slot takes the kept one, set back; growing makes a new one.
        a.SetAt(0, nullptr);
        // Setting slot 0 to null freed x, leaving y and z alive. Slot 0 takes z, y stays untouched
        // in slot 1, and slot 2 gets a new element, which brings the count back to 3 with one
        // reset.
        a.Renew(3, setBack);
        ASSERT_EQ(a.GetSize(), 3);
        EXPECT_EQ(a.GetAt(0), z);
        EXPECT_EQ(a.GetAt(1), y);
        EXPECT_NE(a.GetAt(2), nullptr);
        EXPECT_EQ(z->value, 0);
        EXPECT_EQ(resets, 1);
        EXPECT_EQ(Tracked::alive, 3);
        // A negative size is taken as 0, and all three elements move to the store.
        a.Renew(-1, setBack);
        EXPECT_EQ(a.GetSize(), 0);
        EXPECT_EQ(Tracked::alive, 3) << "kept, not freed";
    }
    EXPECT_EQ(Tracked::alive, 0);
}
