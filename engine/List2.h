#pragma once
// An ordered list of (name, value) nodes with a cursor `current` that Find and
// GoTo place and Rename, Remove, GetName and GetValue use. Names compare
// exactly: same length, same bytes.
//
// Nothing costs more with the length of the list than it must. GoTo goes on
// from the last position it reached, forwards or backwards, so walkers that
// ask for positions 0, 1, 2, ... are linear. Find and FindBy answer from an
// index made at their first use and kept up to date by every change, so a
// name test costs the same whatever else is in the list. Remove unlinks at
// once.
#include "engine/NameIndex.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

template <class T> class List2 {
  public:
    List2() = default;
    List2(const List2&) = delete;
    List2& operator=(const List2&) = delete;
    ~List2() { DeleteNodes(); }

    // The node is linked in only once it is filled and filed, so a failed
    // allocation leaves the list as it was. No duplicate test; current stays.
    void Append(const AnsiString& name, const T& value) {
        Node* const before = last;
        auto node = std::make_unique<Node>(Node{nullptr, before, name, value, nextOrder_});
        File(node.get(), node->name, nullptr);
        if (before != nullptr)
            before->link = node.get();
        else
            first = node.get();
        last = node.release();
        ++nextOrder_;
    }

    void Rename(const AnsiString& name, const T& value) {
        if (current == nullptr) return;
        AnsiString newName = name;
        T newValue = value;
        if (newName != current->name) File(current, newName, &current->name);
        current->name = std::move(newName);
        current->value = std::move(newValue);
    }

    // current = the first node in list order with this name, or none.
    bool Find(const AnsiString& name) { return FindBy(SameName, name); }

    // current = the first node in list order whose name has this key, or none.
    bool FindBy(NameKey keyOf, std::string_view key) {
        current = IndexBy(keyOf).First(key);
        return current != nullptr;
    }

    // current = the node at the 0-based position i, or none.
    void GoTo(std::int32_t i) { current = i < 0 ? nullptr : NodeAt(i); }

    // Walkers call GoTo(0), GoTo(1), ... until no node is current.
    bool HasCurrent() const { return current != nullptr; }

    // References stay valid until the node is removed or renamed.
    const AnsiString& GetName() const { return current != nullptr ? current->name : EmptyName(); }
    const T& GetValue() const { return current != nullptr ? current->value : EmptyValue(); }

    void Remove() {
        if (current == nullptr) return;
        for (const auto& index : indexes_)
            index->Drop(current, current->name);
        if (current->back == nullptr)
            first = current->link;
        else
            current->back->link = current->link;
        if (current->link == nullptr)
            last = current->back;
        else
            current->link->back = current->back;
        KeepMarkPast(current);
        delete current;
        current = nullptr;
    }

    void RemoveAll() {
        for (const auto& index : indexes_)
            index->Clear();
        DeleteNodes();
        last = nullptr;
        current = nullptr;
        mark_ = nullptr;
    }

  private:
    struct Node {
        Node* link;
        Node* back;
        AnsiString name;
        T value;
        std::uint64_t order; // grows along the list: nodes are only ever appended
    };
    using Index = NameIndex<Node>;

    static std::string_view SameName(std::string_view name) { return name; }

    static const AnsiString& EmptyName() {
        static const AnsiString empty;
        return empty;
    }
    static const T& EmptyValue() {
        static const T empty{};
        return empty;
    }

    Index& IndexBy(NameKey keyOf) {
        for (const auto& index : indexes_)
            if (index->KeyOf() == keyOf) return *index;
        auto made = std::make_unique<Index>(keyOf);
        for (Node* node = first; node != nullptr; node = node->link)
            made->Add(node, node->name);
        indexes_.push_back(std::move(made));
        return *indexes_.back();
    }

    // Files the node under `name` in every index, and takes it out from under
    // `oldName` where the key changes; all or nothing.
    void File(Node* node, std::string_view name, const AnsiString* oldName) {
        const auto keyChanges = [&](const Index& index) {
            return oldName == nullptr || !index.SameKey(*oldName, name);
        };
        std::size_t filed = 0;
        try {
            for (; filed < indexes_.size(); ++filed)
                if (keyChanges(*indexes_[filed])) indexes_[filed]->Add(node, name);
        } catch (...) {
            while (filed-- > 0)
                if (keyChanges(*indexes_[filed])) indexes_[filed]->Drop(node, name);
            throw;
        }
        if (oldName == nullptr) return;
        for (const auto& index : indexes_)
            if (keyChanges(*index)) index->Drop(node, *oldName);
    }

    // Starts from the remembered position when that is nearer than the first
    // node, and remembers where it arrives.
    Node* NodeAt(std::int32_t i) {
        Node* node = first;
        std::int32_t at = 0;
        if (mark_ != nullptr && (markIndex_ <= i || markIndex_ - i < i)) {
            node = mark_;
            at = markIndex_;
        }
        for (; node != nullptr && at > i; --at)
            node = node->back;
        for (; node != nullptr && at < i; ++at)
            node = node->link;
        if (node != nullptr) {
            mark_ = node;
            markIndex_ = at;
        }
        return node;
    }

    // The remembered position stays true when `leaving` is unlinked.
    void KeepMarkPast(const Node* leaving) {
        if (mark_ == nullptr) return;
        if (leaving == mark_) {
            mark_ = leaving->back;
            --markIndex_;
        } else if (leaving->order < mark_->order) {
            --markIndex_;
        }
    }

    void DeleteNodes() {
        while (first != nullptr) {
            Node* next = first->link;
            delete first;
            first = next;
        }
    }

    Node* first = nullptr;
    Node* last = nullptr;
    Node* current = nullptr;
    // A node whose position is known: where the last GoTo arrived.
    Node* mark_ = nullptr;
    std::int32_t markIndex_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<std::unique_ptr<Index>> indexes_;
};

// Calls visit(list) with each node current in turn, walking by GoTo(0), GoTo(1),
// ...; afterwards no node is current.
template <class T, class Visit> void ForEachNode(List2<T>& list, Visit visit) {
    for (std::int32_t position = 0;; ++position) {
        list.GoTo(position);
        if (!list.HasCurrent()) return;
        visit(static_cast<const List2<T>&>(list));
    }
}
