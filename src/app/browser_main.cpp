// cnyplay in a browser page. A page has no command line, so the game starts as a plain run
// would: in the start menu, in a portrait view.
#include "app/browser_run.h"

int main() {
    return cny::app::RunInBrowser(cny::app::Options{});
}
