#include <cstring>
#include <iostream>

#include "script/script_api.h"
#include "shell/log.h"

int main(int argc, char** argv) {
  // --script-api: print every script-visible class and function, then exit.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--script-api") == 0) {
      printScriptApi(std::cout);
      return 0;
    }
  printLog("--------- ending with grace ----------");
  return 0;
}
