// The component templates: loading every component script, looking
// templates up by name, making copies and listing names by category.
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "shell/content_check.h"
#include "shell/data_directories.h"
#include "ships/component.h"
#include "ships/content_script.h"

namespace {

bool endsWithLua(const std::string& name) {
  return name.size() >= 4 && toLowerText(name.substr(name.size() - 4)) == ".lua";
}

// What a loaded template must not hold; the reason, or "" when it is sound.
std::string templateFault(const Component& c) {
  if (hasStructureCharacters(c.name))
    return "its name contains one of [ ] { } (the text form and configuration files use them)";
  if (hasStructureCharacters(c.desc))
    return "its description contains one of [ ] { } (the text form uses them)";
  if (hasStructureCharacters(c.componentClass) || hasStructureCharacters(c.abilityName) ||
      hasStructureCharacters(c.weapon[0]) || hasStructureCharacters(c.weapon[1]))
    return "its class, ability or gun contains one of [ ] { }";
  if (!std::isfinite(c.mass)) return "its mass is not a finite number";
  return "";
}

}  // namespace

RefList<Component>& componentTemplates() {
  static RefList<Component> templates;
  return templates;
}

Component* findComponentTemplate(const std::string& name) {
  for (auto* link = componentTemplates().firstLink(); link; link = link->next)
    if (link->value->name == name) return link->value.get();
  return nullptr;
}

Component* findComponentTemplateIgnoringCase(const std::string& name) {
  for (auto* link = componentTemplates().firstLink(); link; link = link->next)
    if (equalsIgnoringCase(link->value->name, name)) return link->value.get();
  return nullptr;
}

void loadAllComponents() {
  const std::string& folder = dataDirectories.componentSourceDir;
  scriptIndex& table = scriptTables().componentScripts;
  for (const std::string& file : listDirectory(folder)) {
    if (file.empty() || file == "." || file == ".." || !endsWithLua(file)) continue;
    if (!isSafeFileName(file)) {
      noteContentProblem("component script " + folder + file + ": not a plain file name, skipped");
      continue;
    }
    Ref<Component> c = makeRef<Component>();
    std::string problem;
    if (!runContentScriptInit(table, file, folder + file, c.get(), "c", &problem))
      noteContentProblem("component script " + folder + file + ": " + problem);
    std::string fault = templateFault(*c);
    if (!fault.empty()) {
      noteContentProblem("component script " + folder + file + ": " + fault + ", refused");
      continue;
    }
    if (c->name.empty()) noteContentProblem("component script " + folder + file + ": no name set");
    componentTemplates().addLast(c);
  }
  registerObject(nullptr, "c");
}

void clearComponentTemplates() {
  componentTemplates().clear();
  scriptTables().componentScripts.clear();
}

Ref<Component> newComponent(const std::string& name) {
  Ref<Component> c = makeRef<Component>();
  c->copyComp(nullptr, name);
  if (c->componentClass == "engine" && c->addon == 0) c->locked = 1;
  return c;
}

std::vector<std::string> componentNamesByCategory(RefList<Component>& list,
                                                  const std::string& category, int onlyPlayable) {
  std::string kind = toLowerText(category);
  std::vector<std::string> names;
  for (auto* link = list.firstLink(); link; link = link->next) {
    const Component& c = *link->value;
    bool gun = c.componentClass == "gun" && c.addon == 0;
    bool passes = kind == "all"         ? true
                  : kind == "most"      ? c.componentClass != "engine" && c.addon == 0
                  : kind == "weapons"   ? gun
                  : kind == "primary"   ? gun && c.alt == 0
                  : kind == "secondary" ? gun && c.alt == 1
                  : kind == "abilities" ? !c.abilityName.empty()
                                        : false;
    if (passes && onlyPlayable != 0 && c.playable == 0) passes = false;
    if (passes) names.push_back(c.name);
  }
  return names;
}

VANTREL_SCRIPT_FUNCTIONS(componentLibrary) {
  script.function("newComponent", &newComponent);
}
