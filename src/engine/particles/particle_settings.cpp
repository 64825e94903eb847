/*
 * Turns a property list into checked ParticleSettings. A table maps a key to a setter, which has
 * Reader convert the value and stores it in one member. The list is walked rather than the table,
 * so an absent key keeps its default and an unknown one is an error. A complaint is thrown as an
 * AssetError and ends the read, so a caller gets complete settings or none.
 */
#include "engine/particles/particle_settings.h"

#include <functional>
#include <map>

#include "engine/core/asset_error.h"
#include "engine/data/property_list.h"

namespace engine {
namespace {

// Reads one kind of value; every complaint names the file and the key.
class Reader {
public:
    // Keeps a reference to the name, not a copy, so the string must outlive the reader; read()
    // needs both for one call only.
    explicit Reader(const std::string& name) : name_(name) {}

    // Since it never returns, callers can use a value right after checking it, and choice() can
    // end without a return.
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw AssetError(name_, "\"" + key + "\" " + problem);
    }

    float number(const std::string& key, const PlistValue& value) const {
        const auto result = value.number();
        if (!result) fail(key, "is not a number");
        return static_cast<float>(*result);
    }

    // The length must match exactly: a colour of three numbers is refused rather than given a
    // default alpha. A value that is no array ends in the same complaint, and a bad item is
    // reported under the key of the whole list.
    template <std::size_t N>
    std::array<float, N> numbers(const std::string& key, const PlistValue& value) const {
        const PlistValue::Array* items = value.array();
        if (!items || items->size() != N) fail(key, "is not a list of " + std::to_string(N) + " numbers");
        std::array<float, N> result{};
        for (std::size_t i = 0; i < N; ++i) result[i] = number(key, (*items)[i]);
        return result;
    }

    // The range also binds the colour variances, which are read through here too, so a negative
    // one is refused.
    Rgba colour(const std::string& key, const PlistValue& value) const {
        const Rgba result = numbers<4>(key, value);
        for (float channel : result) {
            if (channel < 0 || channel > 1) fail(key, "has a channel outside 0..1");
        }
        return result;
    }

    Vec2 point(const std::string& key, const PlistValue& value) const {
        const auto [x, y] = numbers<2>(key, value);
        return {x, y};
    }

