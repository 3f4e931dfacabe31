// The bridge as scripts see it: lookup order, conversions by declared type,
// the null handle, the dot form, wrong-class arguments, error texts, the
// environment chain and the sandbox.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "base/log.h"
#include "script/script_class.h"
#include "script/timer.h"
#include "script_test_support.h"

namespace {

// A script-visible object with a field of each converted kind (16-bit, unsigned 8-bit and 64-bit
// integers, float, double, string, object references, a fixed array, a nested array, an object
// list, a string list and a string-keyed map), plus methods that return, take objects and throw.
struct Probe : Object {
  int count = 0;
  std::int16_t small = 0;
  std::uint8_t tiny = 0;
  std::int64_t big = 0;
  float speed = 0;
  double precise = 0;
  std::string label;
  Ref<Probe> partner;
  Ref<Timer> timer;
  // Registered read-only below; the write test checks that it still holds 7 after the refused
  // write.
  int fixed = 7;
  int twin = 1;  // a field and a method share this name: the method wins
  std::array<int, 3> RGB{1, 2, 3};
  std::array<std::array<int, 2>, 2> grid{};
  RefList<Probe> members;
  std::list<std::string> names;
  std::map<std::string, Ref<Probe>> byName;

  int add(int a, int b) { return a + b; }
  std::string greet(const std::string& who) { return "hello " + who; }
  int twinMethod() { return 2; }
  int timerOrZero(Ref<Timer> t) { return t ? 1 : 0; }
  Ref<Probe> getPartner() { return partner; }
  float half(float v) { return v / 2; }
  // Its FatalError passes through the script and reaches the C++ caller of run.
  void fail() { throw FatalError("probe gave up"); }
  // A plain exception, by contrast, becomes a script error printed on standard error.
  void stumble() { throw std::runtime_error("probe stumbled"); }
  // Virtual so that ProbeChild's override answers 2 when a script calls kind on a child.
  virtual int kind() { return 1; }
};

struct ProbeChild : Probe {
  int extra = 5;
  int kind() override { return 2; }
};

}  // namespace

// Each registration maps a script name to a member pointer whose type sets the conversion used on
// read and write; "twin" is registered as both a field and a method, and lookup gives the method.
VANTREL_SCRIPT_CLASS(Probe, Object) {
  script.field("count", &Probe::count);
  script.field("small", &Probe::small);
  script.field("tiny", &Probe::tiny);
  script.field("big", &Probe::big);
  script.field("speed", &Probe::speed);
  script.field("precise", &Probe::precise);
  script.field("label", &Probe::label);
  script.field("partner", &Probe::partner);
  script.field("timer", &Probe::timer);
  // A read-only field can be read from scripts, but a write to it ends the program with
  // FatalError.
  script.readOnlyField("fixed", &Probe::fixed);
  script.field("twin", &Probe::twin);
  script.method("twin", &Probe::twinMethod);
  script.field("RGB", &Probe::RGB);
  script.field("grid", &Probe::grid);
  script.field("members", &Probe::members);
  script.field("names", &Probe::names);
  script.field("byName", &Probe::byName);
  script.method("add", &Probe::add);
  script.method("greet", &Probe::greet);
  script.method("timerOrZero", &Probe::timerOrZero);
  script.method("getPartner", &Probe::getPartner);
  script.method("half", &Probe::half);
  script.method("fail", &Probe::fail);
  script.method("stumble", &Probe::stumble);
  script.method("kind", &Probe::kind);
}

// Naming Probe as the base lets lookups on a ProbeChild fall through to Probe's fields and
// methods.
VANTREL_SCRIPT_CLASS(ProbeChild, Probe) {
  script.field("extra", &ProbeChild::extra);
}

namespace {

// Before each test the probe is registered under the global name "p", which every script below
// uses.
class Bridge : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    probe = makeRef<Probe>();
    registerObject(probe.get(), "p");
  }
  Ref<Probe> probe;
};

