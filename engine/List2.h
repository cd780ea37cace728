#pragma once
// An ordered list of (name, value) nodes with a cursor `current` that Find and
// GoTo place and Rename, Remove, GetName and GetValue use. Names compare
// exactly: same length, same bytes.
#include "platform/rtl/AnsiString.h"

#include <cstdint>

template <class T> class List2 {
  public:
    List2() = default;
    List2(const List2&) = delete;
    List2& operator=(const List2&) = delete;
    ~List2() {
        while (first != nullptr) {
            Node* next = first->link;
            delete first;
            first = next;
        }
    }

    // The node is linked in only once it is filled, so a failed allocation
    // leaves the list as it was. No duplicate test; current stays.
    void Append(const AnsiString& name, const T& value) {
        Node* node = new Node{nullptr, name, value};
        if (first != nullptr)
            last->link = node;
        else
            first = node;
        last = node;
    }

    void Rename(const AnsiString& name, const T& value) {
        if (current == nullptr) return;
        current->name = name;
        current->value = value;
    }

    bool Find(const AnsiString& name) {
        current = first;
        while (current != nullptr && current->name != name)
            current = current->link;
        return current != nullptr;
    }

    void GoTo(std::int32_t i) {
        current = i < 0 ? nullptr : first;
        while (current != nullptr && i-- > 0)
            current = current->link;
    }

    // Walkers call GoTo(0), GoTo(1), ... until no node is current.
    bool HasCurrent() const { return current != nullptr; }

    // References stay valid until the node is removed or renamed.
    const AnsiString& GetName() const { return current != nullptr ? current->name : EmptyName(); }
    const T& GetValue() const { return current != nullptr ? current->value : EmptyValue(); }

    void Remove() {
        if (current == nullptr) return;
        Node* before = nullptr;
        for (Node* n = first; n != current; n = n->link)
            before = n;
        if (before == nullptr)
            first = current->link;
        else
            before->link = current->link;
        if (current == last) last = before;
        delete current;
        current = nullptr;
    }

    void RemoveAll() {
        while (first != nullptr) {
            current = first;
            Remove();
        }
    }

  private:
    struct Node {
        Node* link;
        AnsiString name;
        T value;
    };

    static const AnsiString& EmptyName() {
        static const AnsiString empty;
        return empty;
    }
    static const T& EmptyValue() {
        static const T empty{};
        return empty;
    }

    Node* first = nullptr;
    Node* last = nullptr;
    Node* current = nullptr;
};
