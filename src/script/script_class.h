#pragma once
// How a class makes itself visible to scripts: one short declarative list in
// the class's own .cpp (beside its methods, so it is always linked in):
//
//   VANTREL_SCRIPT_CLASS(Timer, Object) {
//     script.field("name", &Timer::name);          // read and written by type
//     script.field("maxTime", &Timer::maxTime);
//     script.method("tick", &Timer::tick);          // called in dot form: t.tick()
//     script.method("setInterval", &Timer::setInterval);
//   }
//
// The script name is the C++ class name; the base must be registered too
// (Object is). Field and parameter types come from the C++ declarations: int,
// short (16-bit), byte (8-bit), long (64-bit), bool (seen as int 0/1), float,
// double, std::string, Ref<T> or T* of an Object class; fields may also be
// arrays (std::array, nested for 2-D, or std::vector), lists (RefList<T>,
// std::list<E>) and maps (std::map<std::string, E>), which scripts see as
// live views (see the modding section of README.md). `readOnlyField` gives a
// field scripts may read but not write; `property` a field computed by a
// getter (and stored by a setter when one is given).
//
// Global functions register the same way:
//
//   VANTREL_SCRIPT_FUNCTIONS(namedTimers) {
//     script.function("namedTimerTick", &namedTimerTick);
//   }

#include <cstring>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "script/script_registry.h"
#include "script/script_values.h"

namespace script_detail {

// How an argument is held while the call runs: a container by reference
// (its live view), an optional list by pointer (with the list built from a
// Lua table, if one was given), anything else by value.
template <class P, class Enable = void>
struct ArgumentStorage {
  using Value = std::decay_t<P>;
  using Held = Value;
  static Held read(lua_State* state, int index) { return ScriptValue<Value>::read(state, index); }
  static Held& pass(Held& held) { return held; }
};

template <class P>
struct ArgumentStorage<P, std::enable_if_t<std::is_lvalue_reference_v<P> &&
                                           !std::is_const_v<std::remove_reference_t<P>>>> {
  using Value = std::decay_t<P>;
  using Held = Value*;
  static Held read(lua_State* state, int index) {
    return ScriptValue<Value>::readContainer(state, index);
  }
  static Value& pass(Held& held) { return *held; }
};

template <class P>
struct ArgumentStorage<P, std::void_t<typename ScriptValue<std::decay_t<P>>::Argument>> {
  using Value = std::decay_t<P>;
  using Held = typename ScriptValue<Value>::Argument;
  static Held read(lua_State* state, int index) {
    return ScriptValue<Value>::readArgument(state, index);
  }
  static Value pass(Held& held) { return held.pointer(); }
};

template <class P>
struct Parameter : ArgumentStorage<P> {};

template <class R, class... A, class Call, std::size_t... I>
int invokeIndexed(lua_State* state, Call& call, std::index_sequence<I...>) {
  std::tuple<typename Parameter<A>::Held...> held{
      Parameter<A>::read(state, static_cast<int>(I) + 1)...};
  (void)held;
  if constexpr (std::is_void_v<R>) {
    call(Parameter<A>::pass(std::get<I>(held))...);
    return 0;
  } else {
    ScriptValue<std::decay_t<R>>::push(state, call(Parameter<A>::pass(std::get<I>(held))...));
    return 1;
  }
}

template <class Fn>
struct Callable;

template <class R, class C, class... A>
struct Callable<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Parameters = std::tuple<A...>;
  template <class Self>
  static int call(lua_State* state, Self* self, R (C::*fn)(A...)) {
    auto bound = [&](auto&&... args) -> R {
      return (self->*fn)(std::forward<decltype(args)>(args)...);
    };
    return invokeIndexed<R, A...>(state, bound, std::index_sequence_for<A...>{});
  }
};

