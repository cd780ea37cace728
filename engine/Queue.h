#pragma once
// First in, first out: a singly linked list of nodes allocated one at a time.
#include "engine/EngineMessages.h"

#include <utility>

template <class T> class Queue {
  public:
    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    ~Queue() { Empty(); }

    // Emptiness is judged by front alone.
    void EnQueue(const T& e) {
        Node* node = new Node{nullptr, e};
        if (front != nullptr)
            rear->link = node;
        else
            front = node;
        rear = node;
    }

    T DeQueue() {
        if (front == nullptr) throw ConstantMessage(msg::QueueEmpty);
        Node* old = front;
        front = front->link;
        if (front == nullptr) rear = nullptr; // never left dangling
        T e = std::move(old->data);
        delete old;
        return e;
    }

    bool IsEmpty() const { return front == nullptr; }

    void Empty() {
        while (front != nullptr) {
            Node* old = front;
            front = front->link;
            delete old;
        }
        rear = nullptr;
    }

  private:
    struct Node {
        Node* link;
        T data;
    };
    Node* front = nullptr;
    Node* rear = nullptr;
};
