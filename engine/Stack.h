#pragma once
// Last in, first out: a singly linked list of nodes allocated one at a time.
#include <stdexcept>
#include <utility>

template <class T> class Stack {
  public:
    Stack() = default;
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack() {
        Empty();
        FreeAll(spare);
    }

    // A node popped before is used again, so a stack that keeps growing and
    // shrinking allocates only up to its deepest level.
    void Push(const T& e) {
        if (spare != nullptr) {
            spare->data = e; // first, so a failed copy loses no node
            temp = spare;
            spare = spare->link;
            temp->link = top;
        } else {
            temp = new Node{top, e};
        }
        top = temp;
    }

    // Callers test IsEmpty first; the check only keeps a slip from crashing.
    T Pop() {
        if (top == nullptr) throw std::logic_error("Pop on an empty stack");
        temp = top;
        top = top->link;
        T e = std::move(temp->data);
        temp->link = spare;
        spare = temp;
        return e;
    }

    const T& Peek() const {
        if (top == nullptr) throw std::logic_error("Peek on an empty stack");
        return top->data;
    }

    bool IsEmpty() const { return top == nullptr; }

    void Empty() { FreeAll(top); }

  private:
    struct Node {
        Node* link;
        T data;
    };

    void FreeAll(Node*& list) {
        while (list != nullptr) {
            temp = list;
            list = list->link;
            delete temp;
        }
    }

    Node* top = nullptr;
    Node* temp = nullptr;
    Node* spare = nullptr; // popped nodes, kept for the next Push
};