// Traced cases: int fields truncate toward zero (3.9 to 3, -3.9 to -3) and saturate at their
// limits (1e20 to 2147483647, 70000 into int16 to 32767, -5 into uint8 to 0); NaN, nil and
// non-numeric text read 0 and numeric text parses; float saturates at its largest value; numbers
// become strings, booleans the empty string, and an embedded NUL is kept.
TEST_F(Bridge, FieldWritesConvertByDeclaredType) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  (void)nan;
  struct Case {
    const char* assignment;
    const char* readBack;
    const char* expected;
  } cases[] = {
      {"p.count = 3.9", "p.count", "3"},
      {"p.count = -3.9", "p.count", "-3"},
      {"p.count = 1e20", "p.count", "2147483647"},
      {"p.count = -1e20", "p.count", "-2147483648"},
      {"p.count = 0/0", "p.count", "0"},
      {"p.count = '12'", "p.count", "12"},
      {"p.count = 'twelve'", "p.count", "0"},
      {"p.count = nil", "p.count", "0"},
      {"p.small = 70000", "p.small", "32767"},
      {"p.small = -70000", "p.small", "-32768"},
      {"p.tiny = 300", "p.tiny", "255"},
      {"p.tiny = -5", "p.tiny", "0"},
      {"p.big = 1e30", "p.big", "9.2233720368548e+18"},
      {"p.big = 2^40 + 0.5", "p.big", "1099511627776"},
      {"p.speed = 1.5", "p.speed", "1.5"},
      {"p.speed = 1e300", "p.speed", "3.4028234663853e+38"},
      {"p.speed = 0/0", "p.speed", "0"},
      {"p.precise = 1e300", "p.precise", "1e+300"},
      {"p.label = 42", "p.label", "42"},
      {"p.label = true", "p.label", ""},
      {"p.label = 'a\\0b'", "#p.label", "3"},
  };
  for (const Case& c : cases) {
    // Each case runs inside a function f that assigns, then returns tostring of the read-back, so
    // the expected text is Lua's printing of the converted value.
    EXPECT_EQ(run(std::string("function f() ") + c.assignment + " return tostring(" + c.readBack +
                  ") end"),
              c.expected)
        << c.assignment;
  }
  // The embedded NUL survives on the C++ side too: the string holds three bytes.
  EXPECT_EQ(probe->label, std::string("a\0b", 3));
}

TEST_F(Bridge, ArgumentsAndResultsConvertByDeclaredType) {
  // Arguments convert as fields do: 2.9 and -1.9 become 2 and -1, summing to 1; 1e20 saturates and
  // NaN reads 0, so the next sum is 2147483647.
  EXPECT_EQ(eval("p.add(2.9, -1.9)"), "1");
  EXPECT_EQ(eval("p.add(1e20, 0/0)"), "2147483647");
  EXPECT_EQ(eval("p.add()"), "0");  // missing arguments read as 0
  // A number passed to a string parameter becomes its text, and a table becomes the empty string.
  EXPECT_EQ(eval("p.greet(7)"), "hello 7");
  EXPECT_EQ(eval("p.greet({})"), "hello ");
  EXPECT_EQ(eval("p.half(3)"), "1.5");
  EXPECT_EQ(eval("p.kind()"), "1");
}

// An object parameter or field given an object of another class, a number or nil receives a null
// reference.
TEST_F(Bridge, ObjectArgumentOfWrongClassIsNull) {
  Ref<Timer> timer = makeRef<Timer>();
  registerObject(timer.get(), "t");
  EXPECT_EQ(eval("p.timerOrZero(t)"), "1");
  EXPECT_EQ(eval("p.timerOrZero(p)"), "0");
  EXPECT_EQ(eval("p.timerOrZero(5)"), "0");
  EXPECT_EQ(eval("p.timerOrZero(nil)"), "0");
  run("function f() p.timer = p end");  // a field takes null the same way
  EXPECT_FALSE(probe->timer);
  run("function f() p.timer = t end");
  EXPECT_EQ(probe->timer, timer);
}