template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const> {
  using Class = C;
  using Result = R;
  using Parameters = std::tuple<A...>;
  template <class Self>
  static int call(lua_State* state, Self* self, R (C::*fn)(A...) const) {
    auto bound = [&](auto&&... args) -> R {
      return (self->*fn)(std::forward<decltype(args)>(args)...);
    };
    return invokeIndexed<R, A...>(state, bound, std::index_sequence_for<A...>{});
  }
};

template <class R, class... A>
struct Callable<R (*)(A...)> {
  using Result = R;
  using Parameters = std::tuple<A...>;
  static int call(lua_State* state, R (*fn)(A...)) {
    auto bound = [&](auto&&... args) -> R { return fn(std::forward<decltype(args)>(args)...); };
    return invokeIndexed<R, A...>(state, bound, std::index_sequence_for<A...>{});
  }
};

template <class T>
void storeCallee(ScriptCallee& callee, const T& value) {
  static_assert(sizeof(T) <= sizeof(callee.bytes) && std::is_trivially_copyable_v<T>);
  std::memcpy(callee.bytes, &value, sizeof(T));
}

template <class T>
T loadCallee(const void* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

template <class Tuple>
struct ParameterTypes;
template <class... A>
struct ParameterTypes<std::tuple<A...>> {
  static std::vector<const ScriptType*> list() { return {&scriptTypeOf<A>()...}; }
};

template <class R>
const ScriptType* resultType() {
  if constexpr (std::is_void_v<R>) {
    static const ScriptType none{ScriptTypeKind::none};
    return &none;
  } else {
    return &scriptTypeOf<R>();
  }
}

template <class M, class T>
void getField(lua_State* state, Object* object, const ScriptMember& member) {
  T M::*pointer = loadCallee<T M::*>(member.callee.bytes);
  ScriptValue<T>::pushField(state, static_cast<M*>(object)->*pointer, object);
}

template <class M, class T>
void setField(lua_State* state, Object* object, const ScriptMember& member, int valueIndex) {
  T M::*pointer = loadCallee<T M::*>(member.callee.bytes);
  ScriptValue<T>::assign(state, static_cast<M*>(object)->*pointer, valueIndex);
}

template <class C, class T>
struct PropertyFunctions {
  T (*getter)(C&);
  void (*setter)(C&, T);
};

template <class C, class T>
void getProperty(lua_State* state, Object* object, const ScriptMember& member) {
  auto functions = loadCallee<PropertyFunctions<C, T>>(member.callee.bytes);
  ScriptValue<std::decay_t<T>>::push(state, functions.getter(*static_cast<C*>(object)));
}

template <class C, class T>
void setProperty(lua_State* state, Object* object, const ScriptMember& member, int valueIndex) {
  auto functions = loadCallee<PropertyFunctions<C, T>>(member.callee.bytes);
  functions.setter(*static_cast<C*>(object), ScriptValue<std::decay_t<T>>::read(state, valueIndex));
}

template <class Fn>
int callMethod(lua_State* state, Object* object, const void* callee) {
  using Class = typename Callable<Fn>::Class;
  return Callable<Fn>::call(state, static_cast<Class*>(object), loadCallee<Fn>(callee));
}

template <class Fn>
int callFunction(lua_State* state, Object*, const void* callee) {
  return Callable<Fn>::call(state, loadCallee<Fn>(callee));
}

}  // namespace script_detail

// Declares the fields and methods of class C; see the top of this file.
template <class C>
class ScriptClassBuilder {
 public:
  explicit ScriptClassBuilder(ScriptClass& scriptClass) : class_(scriptClass) {}

  // A field read and written by its declared type (containers: elements only).
  template <class M, class T>
  ScriptClassBuilder& field(const char* name, T M::*pointer) {
    static_assert(std::is_base_of_v<M, C>, "the field belongs to another class");
    ScriptMember& member = add(name, false);
    member.type = &scriptTypeOf<T>();
    member.writable = ScriptValue<T>::assignable;
    member.get = &script_detail::getField<M, T>;
    member.set = &script_detail::setField<M, T>;
    script_detail::storeCallee(member.callee, pointer);
    return *this;
  }

