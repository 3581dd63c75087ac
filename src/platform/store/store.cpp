/*
 * Keeps the values in a map, backed by an SQLite file that is read once at construction and
 * rewritten whole by a save. The constructor loads the file or, if that fails, moves it away and
 * starts empty. Getters and setters touch only the map; a change raises a flag, which a successful
 * Save clears and the destructor looks at. SQLite failures travel as StoreError up to the
 * constructor or Save, which log them, so callers see only absent values or a false result.
 */
#include "platform/store/store.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

#include "platform/core/log.h"

namespace motti {
namespace {

// SQLite stores NaN as NULL, so each row names its type: the index of the alternative in Store::Value.
enum StoredType { kInt, kFloat, kString };

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Closing it rolls back a transaction that is still open.
class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  Database(const std::string& file, int flags) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite usually hands over a connection even when opening fails, so it is owned before the
    // check can throw, and is closed either way.
    handle_.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, 2000);
  }

  void Run(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }
  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }
  // Tells whether there is a row to read.
  bool Next(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

 private:
  int Check(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) throw StoreError(sqlite3_errstr(status));
    return status;
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
};

// A NULL column gives an empty string. The length is asked for after the text, as fetching the
// text may convert the value, and it keeps any embedded zero bytes.
std::string TextOf(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// The columns are those of ReadFile's SELECT: 1 holds the type and 2 the value. A type number
// other than 0 or 1 is read as text.
Store::Value ValueOf(sqlite3_stmt* row) {
  switch (sqlite3_column_int(row, 1)) {
    case kInt:
      return sqlite3_column_int(row, 2);
    case kFloat:
      return sqlite3_column_type(row, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                        : static_cast<float>(sqlite3_column_double(row, 2));
    default:
      return TextOf(row, 2);
  }
}

Store::Values ReadFile(const std::string& file) {
  // Opened for writing, so that SQLite can roll back a save that was cut short.
  Database database(file, SQLITE_OPEN_READWRITE);
  // The full check, as the quick one passes a file cut short by a few bytes, whose index then misreads a key.
  const Database::Statement check = database.Prepare("PRAGMA integrity_check(1)");
  if (!database.Next(check) || TextOf(check.get(), 0) != "ok") throw StoreError("it is damaged");

  Store::Values values;
  if (!database.Next(database.Prepare("SELECT 1 FROM sqlite_schema"))) {
    // A first save that was cut short leaves an empty file; SQLite takes a file of one byte for the same.
    if (std::filesystem::file_size(file) > 0) throw StoreError("it is not a store");
    return values;
  }
  const Database::Statement rows = database.Prepare("SELECT key, type, value FROM store");
  while (database.Next(rows)) values.emplace(TextOf(rows.get(), 0), ValueOf(rows.get()));
  return values;
}

void WriteFile(const std::string& file, const Store::Values& values) {
  Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // The old rows are deleted inside the transaction, so a failure before COMMIT brings them back.
  database.Run(
      "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
      "DELETE FROM store");
  const Database::Statement insert = database.Prepare("INSERT INTO store VALUES (?, ?, ?)");
  for (const auto& [key, value] : values) {
    // SQLITE_STATIC makes no copy: the bytes must stay put until the row is stepped, and they do,
    // as the map is not changed here.
    sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(insert.get(), 2, static_cast<int>(value.index()));
    if (const auto* text = std::get_if<kString>(&value)) {
      sqlite3_bind_text(insert.get(), 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (const float* number = std::get_if<kFloat>(&value)) {
      sqlite3_bind_double(insert.get(), 3, *number);
    } else {
      sqlite3_bind_int(insert.get(), 3, std::get<kInt>(value));
    }
    database.Next(insert);
    // A statement must be reset before it can take the bindings of the next row.
    sqlite3_reset(insert.get());
  }
  database.Run("COMMIT");
}

}  // namespace

Store::Store() : file_(World::Current().Options().StoreFile) {
  std::error_code error;
  if (file_.empty() || !std::filesystem::is_regular_file(file_, error)) return;
  try {
    values_ = ReadFile(file_);
  } catch (const std::runtime_error& failure) {
    Log(fmt::format("cannot read the store {}: {}", file_, failure.what()));
    SetFileAside();
  }
}

Store::~Store() {
  if (changed_) std::ignore = Save();
}

int Store::GetInt(std::string_view key, int absent) const { return Get(key, absent); }
float Store::GetFloat(std::string_view key, float absent) const { return Get(key, absent); }
std::string Store::GetString(std::string_view key, std::string absent) const { return Get(key, std::move(absent)); }

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

// Deleting an absent key leaves nothing to save, and |= keeps an earlier change marked.
void Store::Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Store::DeleteAll() {
  values_.clear();
  changed_ = true;
}

// With no file name nothing is written, and the save still counts as done. A failure leaves
// changed_ as it was, so the destructor tries a pending change once more.
bool Store::Save() {
  try {
    if (!may_write_) throw StoreError("an unreadable file is in the way");
    if (!file_.empty()) WriteFile(file_, values_);
    changed_ = false;
    return true;
  } catch (const StoreError& failure) {
    Log(fmt::format("cannot save the store {}: {}", file_, failure.what()));
    return false;
  }
}

bool Store::TakeSetAsideNotice() { return std::exchange(set_aside_, false); }

template <class T>
T Store::Get(std::string_view key, T absent) const {
  // Nothing is converted: after SetInt of 3, GetFloat with an absent value of 1 gives 1.
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : absent;
}

void Store::Set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

// Takes the first free name: .unreadable, then .unreadable-2, then .unreadable-3. If the rename
// fails, the file stays where it is and may_write_ turns false, so that every later Save refuses
// instead of overwriting it.
void Store::SetFileAside() {
  std::error_code error;
  std::string aside = file_ + ".unreadable";
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable-{}", file_, number);
  }
  std::filesystem::rename(file_, aside, error);
  may_write_ = !error;
  set_aside_ = may_write_;
  if (may_write_) Log(fmt::format("it is kept as {}, and the game starts afresh", aside));
}

}  // namespace motti