TEST_F(Bridge, LookupOrderMethodsThenFieldsThenNil) {
  EXPECT_EQ(eval("p.twin()"), "2");  // the method, not the field of the same name
  EXPECT_EQ(eval("p.count"), "0");
  // A name that is neither a method nor a field reads nil rather than raising an error.
  EXPECT_EQ(eval("p.nothing"), "nil");
  Ref<ProbeChild> child = makeRef<ProbeChild>();
  registerObject(child.get(), "child");
  EXPECT_EQ(eval("child.extra"), "5");
  EXPECT_EQ(eval("child.add(1, 1)"), "2");  // inherited through the base chain
  EXPECT_EQ(eval("child.kind()"), "2");     // virtual calls reach the subclass
  registerObject(child.get(), "asBase");    // one handle per object, whatever the route
  EXPECT_EQ(eval("rawequal(child, asBase)"), "true");
}

TEST_F(Bridge, HandlesAreOnePerObjectAndKeepObjectsAlive) {
  probe->partner = makeRef<Probe>();
  // The field read and the method result give one handle, so it also works as a table key.
  EXPECT_EQ(eval("p.partner == p.getPartner()"), "true");
  EXPECT_EQ(eval("(function() local t = {} t[p.partner] = 1 return t[p.getPartner()] end)()"), "1");
  EXPECT_EQ(eval("p.add == p.add"), "true");  // the bound method is cached per object
  Probe* partner = probe->partner.get();
  run("kept = nil function f() kept = p.partner end");
  EXPECT_EQ(partner->references(), 2);  // the probe and the script's handle
}

TEST_F(Bridge, NullHandleReadsNilEverywhere) {
  // Reading a field or a method through the null handle gives nil rather than an error, and the
  // handle prints as "null".
  EXPECT_EQ(eval("p.partner.count"), "nil");
  EXPECT_EQ(eval("p.partner.add"), "nil");
  EXPECT_EQ(eval("p.partner == p.getPartner()"), "true");
  EXPECT_EQ(eval("tostring(p.partner)"), "null");
  EXPECT_EQ(eval("super.count"), "nil");  // no host: super is the null handle
  // The null handle is a userdata: `== nil` never holds; isNull is the test.
  EXPECT_EQ(eval("p.partner == nil"), "false");
  EXPECT_EQ(eval("isNull(p.partner)"), "true");
  EXPECT_EQ(eval("isNull(nil)"), "true");
  EXPECT_EQ(eval("isNull()"), "true");
  EXPECT_EQ(eval("isNull(p)"), "false");
  EXPECT_EQ(eval("isNull(p.RGB)"), "false");
  EXPECT_EQ(eval("isNull(0)"), "false");
  testing::internal::CaptureStderr();
  // Writing through the null handle is only a script error: run returns nullopt and the message
  // goes to standard error, unlike the fatal writes below.
  EXPECT_EQ(run("function f() p.partner.count = 1 return 'went on' end"), std::nullopt);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("cannot write count of a null object"), std::string::npos) << error;
}

TEST_F(Bridge, DotFormBindsTheObject) {
  EXPECT_EQ(eval("(function() local add = p.add return add(4, 5) end)()"), "9");
  EXPECT_EQ(eval("p.greet('pilot')"), "hello pilot");
}

