/*
 * Runs the app unless parsing the command line yields an exit code.
 */
#include "app/AppOptions.h"
#include "app/ZorbelApp.h"

int main(int argc, char** argv) {
  zorbel::AppOptions options;
  if (auto exitCode = zorbel::ParseAppOptions(argc, argv, options)) return *exitCode;
  return zorbel::RunApp(options);
}
