/*
 * Registers ObjMap for scripts and implements its store of object references under keys that
 * compare exactly, case included.
 */
#include "script/obj_map.h"

#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(ObjMap, Object) {
  script.field("map", &ObjMap::map);
  script.method("init", &ObjMap::init);
  script.method("set", &ObjMap::set);
  script.method("get", &ObjMap::get);
  script.method("clear", &ObjMap::clear);
}

void ObjMap::init(const std::string& key, Ref<Object> object) {
  // try_emplace leaves an existing entry untouched.
  map.try_emplace(key, std::move(object));
}

void ObjMap::set(const std::string& key, Ref<Object> object) {
  map[key] = std::move(object);
}

Ref<Object> ObjMap::get(const std::string& key) {
  // find, unlike operator[], adds no entry for a missing key.
  auto found = map.find(key);
  return found == map.end() ? Ref<Object>() : found->second;
}

void ObjMap::clear(const std::string& key) {
  map.erase(key);
}
