#pragma once
// Last in, first out: a singly linked list of nodes allocated one at a time.
#include <stdexcept>
#include <utility>

template <class T> class Stack {
  public:
    Stack() = default;
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack() { Empty(); }

    void Push(const T& e) {
        temp = new Node{top, e};
        top = temp;
    }

    // Callers test IsEmpty first; the check only keeps a slip from crashing.
    T Pop() {
        if (top == nullptr) throw std::logic_error("Pop on an empty stack");
        temp = top;
        top = top->link;
        T e = std::move(temp->data);
        delete temp;
        return e;
    }

    const T& Peek() const {
        if (top == nullptr) throw std::logic_error("Peek on an empty stack");
        return top->data;
    }

    bool IsEmpty() const { return top == nullptr; }

    void Empty() {
        while (top != nullptr) {
            temp = top;
            top = top->link;
            delete temp;
        }
    }

  private:
    struct Node {
        Node* link;
        T data;
    };
    Node* top = nullptr;
    Node* temp = nullptr;
};
