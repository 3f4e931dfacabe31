#pragma once
// How each C++ type crosses the bridge: its script type, how a value is pushed
// to Lua, how a Lua value is read back (by declared type: integers truncate
// and saturate, NaN reads as 0; floats are kept finite; strings take a
// number's or string's text, "" otherwise; an object of the wrong class reads
// as null), and how container fields appear to scripts (live views).

#include <lua.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/object.h"
#include "base/ref_list.h"
#include "script/lua_bridge.h"
#include "script/script_type.h"

// The operations a container view needs; one static table per container type.
struct ContainerViewOps {
  const ScriptType* type;
  std::size_t (*count)(void* container);
  // Pushes the element under the key at keyIndex, or nil when there is none.
  void (*get)(lua_State* state, void* container, Object* owner, int keyIndex);
  // Stores the value at valueIndex under the key; raises a script error when it cannot.
  void (*set)(lua_State* state, void* container, int keyIndex, int valueIndex);
  // Pushes a table of the entries in order: values 1..n, or for maps key, value, key, value...
  void (*entries)(lua_State* state, void* container, Object* owner);
  // Lists only (null otherwise): add, remove and test values, empty the list.
  void (*addLast)(lua_State* state, void* container, int valueIndex) = nullptr;
  void (*addFirst)(lua_State* state, void* container, int valueIndex) = nullptr;
  int (*remove)(lua_State* state, void* container, int valueIndex) = nullptr;
  int (*contains)(lua_State* state, void* container, int valueIndex) = nullptr;
  void (*clear)(void* container) = nullptr;
};

template <class T, class Enable = void>
struct ScriptValue;  // no specialisation: the type cannot be seen by scripts

template <class T>
const ScriptType& scriptTypeOf() {
  return ScriptValue<std::decay_t<T>>::type();
}

// Scalars: pushed and read by value; a field of such a type is assignable.
template <class T>
struct ScalarScriptValue {
  static constexpr bool assignable = true;
  static void pushField(lua_State* state, T& value, Object*) { ScriptValue<T>::push(state, value); }
  static void assign(lua_State* state, T& value, int index) {
    value = ScriptValue<T>::read(state, index);
  }
};

template <class T>
struct ScriptValue<T, std::enable_if_t<std::is_integral_v<T>>> : ScalarScriptValue<T> {
  static const ScriptType& type() {
    static const ScriptType t{sizeof(T) == 1   ? ScriptTypeKind::byteInteger
                              : sizeof(T) == 2 ? ScriptTypeKind::shortInteger
                              : sizeof(T) == 8 ? ScriptTypeKind::longInteger
                                               : ScriptTypeKind::integer};
    return t;
  }
  static void push(lua_State* state, T value) {
    lua_pushnumber(state, static_cast<lua_Number>(value));
  }
  static T read(lua_State* state, int index) {
    if constexpr (std::is_same_v<T, bool>)
      return lua_tonumber(state, index) != 0;
    else
      return toIntSaturating<T>(lua_tonumber(state, index));
  }
};

template <>
struct ScriptValue<float> : ScalarScriptValue<float> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::floatNumber};
    return t;
  }
  static void push(lua_State* state, float value) { lua_pushnumber(state, value); }
  static float read(lua_State* state, int index) {
    return finiteOrZero(lua_tonumber(state, index));
  }
};

template <>
struct ScriptValue<double> : ScalarScriptValue<double> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::doubleNumber};
    return t;
  }
  static void push(lua_State* state, double value) { lua_pushnumber(state, value); }
  static double read(lua_State* state, int index) { return lua_tonumber(state, index); }
};

template <>
struct ScriptValue<std::string> : ScalarScriptValue<std::string> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::string};
    return t;
  }
  static void push(lua_State* state, const std::string& value) {
    lua_pushlstring(state, value.data(), value.size());
  }
  static std::string read(lua_State* state, int index) {
    int kind = lua_type(state, index);
    if (kind != LUA_TSTRING && kind != LUA_TNUMBER) return std::string();
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return std::string(text, length);
  }
};