// These writes end the program with FatalError even inside pcall; each message starts with the
// class and field name, which the check matches as a prefix.
TEST_F(Bridge, WritesToMethodsOrMissingFieldsAreFatalAndNameTheField) {
  struct Case {
    const char* code;
    const char* message;
  } cases[] = {
      {"p.tiem = 1", "ERROR: cannot write Probe.tiem: no such field"},
      {"p.add = 1", "ERROR: cannot write Probe.add: it is a method"},
      {"p.fixed = 1", "ERROR: cannot write Probe.fixed: it is read-only"},
      {"p.RGB = {}", "ERROR: cannot write Probe.RGB: a whole array[3] of int cannot be assigned"},
      {"pcall(function() p.tiem = 1 end)", "ERROR: cannot write Probe.tiem"},  // not swallowed
  };
  for (const Case& c : cases) {
    try {
      run(std::string("function f() ") + c.code + " end");
      ADD_FAILURE() << c.code << " did not end the program";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  EXPECT_EQ(probe->fixed, 7);
}

TEST_F(Bridge, CppExceptionsBecomeScriptErrors) {
  EXPECT_THROW(run("function f() p.fail() end"), FatalError);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("function f() p.stumble() end"), std::nullopt);
  // The error text carries the chunk name and line ("test:1:") before the exception's message.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR\ntest:1: probe stumbled\n");
  EXPECT_EQ(eval("p.add(1, 2)"), "3");  // the engine goes on
}

TEST_F(Bridge, ErrorTextsOnStandardError) {
  testing::internal::CaptureStderr();
  // A compile error returns no class and prints "Error loading script :" followed by the chunk
  // name and the parser's message.
  EXPECT_FALSE(TLuaClass::Create("function (", "broken"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error loading script :\nbroken:1: '<name>' expected near '('\n");

  testing::internal::CaptureStderr();
  // The top-level error is printed with the chunk name "top" and its line, 2.
  Ref<TLuaClass> failing = TLuaClass::Create("x = 1\nerror('top level failed')\ny = 2", "top");
  Ref<TLuaObject> object = TLuaObject::Create(failing.get());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR\ntop:2: top level failed\n");
  ASSERT_TRUE(object);  // still made, with what ran before the error
  EXPECT_EQ(object->Invoke("missing"), std::nullopt);

  testing::internal::CaptureStderr();
  EXPECT_EQ(run("function f() return nothing.here end"), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR\ntest:1: attempt to index global 'nothing' (a nil value)\n");
}

TEST_F(Bridge, InvokeResultsAndArguments) {
  Ref<TLuaClass> compiled = TLuaClass::Create(
      "function echo(...) return ... end\n"
      "function nothing() end\n"
      "function table() return {} end\n"
      "function describe(n, s, o, a) return n .. '|' .. s .. '|' .. tostring(o == p) .. '|' .. "
      "a[0] .. a[1] .. tostring(a[2]) end");
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get());
  // Invoke returns the first result as text: nil, no result and an undefined function give
  // nullopt, while a table gives the empty string.
  EXPECT_EQ(object->Invoke("echo", {ScriptArgument(5)}), "5");
  EXPECT_EQ(object->Invoke("echo", {ScriptArgument("text")}), "text");
  EXPECT_EQ(object->Invoke("echo", {ScriptArgument()}), std::nullopt);
  EXPECT_EQ(object->Invoke("nothing"), std::nullopt);
  EXPECT_EQ(object->Invoke("table"), "");
  EXPECT_EQ(object->Invoke("undefined"), std::nullopt);
  std::vector<ScriptArgument> array{ScriptArgument(7), ScriptArgument("b")};
  // An array argument arrives as a table indexed from 0 (a[0] = 7, a[1] = "b", a[2] nil), and an
  // object argument is the same handle as the global p, so o == p holds.
  EXPECT_EQ(object->Invoke("describe", {ScriptArgument(2.5), ScriptArgument("s"),
                                        ScriptArgument(Ref<Object>(probe)), ScriptArgument(array)}),
            "2.5|s|true|7bnil");
}

// Names resolve through the object's own environment, then the host's fields and methods, then the
// globals. Traced: the top level reads the host's count, 11, and stores 12 in the environment; f
// then sees count and self.count as 12, super.count as 11, the host's add giving 4, the global p
// and math.floor.
TEST_F(Bridge, EnvironmentChainSelfSuperHostThenGlobals) {
  Ref<Probe> host = makeRef<Probe>();
  host->count = 11;
  registerObject(probe.get(), "p");
  Ref<TLuaClass> compiled = TLuaClass::Create(
      "count = count + 1\n"  // reads the host's field, stores a new name in the environment
      "function f() return tostring(count) .. ' ' .. tostring(super.count) .. ' ' .. "
      "tostring(self.count) .. ' ' .. add(2, 2) .. ' ' .. tostring(p ~= nil) .. ' ' .. "
      "math.floor(2.5) end");
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get(), host.get());
  EXPECT_EQ(object->Invoke("f"), "12 11 12 4 true 2");
  // The host's field stays 11 and the globals get no count: the top-level assignment landed only
  // in the environment.
  EXPECT_EQ(host->count, 11);
  EXPECT_EQ(eval("count"), "nil");  // the new name did not reach the globals
}

// Two objects of one compiled class keep separate environments: a's n reaches 2 while b's first
// bump gives 1.
TEST_F(Bridge, ObjectsOfOneClassHaveTheirOwnEnvironment) {
  Ref<TLuaClass> compiled = TLuaClass::Create("n = 0 function bump() n = n + 1 return n end");
  Ref<TLuaObject> a = TLuaObject::Create(compiled.get());
  Ref<TLuaObject> b = TLuaObject::Create(compiled.get());
  a->Invoke("bump");
  EXPECT_EQ(a->Invoke("bump"), "2");
  EXPECT_EQ(b->Invoke("bump"), "1");
}

TEST_F(Bridge, GlobalBindingStaysUntilRebound) {
  Ref<TLuaClass> compiled = TLuaClass::Create("function f() return p.count end");
  Ref<TLuaObject> object = TLuaObject::Create(compiled.get());
  probe->count = 1;
  EXPECT_EQ(object->Invoke("f"), "1");
  Ref<Probe> other = makeRef<Probe>();
  other->count = 2;
  // Making another probe changes nothing; only registerObject rebinds p, and the function sees the
  // new binding on its next call.
  EXPECT_EQ(object->Invoke("f"), "1");
  registerObject(other.get(), "p");
  EXPECT_EQ(object->Invoke("f"), "2");
  // Registering null binds p to the null handle, so p.count reads nil and Invoke returns nullopt.
  registerObject(nullptr, "p");
  EXPECT_EQ(object->Invoke("f"), std::nullopt);  // the null handle: count reads nil
}

TEST_F(Bridge, ContainersAreLiveViews) {
  probe->members.addLast(makeRef<Probe>());
  probe->members.addLast(probe);
  probe->names = {"a", "b"};
  // Fixed arrays index from 0 and report their length: RGB {1, 2, 3} gives 1 + 3 + 3 = 7, and
  // index 3 is past the end and reads nil.
  EXPECT_EQ(eval("p.RGB[0] + p.RGB[2] + #p.RGB"), "7");
  EXPECT_EQ(eval("p.RGB == p.RGB"), "true");  // an object keeps the views of its fields
  EXPECT_EQ(eval("p.RGB[3]"), "nil");
  // Writes go straight into the C++ members, converted by element type: 200.7 stored into an int
  // becomes 200.
  run("function f() p.RGB[1] = 200.7 p.grid[1][0] = 9 end");
  EXPECT_EQ(probe->RGB[1], 200);
  EXPECT_EQ(probe->grid[1][0], 9);
  // Object lists also index from 0: members[1] is the second entry, the probe itself, and
  // members[2] is nil.
  EXPECT_EQ(
      eval("#p.members .. ' ' .. tostring(p.members[1] == p) .. ' ' .. tostring(p.members[2])"),
      "2 true nil");
  EXPECT_EQ(
      eval("(function() local n = 0 for m in p.members.each() do n = n + 1 end return n end)()"),
      "2");
  // remove drops the probe from members, and addFirst puts z before a and b.
  run("function f() p.members.remove(p) p.members.addLast(5) p.names.addFirst('z') end");
  EXPECT_EQ(probe->members.size(), 1u);  // 5 is no Probe: not added
  EXPECT_EQ(probe->names.front(), "z");
  EXPECT_EQ(eval("p.names.contains('b')"), "1");
  // Assigning nil to a map key removes it, so of me and x only me remains.
  run("function f() p.byName.me = p p.byName['x'] = p p.byName.x = nil end");
  ASSERT_EQ(probe->byName.size(), 1u);
  EXPECT_EQ(eval("(function() local s = '' for k, v in p.byName.each() do s = s .. k .. tostring(v "
                 "== p) end return s end)()"),
            "metrue");
  probe->byName.clear();  // the map held the probe itself
  testing::internal::CaptureStderr();
  // An out-of-range array write is a script error, not a fatal one: run returns nullopt.
  EXPECT_EQ(run("function f() p.RGB[5] = 1 return 1 end"), std::nullopt);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("array index out of range"),
            std::string::npos);
  probe->members.clear();
}

TEST_F(Bridge, ScriptsReachNothingOutsideTheGame) {
  // The sandbox removes file, process, package and debug access and the loaders that read files or
  // bytecode, while string, table and math stay.
  EXPECT_EQ(eval("tostring(io) .. tostring(os) .. tostring(package) .. tostring(debug) .. "
                 "tostring(dofile) .. tostring(loadfile) .. tostring(require) .. tostring(load) .. "
                 "tostring(string.dump)"),
            "nilnilnilnilnilnilnilnilnil");
  EXPECT_EQ(eval("string.format('%d', 3) .. table.concat({1, 2}) .. math.max(1, 4)"), "3124");
  // loadstring refuses text that starts with the precompiled-chunk signature and returns nil plus
  // the message, while source text still loads.
  EXPECT_EQ(eval("select(2, loadstring('\\27Lua'))"), "precompiled chunks are not accepted");
  EXPECT_EQ(eval("loadstring('return 5')()"), "5");
  // Objects' metatables are hidden behind the string "locked", and setmetatable on them is a
  // script error.
  EXPECT_EQ(eval("getmetatable(p)"), "locked");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("function f() io.open('/etc/passwd') end"), std::nullopt);
  EXPECT_EQ(run("function f() os.execute('true') end"), std::nullopt);
  EXPECT_EQ(run("function f() require('socket') end"), std::nullopt);
  EXPECT_EQ(run("function f() setmetatable(p, {}) end"), std::nullopt);
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("attempt to index global 'io'"), std::string::npos) << errors;
  EXPECT_NE(errors.find("attempt to call global 'require'"), std::string::npos) << errors;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(TLuaClass::Create("\x1bLuaQ"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error loading script :\nprecompiled chunks are not accepted\n");
}

TEST_F(Bridge, EndlessLoopIsStoppedByTheInstructionGuard) {
  // With a limit of 200000 instructions the endless top-level loop is stopped with a message
  // naming the chunk and line, and the object is still made.
  setScriptInstructionLimit(200'000);
  testing::internal::CaptureStderr();
  Ref<TLuaClass> looping = TLuaClass::Create("while true do end", "loop");
  Ref<TLuaObject> object = TLuaObject::Create(looping.get());
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(error.rfind("ERROR\nloop:1: script stopped: it ran more than 200000 instructions", 0),
            0u)
      << error;
  EXPECT_TRUE(object);
  // A script cannot escape the guard by catching its error.
  testing::internal::CaptureStderr();
  // Catching the guard's error with pcall does not stop it: the outer loop still ends with the
  // call failing.
  EXPECT_EQ(run("function f() while true do pcall(function() while true do end end) end end"),
            std::nullopt);
  testing::internal::GetCapturedStderr();
  // The budget is per call from the game, so the next evaluation runs normally.
  EXPECT_EQ(eval("1 + 1"), "2");  // each call from the game has its own budget
}

TEST_F(Bridge, MemoryIsCapped) {
  scriptState();
  // An 8 MiB cap (8 << 20 = 8388608 bytes) makes the doubling string fail with "not enough memory"
  // as a script error, and the state stays usable afterwards.
  setScriptMemoryLimit(8u << 20);
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("function f() local s = 'x' while true do s = s .. s end end"), std::nullopt);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not enough memory"), std::string::npos);
  EXPECT_EQ(eval("'still' .. ' here'"), "still here");
}

}  // namespace
