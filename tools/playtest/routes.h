#pragma once

#include <functional>
#include <map>
#include <string>

namespace playtest {

class Player;

/// A scripted play-through. It fails by Player::fail(); it has finished when it returns.
using Route = std::function<void(Player&)>;

/// Every route, by name. A route file adds its own with a static `RouteEntry`.
std::map<std::string, Route>& routes();

struct RouteEntry {
    RouteEntry(const std::string& name, Route route) { routes().emplace(name, std::move(route)); }
};

}  // namespace playtest