// Objects: handles. A value that is not a handle of this class reads as null.
template <class T>
struct ScriptValue<Ref<T>> : ScalarScriptValue<Ref<T>> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::object, &typeid(T)};
    return t;
  }
  static void push(lua_State* state, const Ref<T>& value) {
    pushScriptObject(state, value.get(), typeid(T));
  }
  static Ref<T> read(lua_State* state, int index) {
    return Ref<T>(dynamic_cast<T*>(toScriptObject(state, index)));
  }
};

template <class T>
struct ScriptValue<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static constexpr bool assignable = false;
  static const ScriptType& type() { return ScriptValue<Ref<T>>::type(); }
  static void push(lua_State* state, T* value) { pushScriptObject(state, value, typeid(T)); }
  // The object stays alive while the call runs: its handle is on the Lua stack.
  static T* read(lua_State* state, int index) {
    return dynamic_cast<T*>(toScriptObject(state, index));
  }
};

// ---- containers: live views with the owner kept alive ----

// Holds a container that a function returned by value, for as long as a
// script keeps the view on it.
template <class Container>
struct ReturnedContainer : Object {
  explicit ReturnedContainer(Container&& taken) : value(std::move(taken)) {}
  Container value;
};

template <class Container>
struct ContainerScriptValue {
  static constexpr bool assignable = false;
  // A container returned by value: a view (indexed like a field) of a copy
  // that lives while the script holds it.
  static void push(lua_State* state, Container value) {
    Ref<ReturnedContainer<Container>> held =
        makeRef<ReturnedContainer<Container>>(std::move(value));
    pushContainerView(state, held.get(), &held->value, ScriptValue<Container>::ops());
  }
  static void pushField(lua_State* state, Container& value, Object* owner) {
    pushContainerView(state, owner, &value, ScriptValue<Container>::ops());
  }
  static void assign(lua_State* state, Container&, int) {
    raiseScriptError(state, "a whole " + scriptTypeName(ScriptValue<Container>::type()) +
                                " cannot be assigned; write its elements");
  }
  // A container parameter: the view's container, or a script error.
  static Container* readContainer(lua_State* state, int index) {
    void* found = toContainerView(state, index, ScriptValue<Container>::ops());
    if (!found)
      raiseScriptError(state, "bad argument #" + std::to_string(index) + " (" +
                                  scriptTypeName(ScriptValue<Container>::type()) + " expected)");
    return static_cast<Container*>(found);
  }
};

// An index from Lua (a number key) into 0..size-1; false when outside.
inline bool scriptIndexInRange(lua_State* state, int keyIndex, std::size_t size, std::size_t& at) {
  if (lua_type(state, keyIndex) != LUA_TNUMBER) return false;
  double key = lua_tonumber(state, keyIndex);
  if (!(key >= 0) || key >= static_cast<double>(size)) return false;
  at = static_cast<std::size_t>(key);
  return true;
}

// Arrays (std::array, 1-D or nested for 2-D, and std::vector sized at run
// time): indexed from 0, elements read and written in place.
template <class Array, class E>
struct ArrayScriptValue : ContainerScriptValue<Array> {
  static void get(lua_State* state, void* container, Object* owner, int keyIndex) {
    auto& array = *static_cast<Array*>(container);
    std::size_t at;
    if (!scriptIndexInRange(state, keyIndex, array.size(), at)) return lua_pushnil(state);
    ScriptValue<E>::pushField(state, array[at], owner);
  }
  static void set(lua_State* state, void* container, int keyIndex, int valueIndex) {
    auto& array = *static_cast<Array*>(container);
    std::size_t at;
    if (!scriptIndexInRange(state, keyIndex, array.size(), at))
      raiseScriptError(state,
                       "array index out of range (size " + std::to_string(array.size()) + ")");
    ScriptValue<E>::assign(state, array[at], valueIndex);
  }
  static void entries(lua_State* state, void* container, Object* owner) {
    auto& array = *static_cast<Array*>(container);
    lua_createtable(state, static_cast<int>(array.size()), 0);
    int position = 0;
    for (E& element : array) {
      ScriptValue<E>::pushField(state, element, owner);
      lua_rawseti(state, -2, ++position);
    }
  }
  static std::size_t count(void* container) { return static_cast<Array*>(container)->size(); }
  static const ContainerViewOps& ops() {
    static const ContainerViewOps table{&ScriptValue<Array>::type(), count, get, set, entries};
    return table;
  }
};

