/*
 * Builds the route map on first call, so static entries can register before main.
 */
#include "routes.h"

namespace playtest {

std::map<std::string, Route>& routes() {
    static std::map<std::string, Route> all;
    return all;
}

}  // namespace playtest
