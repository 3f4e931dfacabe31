#pragma once
// Named objects of one game object, ordered by name.

#include <map>
#include <string>

#include "base/object.h"

class ObjMap : public Object {
 public:
  // Stores the object only when the key is absent.
  void init(const std::string& key, Ref<Object> object);
  // Stores or replaces.
  void set(const std::string& key, Ref<Object> object);
  // The object under the key; null when absent.
  Ref<Object> get(const std::string& key);
  // Removes that one key.
  void clear(const std::string& key);

  std::map<std::string, Ref<Object>> map;
};
