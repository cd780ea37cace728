#include "engine/Queue.h"
#include "engine/Stack.h"

#include <gtest/gtest.h>

#include <string>

// Popped and dequeued nodes are kept and filled again; texts too long for a
// string's inline buffer show that a reused node holds only the new element.
namespace {
const std::string longText(40, 'L');
} // namespace

TEST(ContainerReuse, StackRefillsPoppedNodes) {
    Stack<std::string> stack;
    stack.Push(longText);
    stack.Push("b");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), longText);
    stack.Push("c");
    stack.Push(longText + "2");
    stack.Push("d");
    EXPECT_EQ(stack.Pop(), "d");
    EXPECT_EQ(stack.Pop(), longText + "2");
    EXPECT_EQ(stack.Peek(), "c");
    stack.Empty();
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push("e");
    EXPECT_EQ(stack.Pop(), "e");
}

TEST(ContainerReuse, QueueRefillsDequeuedNodes) {
    Queue<std::string> queue;
    for (int round = 0; round < 3; ++round) {
        queue.EnQueue(longText + std::to_string(round));
        queue.EnQueue("short");
        EXPECT_EQ(queue.DeQueue(), longText + std::to_string(round));
        queue.EnQueue("last");
        EXPECT_EQ(queue.DeQueue(), "short");
        EXPECT_EQ(queue.DeQueue(), "last");
        EXPECT_TRUE(queue.IsEmpty());
    }
}
