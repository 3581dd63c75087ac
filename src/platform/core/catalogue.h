#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace motti {

// A base for named constants of the content (templates, models, clips) that lets tools list them and find them by
// name. They enrol before main() and never change afterwards.
template <class T>
class Catalogued {
 public:
  Catalogued(const Catalogued&) = delete;
  Catalogued& operator=(const Catalogued&) = delete;

  std::string_view Name() const { return name_; }

  // In order of name.
  static std::vector<const T*> All() {
    std::vector<const T*> all;
    for (const Catalogued* entry : Entries()) all.push_back(static_cast<const T*>(entry));
    std::ranges::stable_sort(all, {}, &T::Name);
    return all;
  }
  static const T* Find(std::string_view name) {
    const auto found = std::ranges::find(Entries(), name, &Catalogued::name_);
    return found == Entries().end() ? nullptr : static_cast<const T*>(*found);
  }

 protected:
  // The name must be a literal.
  explicit Catalogued(std::string_view name) : name_(name) { Entries().push_back(this); }
  // Nameless, and listed nowhere.
  Catalogued() = default;
  ~Catalogued() { std::erase(Entries(), this); }

 private:
  static std::vector<const Catalogued*>& Entries() {
    static std::vector<const Catalogued*> entries;
    return entries;
  }

  std::string_view name_;
};

}  // namespace motti
