/*
 * Checks the engine's Stack, Queue and List2 directly: the order they return elements in, their
 * reuse after emptying, and the message an empty queue throws. List2 has a current node that GoTo
 * and Find set and Remove clears. The tests fix that Append leaves it alone, that a GoTo outside
 * the list leaves none, and that GoTo still lands right after removals, appends and emptying. The
 * last test checks this by replaying scripts against a std::vector of the names.
 */
#include "engine/EngineMessages.h"
#include "engine/List2.h"
#include "engine/Queue.h"
#include "engine/Stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Names of a list in order, read the way every caller walks it.
template <class T> std::vector<std::string> Names(List2<T>& list) {
    // The walk stops at the first index where GoTo leaves no current node, so it relies on GoTo
    // past the end clearing the cursor; otherwise it would never end.
    std::vector<std::string> names;
    for (int i = 0;; ++i) {
        list.GoTo(i);
        if (!list.HasCurrent()) break;
        names.push_back(list.GetName());
    }
    return names;
}

void Fill(List2<double>& list, std::initializer_list<const char*> names) {
    // Values count up from 1 in the order given, so a node's value is its position plus one.
    double value = 1;
    for (const char* name : names)
        list.Append(name, value++);
}

} // namespace

TEST(Stack, ReturnsElementsInReverseOrderOfPush) {
    Stack<std::string> stack;
    EXPECT_TRUE(stack.IsEmpty());
    for (const char* s : {"a", "b", "c"})
        stack.Push(s);
    EXPECT_EQ(stack.Peek(), "c");
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack.Pop(), "b");
    stack.Push("d");
    EXPECT_EQ(stack.Pop(), "d");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, EmptyingFreesEveryNode) {
    Stack<double> stack;
    for (int i = 0; i < 100; ++i)
        stack.Push(i);
    // Pushing after Empty shows the stack works again once all hundred nodes are gone.
    stack.Empty();
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(7);
    EXPECT_EQ(stack.Pop(), 7);
}