template <class E, std::size_t N>
struct ScriptValue<std::array<E, N>> : ArrayScriptValue<std::array<E, N>, E> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::array, nullptr, &scriptTypeOf<E>(), N};
    return t;
  }
};

template <class E>
struct ScriptValue<std::vector<E>> : ArrayScriptValue<std::vector<E>, E> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::array, nullptr, &scriptTypeOf<E>(), 0};
    return t;
  }
};

// Lists of objects (RefList) and of plain values (std::list): count, index
// from 0, walk a snapshot, add, remove, test, clear.
template <class List, class E>
struct ListScriptValue : ContainerScriptValue<List> {
  template <class Visit>
  static void forEach(List& list, Visit&& visit) {
    if constexpr (requires { list.firstLink(); }) {
      for (auto* link = list.firstLink(); link; link = link->next) visit(link->value);
    } else {
      for (auto& value : list) visit(value);
    }
  }
  static void get(lua_State* state, void* container, Object* owner, int keyIndex) {
    List& list = *static_cast<List*>(container);
    std::size_t at;
    if (!scriptIndexInRange(state, keyIndex, list.size(), at)) return lua_pushnil(state);
    std::size_t position = 0;
    bool pushed = false;
    forEach(list, [&](auto& value) {
      if (position++ == at && !pushed) {
        ScriptValue<E>::push(state, value);
        pushed = true;
      }
    });
    if (!pushed) lua_pushnil(state);
  }
  static void set(lua_State* state, void*, int, int) {
    raiseScriptError(state, "list elements cannot be assigned; use addLast, addFirst or remove");
  }
  static void entries(lua_State* state, void* container, Object*) {
    List& list = *static_cast<List*>(container);
    lua_createtable(state, static_cast<int>(list.size()), 0);
    int position = 0;
    forEach(list, [&](auto& value) {
      ScriptValue<E>::push(state, value);
      lua_rawseti(state, -2, ++position);
    });
  }
  static std::size_t count(void* container) { return static_cast<List*>(container)->size(); }
  static void addLast(lua_State* state, void* container, int valueIndex) {
    E value = ScriptValue<E>::read(state, valueIndex);
    if constexpr (requires { value.get(); }) {
      if (!value) return;  // a null or wrong-class object is not added
    }
    if constexpr (requires { static_cast<List*>(container)->addLast(value); })
      static_cast<List*>(container)->addLast(std::move(value));
    else
      static_cast<List*>(container)->push_back(std::move(value));
  }
  static void addFirst(lua_State* state, void* container, int valueIndex) {
    E value = ScriptValue<E>::read(state, valueIndex);
    if constexpr (requires { value.get(); }) {
      if (!value) return;
    }
    if constexpr (requires { static_cast<List*>(container)->addFirst(value); })
      static_cast<List*>(container)->addFirst(std::move(value));
    else
      static_cast<List*>(container)->push_front(std::move(value));
  }
  static int remove(lua_State* state, void* container, int valueIndex) {
    E value = ScriptValue<E>::read(state, valueIndex);
    List& list = *static_cast<List*>(container);
    if constexpr (requires { list.remove(value.get()); }) {
      return value ? list.remove(value.get()) : 0;
    } else {
      for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == value) {
          list.erase(it);
          return 1;
        }
      return 0;
    }
  }
  static int contains(lua_State* state, void* container, int valueIndex) {
    E value = ScriptValue<E>::read(state, valueIndex);
    int found = 0;
    forEach(*static_cast<List*>(container), [&](auto& element) {
      if (element == value) found = 1;
    });
    return found;
  }
  static void clear(void* container) { static_cast<List*>(container)->clear(); }
  static const ContainerViewOps& ops() {
    static const ContainerViewOps table{&ScriptValue<List>::type(),
                                        count,
                                        get,
                                        set,
                                        entries,
                                        addLast,
                                        addFirst,
                                        remove,
                                        contains,
                                        clear};
    return table;
  }
};

