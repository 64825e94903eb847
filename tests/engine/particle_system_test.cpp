/*
 * Checks particle systems as nodes of a scene: ticks of the shared Ticker make them emit and age,
 * and a visit with a RecordingCanvas shows what they draw. The fixture holds a scene and a texture
 * cache on NullGraphics, and add() puts in a system whose particles are easy to count. play()
 * moves time on and drawnCentres() turns the drawn vertices back into places. The last test needs
 * no scene: it feeds good and broken property lists to ParticleSettings::read.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>
#include <cmath>

#include <cstdlib>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"
#include "engine/data/property_list.h"
#include "engine/render/null_graphics.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/ticker.h"
#include "recording_canvas.h"

namespace engine {
namespace {

// Counts the frames in which the system is asked to work.
class CountedSystem : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
    void update(float seconds) override {
        ++updates;
        ParticleSystem::update(seconds);
    }
    int updates = 0;
};

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        // GROCERY_TEST_DATA must name the test data folder before these tests run.
        files.addSearchPath(std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated");
        scene.onEnter();
    }
    // The Ticker outlives each test, so the systems leave the scene and a frame is ended here,
    // while the textures and graphics they use still exist.
    ~ParticleSystemTest() override {
        scene.removeAllChildren();
        Ticker::instance().endFrame();
    }

    // Still particles, one every 0.1 s for `duration` seconds, each living 1 s.
    CountedSystem* add(float duration, ParticleSettings::PositionType type = ParticleSettings::PositionType::free) {
        ParticleSettings settings;
        settings.texture = "spark.png";
        settings.emissionRate = 10;
        settings.duration = duration;
        settings.life = 1;
        // Equal sizes and colours at both ends keep a particle unchanged through its life, so only
        // its place and its presence matter to the tests.
        settings.startSize = settings.endSize = 8;
        settings.endColor = settings.startColor;
        settings.positionType = type;
        return scene.add(std::make_unique<CountedSystem>(settings, textures.load("spark.png")));
    }

    static void play(float seconds) {
        // Rounding rather than cutting off keeps a frame that float error would lose: 1.3 s is 26
        // frames even if the product falls just below 26.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 20)); ++frame)
            Ticker::instance().tick(0.05f);
    }

    // The centres of the drawn particles, in design points.
    std::vector<Vec2> drawnCentres(ParticleSystem& system) {
        RecordingCanvas canvas;
        system.visit(canvas, {});
        std::vector<Vec2> centres;
        // Each particle is a quad of four vertices, and the first and third are opposite corners,
        // so their midpoint is the centre. Testing i + 3 also copes with an empty list, where
        // size() - 3 would wrap around.
        for (std::size_t i = 0; i + 3 < canvas.vertices.size(); i += 4) {
            centres.push_back((canvas.vertices[i].position + canvas.vertices[i + 2].position) * 0.5f);
        }
        return centres;
    }

    // The order matters: the cache refers to graphics and files, so they are built before it and
    // destroyed after it, and the scene with its nodes goes first.
    NullGraphics graphics;
    Files files;
    TextureCache textures{graphics, files};
    Scene scene;
};

TEST_F(ParticleSystemTest, LoadsItsListAndDrawsOneBatch) {
    ParticleSystem* system = scene.add(ParticleSystem::load(files, textures, "sparkle.plist"));
    EXPECT_EQ(system->emitter().settings().texture, "spark.png");
    play(0.5f);
    EXPECT_EQ(system->particleCount(), 10u);
    RecordingCanvas canvas;
    system->visit(canvas, {});
    EXPECT_EQ(canvas.triangleCalls, 1);
    // Ten quads of two triangles take 60 indices, all in the single call.
    EXPECT_EQ(canvas.indices.size(), 60u);
    EXPECT_EQ(canvas.lastBlend, Blend::additive);
    EXPECT_EQ(canvas.lastTexture, textures.load("spark.png")->id);
}

TEST_F(ParticleSystemTest, MissingListOrPictureIsNamed) {
    EXPECT_THROW(ParticleSystem::load(files, textures, "nothing.plist"), AssetError);
    try {
        ParticleSystem::load(files, textures, "words.plist");  // A list, but not of particle settings.
        // Reached only if the load did not throw; without it an accepted list would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("words.plist"), std::string::npos) << error.what();
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStayRelativeOnesFollow) {
    CountedSystem* free = add(-1);
    CountedSystem* relative = add(-1, ParticleSettings::PositionType::relative);
    free->setPosition({100, 100});
    relative->setPosition({100, 100});
    // Two frames at 10 a second bear one particle in each system, both while the systems stand at
    // 100, 100. No tick follows the move, so the difference in the drawing comes from the position
    // type alone.
    play(0.1f);
    free->setPosition({300, 100});
    relative->setPosition({300, 100});
    EXPECT_EQ(drawnCentres(*free), (std::vector<Vec2>{{100, 100}}));
    EXPECT_EQ(drawnCentres(*relative), (std::vector<Vec2>{{300, 100}}));
}

TEST_F(ParticleSystemTest, StopMoveResetLeavesNoTrail) {
    CountedSystem* system = add(-1);
    system->setPosition({100, 100});
    play(0.3f);
    system->stopSystem();
    system->setPosition({600, 400});
    // The three particles born at 100, 100 must go here. Were any left, the loop below would find
    // a centre at the old place and the count would be above 2.
    system->resetSystem();
    play(0.2f);
    for (const Vec2 centre : drawnCentres(*system)) EXPECT_EQ(centre, (Vec2{600, 400}));
    EXPECT_EQ(system->particleCount(), 2u);
}

TEST_F(ParticleSystemTest, StoppedAtBirthNeverShows) {
    CountedSystem* system = add(1);
    system->stopSystem();
    play(1);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(system->isFinished());
    RecordingCanvas canvas;
    system->visit(canvas, {});
    EXPECT_EQ(canvas.triangleCalls, 0);
}

TEST_F(ParticleSystemTest, FinishedSystemDoesNoWorkUntilReset) {
    CountedSystem* system = add(0.2f);
    // The last particle is born at about 0.2 s and lives 1 s, so all are gone by 1.2 s.
    play(1.3f);
    EXPECT_TRUE(system->isFinished());
    const int updates = system->updates;
    play(2);
    // Forty more frames have passed without one call to update(), yet the system still belongs to
    // the scene: finishing alone does not remove it.
    EXPECT_EQ(system->updates, updates);
    EXPECT_EQ(system->parent(), &scene);

    system->resetSystem();
    play(0.1f);
    EXPECT_GT(system->updates, updates);
    EXPECT_EQ(system->particleCount(), 1u);
}

TEST_F(ParticleSystemTest, AutoRemovedOnceTheLastParticleIsGone) {
    CountedSystem* system = add(0.2f);
    system->setAutoRemoveOnFinish(true);
    // Emission ended at 0.2 s, but the last particle lives to about 1.2 s, so at 1 s the system
    // must still be there. After the second play() the pointer must not be used, as the scene has
    // let the system go.
    play(1);
    EXPECT_EQ(scene.children().size(), 1u);
    play(0.5f);
    EXPECT_TRUE(scene.children().empty());
}

TEST(ParticleSettings, ReadsTheListAndRefusesWhatItDoesNotKnow) {
    // The name goes to both steps, so an error from parsing and one from reading the settings can
    // each name the file.
    const auto read = [](const std::string& entries) {
        return ParticleSettings::read(Dictionary::parse("<plist><dict>" + entries + "</dict></plist>", "fx.plist"),
                                      "fx.plist");
    };
    const std::string texture = "<key>texture</key><string>spark.png</string>";
    const ParticleSettings settings =
        read(texture +
             "<key>gravity</key><array><real>1</real><integer>-2</integer></array>"
             "<key>endColor</key><array><real>0</real><real>0.5</real><real>1</real><real>1</real></array>"
             "<key>positionType</key><string>relative</string><key>maxParticles</key><integer>3</integer>");
    // The array mixes a real and an integer, and both are taken as numbers.
    EXPECT_EQ(settings.gravity, (Vec2{1, -2}));
    EXPECT_EQ(settings.endColor, (Rgba{0, 0.5f, 1, 1}));
    EXPECT_EQ(settings.positionType, ParticleSettings::PositionType::relative);
    EXPECT_EQ(settings.maxParticles, 3);
    // Neither duration nor blend is in the list, so these are the defaults: endless emission and
    // no additive blending.
    EXPECT_EQ(settings.duration, -1);
    EXPECT_FALSE(settings.additive);

    // Each entry breaks one rule. The last three hold a colour part above 1, a blend that is not
    // known and a position type that is not known.
    const std::string broken[] = {
        "",                                                           // No texture.
        texture + "<key>speeed</key><real>1</real>",                  // Unknown key.
        texture + "<key>speed</key><string>fast</string>",            // Wrong kind.
        texture + "<key>life</key><real>0</real>",                    // Never lives.
        texture + "<key>maxParticles</key><real>2.5</real>",          // Not a count.
        texture + "<key>speedVariance</key><real>-1</real>",          // Negative variance.
        texture + "<key>gravity</key><array><real>1</real></array>",  // Too short.
        texture + "<key>startColor</key><array><real>2</real><real>0</real><real>0</real><real>1</real></array>",
        texture + "<key>blend</key><string>screen</string>",
        texture + "<key>positionType</key><string>grouped</string>",
    };
    for (const std::string& entries : broken) {
        try {
            read(entries);
            ADD_FAILURE() << "accepted " << entries;
        } catch (const AssetError& error) {
            // rfind with start 0 matches only at the very beginning, so the file name must lead
            // the message and not just occur in it.
            EXPECT_EQ(std::string(error.what()).rfind("fx.plist: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
