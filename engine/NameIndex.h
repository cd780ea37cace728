#pragma once
// The nodes of a list grouped by a key taken from their names, each group in
// list order, so that the first node with a given key is found without walking
// the list. The list files every node it links in and drops every node it
// unlinks or renames; a node needs a `name` and an `order` that grows along the
// list.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

// The key of a name; the name itself for exact matches.
using NameKey = std::string_view (*)(std::string_view name);

template <class Node> class NameIndex {
  public:
    explicit NameIndex(NameKey keyOf) : keyOf_(keyOf) {}

    NameKey KeyOf() const { return keyOf_; }
    bool SameKey(std::string_view a, std::string_view b) const { return keyOf_(a) == keyOf_(b); }

    // All or nothing: a failed allocation leaves the index as it was.
    void Add(Node* node, std::string_view name) {
        const std::string_view key = keyOf_(name);
        auto found = groups_.find(key);
        if (found == groups_.end()) {
            auto group = std::make_unique<Group>();
            group->key = key;
            const std::string_view ownKey = group->key;
            found = groups_.emplace(ownKey, std::move(group)).first;
        }
        try {
            found->second->nodes.insert(node);
        } catch (...) {
            if (found->second->nodes.empty()) groups_.erase(found);
            throw;
        }
    }

    void Drop(Node* node, std::string_view name) noexcept {
        const auto found = groups_.find(keyOf_(name));
        if (found == groups_.end()) return;
        found->second->nodes.erase(node);
        if (found->second->nodes.empty()) groups_.erase(found);
    }

    // The earliest node in list order whose name has this key, or none.
    Node* First(std::string_view key) const {
        const auto found = groups_.find(key);
        return found != groups_.end() ? *found->second->nodes.begin() : nullptr;
    }

    void Clear() noexcept { groups_.clear(); }

  private:
    struct EarlierInList {
        bool operator()(const Node* a, const Node* b) const { return a->order < b->order; }
    };
    struct Group {
        std::string key;
        std::set<Node*, EarlierInList> nodes;
    };

    NameKey keyOf_;
    // A group is never empty. Its map key views the group's own copy of the
    // key, which stays where it is while the group lives.
    std::unordered_map<std::string_view, std::unique_ptr<Group>> groups_;
};
