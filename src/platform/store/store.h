// The key-value store that outlives the program. Changes stay in memory until Save, which also runs on a normal exit.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/world.h"

namespace motti {

// Reached with Use<Store>(). A key read as another type than it was written reads as absent.
class Store final : public Service {
 public:
  // Reads the world's store file. One that cannot be read is set aside under another name, never overwritten.
  Store();
  ~Store() override;

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int absent = 0) const;
  float GetFloat(std::string_view key, float absent = 0) const;
  std::string GetString(std::string_view key, std::string absent = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void Delete(std::string_view key);
  void DeleteAll();

  // True once, and only if an unreadable file was set aside when the store was read, so that the player can be told.
  [[nodiscard]] bool TakeSetAsideNotice();

  // Writes everything in one transaction. After a failure the last good save is still there.
  [[nodiscard]] bool Save();

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  const Values& All() const { return values_; }

 private:
  template <class T>
  T Get(std::string_view key, T absent) const;
  void Set(std::string_view key, Value value);
  void SetFileAside();

  std::string file_;
  Values values_;
  bool changed_ = false;
  bool may_write_ = true;   // false while an unreadable file is in the way
  bool set_aside_ = false;  // until the player has been told
};

}  // namespace motti