template <class T>
struct ScriptValue<RefList<T>> : ListScriptValue<RefList<T>, Ref<T>> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::list, nullptr, &scriptTypeOf<Ref<T>>()};
    return t;
  }
};

// An optional list argument (a RefList<T>* parameter): nil gives null, a
// list view its own list, and a Lua table a new list of the values at 1..n
// that are handles of T (others are skipped, as addLast skips them).
template <class T>
struct ScriptValue<RefList<T>*> {
  static constexpr bool assignable = false;
  static const ScriptType& type() { return ScriptValue<RefList<T>>::type(); }
  struct Argument {
    RefList<T>* list = nullptr;
    std::unique_ptr<RefList<T>> built;
    RefList<T>* pointer() const { return built ? built.get() : list; }
  };
  static Argument readArgument(lua_State* state, int index) {
    Argument argument;
    if (lua_isnoneornil(state, index)) return argument;
    if (void* view = toContainerView(state, index, ScriptValue<RefList<T>>::ops())) {
      argument.list = static_cast<RefList<T>*>(view);
      return argument;
    }
    if (!lua_istable(state, index))
      raiseScriptError(state, "bad argument #" + std::to_string(index) + " (" +
                                  scriptTypeName(type()) + " or nil expected)");
    argument.built = std::make_unique<RefList<T>>();
    int count = static_cast<int>(lua_objlen(state, index));
    for (int position = 1; position <= count; ++position) {
      lua_rawgeti(state, index, position);
      if (T* value = dynamic_cast<T*>(toScriptObject(state, -1)))
        argument.built->addLast(Ref<T>(value));
      lua_pop(state, 1);
    }
    return argument;
  }
};

template <class E>
struct ScriptValue<std::list<E>> : ListScriptValue<std::list<E>, E> {
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::list, nullptr, &scriptTypeOf<E>()};
    return t;
  }
};

// Maps from string keys: `m[key]` reads (nil when absent) and writes an entry.
template <class E>
struct ScriptValue<std::map<std::string, E>> : ContainerScriptValue<std::map<std::string, E>> {
  using Map = std::map<std::string, E>;
  static const ScriptType& type() {
    static const ScriptType t{ScriptTypeKind::map, nullptr, &scriptTypeOf<E>()};
    return t;
  }
  static void get(lua_State* state, void* container, Object* owner, int keyIndex) {
    Map& map = *static_cast<Map*>(container);
    auto found = map.find(ScriptValue<std::string>::read(state, keyIndex));
    if (found == map.end()) return lua_pushnil(state);
    ScriptValue<E>::pushField(state, found->second, owner);
  }
  static void set(lua_State* state, void* container, int keyIndex, int valueIndex) {
    Map& map = *static_cast<Map*>(container);
    std::string key = ScriptValue<std::string>::read(state, keyIndex);
    if (lua_isnil(state, valueIndex)) {
      map.erase(key);  // `m[key] = nil` removes the entry, as with a Lua table
      return;
    }
    ScriptValue<E>::assign(state, map[key], valueIndex);
  }
  static void entries(lua_State* state, void* container, Object* owner) {
    Map& map = *static_cast<Map*>(container);
    lua_createtable(state, static_cast<int>(map.size() * 2), 0);
    int position = 0;
    for (auto& [key, value] : map) {
      lua_pushlstring(state, key.data(), key.size());
      lua_rawseti(state, -2, ++position);
      ScriptValue<E>::pushField(state, value, owner);
      lua_rawseti(state, -2, ++position);
    }
  }
  static std::size_t count(void* container) { return static_cast<Map*>(container)->size(); }
  static const ContainerViewOps& ops() {
    static const ContainerViewOps table{&type(), count, get, set, entries};
    return table;
  }
};