    // A value that is not text matches no word and falls through to the complaint, which lists the
    // choices, as in: is not "normal" or "additive".
    std::string choice(const std::string& key, const PlistValue& value,
                       std::initializer_list<const char*> words) const {
        const std::string* text = value.text();
        for (const char* word : words) {
            if (text && *text == word) return *text;
        }
        std::string allowed;
        for (const char* word : words) allowed += std::string(allowed.empty() ? "" : " or ") + "\"" + word + "\"";
        fail(key, "is not " + allowed);
    }

private:
    const std::string& name_;
};

using Setter = std::function<void(ParticleSettings&, const Reader&, const std::string&, const PlistValue&)>;

template <float ParticleSettings::*Member>
Setter plain() {
    return [](ParticleSettings& s, const Reader& r, const std::string& k, const PlistValue& v) {
        s.*Member = r.number(k, v);
    };
}

// The value is stored before it is checked, which works because fail() throws and read() then
// returns no settings.
template <float ParticleSettings::*Member>
Setter notNegative() {
    return [](ParticleSettings& s, const Reader& r, const std::string& k, const PlistValue& v) {
        s.*Member = r.number(k, v);
        if (s.*Member < 0) r.fail(k, "is below 0");
    };
}

template <Rgba ParticleSettings::*Member>
Setter colour() {
    return [](ParticleSettings& s, const Reader& r, const std::string& k, const PlistValue& v) {
        s.*Member = r.colour(k, v);
    };
}

template <Vec2 ParticleSettings::*Member>
Setter point() {
    return [](ParticleSettings& s, const Reader& r, const std::string& k, const PlistValue& v) {
        s.*Member = r.point(k, v);
    };
}

// Built on the first call and shared by later ones. A new setting needs an entry here, or read()
// refuses its key.
const std::map<std::string, Setter, std::less<>>& setters() {
    using S = ParticleSettings;
    static const std::map<std::string, Setter, std::less<>> table{
        {"texture",
         [](S& s, const Reader& r, const std::string& k, const PlistValue& v) {
             if (!v.text() || v.text()->empty()) r.fail(k, "is not a picture's name");
             s.texture = *v.text();
         }},
        {"maxParticles",
         [](S& s, const Reader& r, const std::string& k, const PlistValue& v) {
             const float count = r.number(k, v);
             // The range is tested before the cast, so the count fits an int by then; 2.5 becomes
             // 2, differs, and is refused.
             if (count < 1 || count > 10000 || count != static_cast<int>(count)) r.fail(k, "is not a count 1..10000");
             s.maxParticles = static_cast<int>(count);
         }},
        {"emissionRate", notNegative<&S::emissionRate>()},
        {"duration", plain<&S::duration>()},
        {"life",
         [](S& s, const Reader& r, const std::string& k, const PlistValue& v) {
             s.life = r.number(k, v);
             // The negated test refuses NaN as well. The emitter divides maxParticles by life when
             // no rate is given, so 0 must not pass.
             if (!(s.life > 0)) r.fail(k, "is not above 0");
         }},
        {"lifeVariance", notNegative<&S::lifeVariance>()},
        {"startSize", notNegative<&S::startSize>()},
        {"startSizeVariance", notNegative<&S::startSizeVariance>()},
        {"endSize", plain<&S::endSize>()},
        {"endSizeVariance", notNegative<&S::endSizeVariance>()},
        {"startColor", colour<&S::startColor>()},
        {"startColorVariance", colour<&S::startColorVariance>()},
        {"endColor", colour<&S::endColor>()},
        {"endColorVariance", colour<&S::endColorVariance>()},
        {"speed", plain<&S::speed>()},
        {"speedVariance", notNegative<&S::speedVariance>()},
        {"angle", plain<&S::angle>()},
        {"angleVariance", notNegative<&S::angleVariance>()},
        {"gravity", point<&S::gravity>()},
        {"radialAcceleration", plain<&S::radialAcceleration>()},
        {"radialAccelerationVariance", notNegative<&S::radialAccelerationVariance>()},
        {"tangentialAcceleration", plain<&S::tangentialAcceleration>()},
        {"tangentialAccelerationVariance", notNegative<&S::tangentialAccelerationVariance>()},
        {"positionVariance", point<&S::positionVariance>()},
        {"startRotation", plain<&S::startRotation>()},
        {"startRotationVariance", notNegative<&S::startRotationVariance>()},
        {"endRotation", plain<&S::endRotation>()},
        {"endRotationVariance", notNegative<&S::endRotationVariance>()},
        {"blend",
         [](S& s, const Reader& r, const std::string& k, const PlistValue& v) {
             // Other words have been refused inside choice(), so anything but "additive" is
             // "normal" here.
             s.additive = r.choice(k, v, {"normal", "additive"}) == "additive";
         }},
        {"positionType",
         [](S& s, const Reader& r, const std::string& k, const PlistValue& v) {
             s.positionType =
                 r.choice(k, v, {"free", "relative"}) == "free" ? S::PositionType::free : S::PositionType::relative;
         }},
    };
    return table;
}

}  // namespace

ParticleSettings ParticleSettings::read(const Dictionary& list, const std::string& name) {
    const Reader reader(name);
    ParticleSettings settings;
    for (const auto& [key, value] : list) {
        const auto setter = setters().find(key);
        if (setter == setters().end()) reader.fail(key, "is not a particle setting");
        setter->second(settings, reader, key, value);
    }
    // The one required key. Its setter refuses an empty name, so an empty texture here means that
    // the list had no such key.
    if (settings.texture.empty()) throw AssetError(name, "no \"texture\"");
    return settings;
}

}  // namespace engine