TEST(Queue, ReturnsElementsInOrderOfEnQueue) {
    Queue<std::string> queue;
    for (const char* s : {"1", "2", "3"})
        queue.EnQueue(s);
    EXPECT_EQ(queue.DeQueue(), "1");
    EXPECT_EQ(queue.DeQueue(), "2");
    EXPECT_EQ(queue.DeQueue(), "3");
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(Queue, DeQueueOnEmptyThrowsTheEngineMessage) {
    Queue<std::string> queue;
    try {
        // FAIL is reached only if DeQueue returns; only a ConstantMessage is caught, so any other
        // exception also fails the test.
        queue.DeQueue();
        FAIL() << "no exception";
    } catch (const ConstantMessage& e) {
        EXPECT_STREQ(e.what(), "Syntax error queue empty!");
    }
}

TEST(Queue, EnQueueAfterRunningEmptyStartsAfresh) {
    // rear still points at the freed node; front alone decides emptiness.
    Queue<std::string> queue;
    queue.EnQueue("a");
    queue.DeQueue();
    queue.EnQueue("b");
    queue.EnQueue("c");
    EXPECT_EQ(queue.DeQueue(), "b");
    EXPECT_EQ(queue.DeQueue(), "c");
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(List2, AppendKeepsTheCursor) {
    List2<double> list;
    list.Append("a", 1);
    EXPECT_EQ(list.GetName(), ""); // cursor of a fresh list stays none
    list.GoTo(0);
    // The cursor stays on "a", so Append never moves the current node onto the node it adds.
    list.Append("b", 2);
    EXPECT_EQ(list.GetName(), "a");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
}

TEST(List2, RemoveRelinksFirstMiddleAndLast) {
    struct Case {
        int position;
        std::vector<std::string> left;
    };
    // Positions 0, 1 and 2 remove a node without a predecessor, one with both neighbours and one
    // without a successor.
    const Case cases[] = {
        {0, {"b", "c"}},
        {1, {"a", "c"}},
        {2, {"a", "b"}},
    };
    for (const Case& c : cases) {
        List2<double> list;
        Fill(list, {"a", "b", "c"});
        list.GoTo(c.position);
        list.Remove();
        // Remove leaves no current node, whichever position went.
        EXPECT_EQ(list.GetName(), "") << c.position;
        EXPECT_EQ(Names(list), c.left) << c.position;
        list.Append("d", 4); // last must have been relinked for this to land at the end
        std::vector<std::string> withD = c.left;
        withD.push_back("d");
        EXPECT_EQ(Names(list), withD) << c.position;
    }
}

TEST(List2, EmptiedListWorksLikeAFreshOne) {
    List2<double> list;
    Fill(list, {"a", "b"});
    // Emptying must reset both ends: after RemoveAll, and after removing the only node, the
    // appended node must be the first as well as the last.
    list.RemoveAll();
    EXPECT_TRUE(Names(list).empty());
    list.Append("c", 3);
    list.GoTo(0);
    EXPECT_EQ(list.GetName(), "c");

    List2<double> single;
    Fill(single, {"a"});
    single.GoTo(0);
    single.Remove();
    single.Append("z", 9);
    EXPECT_EQ(Names(single), (std::vector<std::string>{"z"}));
}

// Find compares whole names: case counts, the prefix "p" finds nothing, and "pi " with its
// trailing space is a name of its own; of the two nodes named "pi", the first, with value 1, is
// found.
TEST(List2, FindIsExactAndStopsAtTheFirstMatch) {
    List2<double> list;
    EXPECT_FALSE(list.Find("pi"));
    list.Append("pi", 1);
    list.Append("pi", 2);
    list.Append("pi ", 3);
    ASSERT_TRUE(list.Find("pi"));
    EXPECT_EQ(list.GetValue(), 1);
    EXPECT_FALSE(list.Find("Pi"));
    EXPECT_FALSE(list.Find("p"));
    ASSERT_TRUE(list.Find("pi "));
    EXPECT_EQ(list.GetValue(), 3);
}

// Without a current node, GetName gives an empty string and GetValue a default value, empty for
// strings and 0 for doubles; 2 is one past the end.
TEST(List2, GoToOutsideTheListLeavesNoCurrentNode) {
    List2<std::string> empty;
    empty.GoTo(0);
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetValue(), "");

    List2<double> list;
    Fill(list, {"a", "b"});
    for (int i : {2, 3, -1}) {
        list.GoTo(i);
        EXPECT_EQ(list.GetName(), "") << i;
        EXPECT_EQ(list.GetValue(), 0) << i;
    }
}

TEST(List2, RenameOverwritesTheCurrentNodeOnly) {
    List2<double> list;
    Fill(list, {"a", "b"});
    EXPECT_FALSE(list.Find("c"));
    list.Rename("x", 9); // no current node: nothing happens
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b"}));
    list.Find("a");
    list.Rename("a2", 5);
    EXPECT_EQ(list.GetValue(), 5);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a2", "b"}));
}

TEST(List2, RemoveWithoutCurrentNodeDoesNothing) {
    List2<double> list;
    Fill(list, {"a"});
    list.GoTo(5);
    list.Remove();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a"}));
}

// GoTo goes on from where it last arrived; these scripts move that position
// around and change the list under it, and every GoTo must still land where a
// walk from the first node would.
TEST(List2, GoToLandsRightWhateverCameBefore) {
    // A step uses position for GoTo and RemoveAt and name for FindAndRemove and Append; the field
    // it does not use is 0 or empty.
    enum class Op { GoTo, RemoveAt, FindAndRemove, Append, RemoveAll };
    struct Step {
        Op op;
        int position;
        const char* name;
    };
    struct Script {
        const char* why;
        std::vector<Step> steps;
    };
    // Traced: in the third script GoTo 4 lands on "e"; removing "b" moves "e" to index 3, so GoTo
    // 3 must give "e" and GoTo 4 must give "f".
    const Script scripts[] = {
        {"forwards, then back, then on past the end",
         {{Op::GoTo, 4, ""},
          {Op::GoTo, 1, ""},
          {Op::GoTo, 2, ""},
          {Op::GoTo, 5, ""},
          {Op::GoTo, 6, ""},
          {Op::GoTo, 0, ""},
          {Op::GoTo, 5, ""}}},
        {"backwards one by one",
         {{Op::GoTo, 5, ""},
          {Op::GoTo, 4, ""},
          {Op::GoTo, 3, ""},
          {Op::GoTo, 2, ""},
          {Op::GoTo, 1, ""},
          {Op::GoTo, 0, ""}}},
        {"a node before the last position goes",
         {{Op::GoTo, 4, ""}, {Op::FindAndRemove, 0, "b"}, {Op::GoTo, 3, ""}, {Op::GoTo, 4, ""}}},
        {"the node at the last position goes",
         {{Op::RemoveAt, 2, ""},
          {Op::GoTo, 2, ""},
          {Op::GoTo, 1, ""},
          {Op::RemoveAt, 1, ""},
          {Op::GoTo, 1, ""}}},
        {"a node after the last position goes",
         {{Op::GoTo, 1, ""}, {Op::FindAndRemove, 0, "e"}, {Op::GoTo, 4, ""}, {Op::GoTo, 5, ""}}},
        {"the first and the last node go while remembered",
         {{Op::RemoveAt, 0, ""},
          {Op::GoTo, 0, ""},
          {Op::RemoveAt, 4, ""},
          {Op::GoTo, 3, ""},
          {Op::Append, 0, "g"},
          {Op::GoTo, 4, ""}}},
        {"removing from the front, as emptying does",
         {{Op::RemoveAt, 0, ""},
          {Op::RemoveAt, 0, ""},
          {Op::RemoveAt, 0, ""},
          {Op::GoTo, 2, ""},
          {Op::GoTo, 0, ""}}},
        {"a negative position in between",
         {{Op::GoTo, 3, ""}, {Op::GoTo, -1, ""}, {Op::GoTo, 3, ""}, {Op::GoTo, 4, ""}}},
        {"emptying forgets every position",
         {{Op::GoTo, 3, ""},
          {Op::RemoveAll, 0, ""},
          {Op::GoTo, 0, ""},
          {Op::Append, 0, "x"},
          {Op::Append, 0, "y"},
          {Op::GoTo, 1, ""},
          {Op::GoTo, 0, ""},
          {Op::GoTo, 3, ""}}},
    };
    for (const Script& script : scripts) {
        List2<double> list;
        // The model is changed together with the list at every step, so model[i] is always what
        // GoTo(i) must find.
        std::vector<std::string> model = {"a", "b", "c", "d", "e", "f"};
        for (const std::string& name : model)
            list.Append(name, 0);
        for (const Step& step : script.steps) {
            // Any position outside the model, negative ones included, must leave no current node,
            // so the expected name is empty.
            const bool inModel =
                step.position >= 0 && step.position < static_cast<int>(model.size());
            switch (step.op) {
            case Op::GoTo:
                list.GoTo(step.position);
                EXPECT_EQ(list.GetName(), inModel ? model[step.position] : "")
                    << script.why << ", GoTo " << step.position;
                break;
            case Op::RemoveAt:
                list.GoTo(step.position);
                list.Remove();
                model.erase(model.begin() + step.position);
                break;
            case Op::FindAndRemove:
                list.Find(step.name);
                list.Remove();
                model.erase(std::find(model.begin(), model.end(), step.name));
                break;
            case Op::Append:
                list.Append(step.name, 0);
                model.push_back(step.name);
                break;
            case Op::RemoveAll:
                list.RemoveAll();
                model.clear();
                break;
            }
        }
        // A final full walk checks the whole order, not just the positions visited.
        EXPECT_EQ(Names(list), model) << script.why;
    }
}
