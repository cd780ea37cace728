#pragma once
// First in, first out: a singly linked list of nodes allocated one at a time.
#include "engine/EngineMessages.h"

#include <utility>

template <class T> class Queue {
  public:
    Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    ~Queue() {
        Empty();
        FreeAll(spare);
    }

    // Emptiness is judged by front alone. A node dequeued before is used
    // again, so a queue that is filled and drained over and over stops
    // allocating.
    void EnQueue(const T& e) {
        Node* node = spare;
        if (node != nullptr) {
            node->data = e; // first, so a failed copy loses no node
            spare = node->link;
            node->link = nullptr;
        } else {
            node = new Node{nullptr, e};
        }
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
        old->link = spare;
        spare = old;
        return e;
    }

    bool IsEmpty() const { return front == nullptr; }

    void Empty() {
        FreeAll(front);
        rear = nullptr;
    }

  private:
    struct Node {
        Node* link;
        T data;
    };

    static void FreeAll(Node*& list) {
        while (list != nullptr) {
            Node* old = list;
            list = list->link;
            delete old;
        }
    }

    Node* front = nullptr;
    Node* rear = nullptr;
    Node* spare = nullptr; // dequeued nodes, kept for the next EnQueue
};
