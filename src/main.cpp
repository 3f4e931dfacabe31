#include "shell/log.h"

int main() {
  printLog("--------- ending with grace ----------");
  return 0;
}