  // A field scripts may read but not write.
  template <class M, class T>
  ScriptClassBuilder& readOnlyField(const char* name, T M::*pointer) {
    field(name, pointer);
    class_.members.back().writable = false;
    return *this;
  }

  // A field computed by getter (and stored by setter when given).
  template <class T>
  ScriptClassBuilder& property(const char* name, T (*getter)(C&), void (*setter)(C&, T) = nullptr) {
    ScriptMember& member = add(name, false);
    member.type = &scriptTypeOf<T>();
    member.writable = setter != nullptr;
    member.get = &script_detail::getProperty<C, T>;
    member.set = &script_detail::setProperty<C, T>;
    script_detail::storeCallee(member.callee,
                               script_detail::PropertyFunctions<C, T>{getter, setter});
    return *this;
  }

  // A method, called in dot form with its declared parameter types.
  template <class Fn>
  ScriptClassBuilder& method(const char* name, Fn function) {
    using Traits = script_detail::Callable<Fn>;
    static_assert(std::is_base_of_v<typename Traits::Class, C>,
                  "the method belongs to another class");
    ScriptMember& member = add(name, true);
    member.type = script_detail::resultType<typename Traits::Result>();
    member.parameters = script_detail::ParameterTypes<typename Traits::Parameters>::list();
    member.call = &script_detail::callMethod<Fn>;
    script_detail::storeCallee(member.callee, function);
    return *this;
  }

 private:
  ScriptMember& add(const char* name, bool isMethod) {
    ScriptMember& member = class_.members.emplace_back();
    member.name = name;
    member.isMethod = isMethod;
    member.owner = &class_;
    return member;
  }

  ScriptClass& class_;
};

// Declares global functions scripts may call.
class ScriptFunctionBuilder {
 public:
  template <class R, class... A>
  ScriptFunctionBuilder& function(const char* name, R (*pointer)(A...)) {
    using Fn = R (*)(A...);
    ScriptMember member;
    member.name = name;
    member.isMethod = true;
    member.type = script_detail::resultType<R>();
    member.parameters = {&scriptTypeOf<A>()...};
    member.call = &script_detail::callFunction<Fn>;
    script_detail::storeCallee(member.callee, pointer);
    scriptRegistry().addFunction(std::move(member));
    return *this;
  }
};

template <class C, class Base>
bool registerScriptClass(const char* name, void (*declare)(ScriptClassBuilder<C>&)) {
  static_assert(std::is_base_of_v<Base, C> && std::is_base_of_v<Object, C>);
  ScriptClass& added = scriptRegistry().addClass(name, typeid(C), &typeid(Base));
  ScriptClassBuilder<C> builder(added);
  declare(builder);
  return true;
}

inline bool registerScriptFunctions(void (*declare)(ScriptFunctionBuilder&)) {
  ScriptFunctionBuilder builder;
  declare(builder);
  return true;
}

#define VANTREL_SCRIPT_CLASS(Class, Base)                                      \
  static void declareScriptMembers_##Class(ScriptClassBuilder<Class>& script); \
  [[maybe_unused]] static const bool scriptClassRegistered_##Class =           \
      registerScriptClass<Class, Base>(#Class, &declareScriptMembers_##Class); \
  static void declareScriptMembers_##Class(ScriptClassBuilder<Class>& script)

#define VANTREL_SCRIPT_FUNCTIONS(Group)                                      \
  static void declareScriptFunctions_##Group(ScriptFunctionBuilder& script); \
  [[maybe_unused]] static const bool scriptFunctionsRegistered_##Group =     \
      registerScriptFunctions(&declareScriptFunctions_##Group);              \
  static void declareScriptFunctions_##Group(ScriptFunctionBuilder& script)
