/*
 * Checks how the engine builds, walks, changes and clears its tree of scene objects, using small
 * scenes on the headless app. Probe components write their lifecycle calls into one journal, which
 * is compared line by line, so the order of calls is fixed and not just their presence. Opening a
 * scene runs its build callback; the tests then step frame by frame, because starts, updates,
 * removals, scene loads and view changes happen in a frame and not at the call. The recording view
 * shows what reached the page. The later tests cover the list of walked components and the reports
 * of duplicate names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../engine/widgets/Button.h"
#include "../engine/widgets/Label.h"
#include "../platform/headless/HeadlessApp.h"
#include "LifecycleProbe.h"

namespace {

// gtest makes a new fixture for each test, so the journal starts empty. It also outlives the app,
// which is local to the test body, so probes destroyed with the app still have a journal to write
// to.
struct SceneTree : ::testing::Test {
    std::vector<std::string> journal;
};

}  // namespace

// Opening builds the whole scene first and then runs the awake hooks, the hidden object's too;
// starts and updates come only with a step. On the step that first shows the hidden object, its
// start runs before the updates of that frame, even that of the earlier object.
TEST_F(SceneTree, LifecycleRunsCreationHooksAfterBuildAndStartsOnceWhenShown) {
    SceneRegistry scenes;
    scenes.add("A", {{}, [this](SceneObject& root) {
                         auto& probe = root.createChild("first").addComponent<Probe>(journal, "first");
                         // Written right after the component is added: were awake run inside
                         // addComponent, first.awake would stand before built in the journal.
                         journal.push_back(probe.attached() ? "built" : "?");
                         SceneObject& hidden = root.createChild("hidden");
                         hidden.addComponent<Probe>(journal, "hidden");
                         hidden.setActive(false);
                     }});
    HeadlessApp app(std::move(scenes));
    Engine& engine = app.engine();
    [[maybe_unused]] RecordingView& view = app.view;
    engine.open("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "first.awake", "hidden.awake"}));
    journal.clear();
    engine.step();
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first.start", "first.update", "first.update"}));
    journal.clear();
    // A hidden object's start waits for the first frame it is shown.
    engine.world().sceneRoot().findDescendant("hidden")->setActive(true);
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.start", "first.update", "hidden.update"}));
}

// Destroying takes effect in two stages. Lookups skip the object at once, but its element and its
// destroy hook wait for the end of the next step, after the other object has updated; its own
// update no longer runs.
TEST_F(SceneTree, DestroyedObjectsVanishFromLookupsAtOnceAndGoAtTheEndOfTheFrame) {
    SceneRegistry scenes;
    scenes.add("A", {{}, [this](SceneObject& root) {
                         for (const char* side : {"one", "two"}) {
                             SceneObject& holder = root.createChild(std::string("holder-") + side);
                             holder.holdOwnNames();
                             holder.createChild("Twin").addComponent<Probe>(journal, side);
                         }
                     }});
    HeadlessApp app(std::move(scenes));
    Engine& engine = app.engine();
    [[maybe_unused]] RecordingView& view = app.view;
    engine.open("A");
    engine.step();
    World& world = engine.world();
    // Two objects of one name on purpose: the lookup finds the first until it is destroyed.
    world.reportDuplicateNames(nullptr);
    SceneObject* first = world.find("Twin");
    // The id is copied now because the object may no longer be read after the step that removes
    // it.
    ElementId firstElement = first->element();
    first->destroy();
    EXPECT_NE(world.find("Twin"), first);
    EXPECT_EQ(world.findComponent<Probe>()->tag, "two");
    ASSERT_NE(view.element(firstElement), nullptr);
    journal.clear();
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"two.update", "one.destroy"}));
    EXPECT_EQ(view.element(firstElement), nullptr);
}

// The load is only asked for by the call and carried out at the end of the next step. Music is
// marked as persistent before that and stays on the page, while Local goes with the old scene.
TEST_F(SceneTree, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneRegistry scenes;
    scenes.add("A", {{}, [this](SceneObject& root) {
                         root.createChild("Music").addComponent<Probe>(journal, "music");
                         root.createChild("Local").addComponent<Probe>(journal, "local");
                     }});
    scenes.add("B", {{}, [](SceneObject& root) { root.createChild("Other"); }});
    HeadlessApp app(std::move(scenes));
    Engine& engine = app.engine();
    [[maybe_unused]] RecordingView& view = app.view;
    engine.open("A");
    engine.step();
    engine.world().keepAcrossLoads(*engine.world().find("Music"));
    engine.scenes().load("B");
    EXPECT_EQ(engine.scenes().currentScene(), "A");  // takes effect at the end of the frame
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "B");
    EXPECT_NE(engine.world().find("Music"), nullptr);
    EXPECT_EQ(engine.world().find("Local"), nullptr);
    EXPECT_NE(engine.world().find("Other"), nullptr);
    EXPECT_TRUE(view.isShown(view.findByName("Music")));
    EXPECT_EQ(view.findByName("Local"), 0u);

    engine.scenes().load("Nowhere");
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "B");
    EXPECT_EQ(app.log.lines.back(), "Scene not found: Nowhere");
}

TEST_F(SceneTree, SequencesWaitWholeFramesAndStopWithTheirComponent) {
    SceneRegistry scenes;
    scenes.add("A", {{}, [this](SceneObject& root) { root.createChild("Timer").addComponent<Probe>(journal, "t"); }});
    HeadlessApp app(std::move(scenes));
    Engine& engine = app.engine();
    [[maybe_unused]] RecordingView& view = app.view;
    engine.open("A");
    auto* owner = engine.world().findComponent<Probe>();
    int steps = 0;
    std::vector<std::uint64_t> ranAt;
    owner->startSequence([&] {
        ranAt.push_back(engine.clock().frame);
        return ++steps == 1 ? SequenceStep::wait(0.7) : SequenceStep::nextFrame();
    });
    EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{0}));  // the first step runs at once
    // The 43 steps are frames 0 to 42. The first 42 of them make up the wait, 0.7 x 60, so the
    // sequence wakes in frame 41 and runs again in frame 42.
    for (int i = 0; i < 43; ++i) engine.step();
    // 0.7 s is 42 frames at 60 per second; then every frame.
    EXPECT_EQ(ranAt, (std::vector<std::uint64_t>{0, 41, 42}));
    // Two more steps pass without a call, so the sequence stops in the very frame of the
    // destruction and not only after the removal.
    owner->object().destroy();
    engine.step();
    engine.step();
    EXPECT_EQ(ranAt.size(), 3u);
}

// A change of text is sent on by the step, so setting equal text costs no call and two changes in
// one frame cost one. The caption looks like markup but must arrive as plain characters, with no
// child element made from it.
TEST_F(SceneTree, ChangesReachTheViewOnlyWhenAValueChangesAndTextStaysText) {
    Label* label = nullptr;
    int taps = 0;
    SceneRegistry scenes;
    scenes.add("A", {{}, [&](SceneObject& root) {
                         label = &root.createChild("caption").addComponent<Label>("<b>x</b>");
                         root.createChild("Tap").addComponent<Button>([&] { ++taps; });
                     }});
    HeadlessApp app(std::move(scenes));
    Engine& engine = app.engine();
    [[maybe_unused]] RecordingView& view = app.view;
    engine.open("A");
    engine.step();
    const ElementId caption = view.findByName("caption");
    EXPECT_EQ(view.element(caption)->text, "<b>x</b>");
    EXPECT_TRUE(view.element(caption)->children.empty());

    view.calls = 0;
    label->setText("<b>x</b>");
    engine.step();
    EXPECT_EQ(view.calls, 0);
    label->setText("one");
    label->setText("two");
    engine.step();
    EXPECT_EQ(view.calls, 1);
    EXPECT_EQ(view.element(caption)->text, "two");

    // Two taps queued within one frame both count; a hidden button takes none.
    const ElementId tap = view.findByName("Tap");
    engine.post({tap, EventType::Tap, ""});
    engine.post({tap, EventType::Tap, ""});
    engine.step();
    EXPECT_EQ(taps, 2);
    engine.world().find("Tap")->setActive(false);
    engine.post({tap, EventType::Tap, ""});
    engine.step();
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(view.element(tap)->hidden);
}

// Only the button given a pointer-enter handler has its element listen for that event, so the view
// is not asked to report the pointer for the plain one.
TEST_F(SceneTree, PointerEnterReachesOnlyButtonsThatAskForIt) {
    int entered = 0;
    SceneRegistry scenes;
    scenes.add("A", {{}, [&](SceneObject& root) {
                         root.createChild("Hover").addComponent<Button>().onPointerEnter([&] { ++entered; });
                         root.createChild("Plain").addComponent<Button>();
                     }});
    HeadlessApp app(std::move(scenes));
    app.open("A");
    const auto* hover = app.view.element(app.view.findByName("Hover"));
    EXPECT_TRUE(hover->listening.count(EventType::PointerEnter));
    EXPECT_FALSE(app.view.element(app.view.findByName("Plain"))->listening.count(EventType::PointerEnter));
    app.engine().post({app.view.findByName("Hover"), EventType::PointerEnter, ""});
    app.step();
    EXPECT_EQ(entered, 1);
}

namespace {

// Runs a function once, in its next frame step.
struct OnNextUpdate : Component {
    void update() override {
        // exchange empties run before the function is called, so it does not run again in a later
        // frame unless it is set anew.
        if (run) std::exchange(run, nullptr)();
    }
    std::function<void()> run;
};

// The tags of the probes in the list the frame walks.
std::vector<std::string> walkedProbes(World& world) {
    std::vector<std::string> tags;
    for (Component* component : world.shownComponents())
        if (auto* probe = dynamic_cast<Probe*>(component)) tags.push_back(probe->tag);
    return tags;
}

}  // namespace

// The frame walks a list that stays fixed during the walk and takes up changes only afterwards.
// Each case changes the tree in mid-walk and fixes three things: the journal of that frame, the
// list after it and the journal of the next frame.
TEST_F(SceneTree, TheWalkedListFollowsEachChangeOfTheTreeFromTheNextWalkOn) {
    using Tags = std::vector<std::string>;
    const struct {
        const char* change;
        std::function<void(World&, SceneObject& actor)> make;
        // In the first case the new probe is awake at once but has no start or update in this
        // frame; in the next its start comes before the updates and its own update right after the
        // actor's. In the last case hidden moves to the front, as persistent objects are walked
        // before those of the scene.
        Tags thisFrame, listAfter, nextFrame;
    } cases[] = {
        {"a component added", [&](World&, SceneObject& actor) { actor.addComponent<Probe>(journal, "added"); },
         {"actor.update", "added.awake", "later.update", "hidden.update"},
         {"actor", "added", "later", "hidden"},
         {"added.start", "actor.update", "added.update", "later.update", "hidden.update"}},
        {"an object destroyed", [](World& world, SceneObject&) { world.find("Later")->destroy(); },
         {"actor.update", "hidden.update", "later.destroy"},
         {"actor", "hidden"},
         {"actor.update", "hidden.update"}},
        {"an object hidden", [](World& world, SceneObject&) { world.find("Hidden")->setActive(false); },
         {"actor.update", "later.update"},
         {"actor", "later"},
         {"actor.update", "later.update"}},
        {"an object shown", [](World&, SceneObject& actor) { actor.parent()->findDescendant("Shy")->setActive(true); },
         {"actor.update", "later.update", "hidden.update"},
         {"actor", "later", "hidden", "shy"},
         {"shy.start", "actor.update", "later.update", "hidden.update", "shy.update"}},
        {"an object kept across loads", [](World& world, SceneObject&) { world.keepAcrossLoads(*world.find("Hidden")); },
         {"actor.update", "later.update", "hidden.update"},
         {"hidden", "actor", "later"},
         {"hidden.update", "actor.update", "later.update"}},
    };
    for (const auto& test : cases) {
        OnNextUpdate* hook = nullptr;
        SceneRegistry scenes;
        scenes.add("A", {{}, [&](SceneObject& root) {
                             SceneObject& actor = root.createChild("Actor");
                             actor.addComponent<Probe>(journal, "actor");
                             // Added after the actor's probe, so actor.update is written before
                             // the change is made, and Later and Hidden are still to come in the
                             // walk.
                             hook = &actor.addComponent<OnNextUpdate>();
                             root.createChild("Later").addComponent<Probe>(journal, "later");
                             root.createChild("Hidden").addComponent<Probe>(journal, "hidden");
                             SceneObject& shy = root.createChild("Shy");
                             shy.addComponent<Probe>(journal, "shy");
                             shy.setActive(false);
                         }});
        HeadlessApp app(std::move(scenes));
        World& world = app.engine().world();
        app.open("A");
        const Tags before = walkedProbes(world);
        ASSERT_EQ(before, (Tags{"actor", "later", "hidden"}));

        // The change is made in the middle of a walk, which goes on over its own list: what was
        // destroyed or hidden is skipped, what was added or shown waits for the next frame.
        Tags listedDuringWalk;
        hook->run = [&] {
            test.make(world, hook->object());
            listedDuringWalk = walkedProbes(world);
        };
        // The starts have already run in app.open, which is why thisFrame lists none of them.
        journal.clear();
        app.step();
        EXPECT_EQ(listedDuringWalk, before) << test.change;
        EXPECT_EQ(journal, test.thisFrame) << test.change;
        EXPECT_EQ(walkedProbes(world), test.listAfter) << test.change;
        journal.clear();
        app.step();
        EXPECT_EQ(journal, test.nextFrame) << test.change;
    }
}

// A lookup reports a name only if two objects carrying it are shown at that moment. A twin that is
// destroyed, hidden itself or under a hidden parent does not count, but a persistent one and one
// in the scene do.
TEST_F(SceneTree, ALookupOfANameThatTwoShownObjectsCarryIsReported) {
    SceneRegistry scenes;
    // Each name twice, in two objects that hold their own names.
    scenes.add("A", {{}, [](SceneObject& root) {
                         SceneObject& left = root.createChild("Left");
                         SceneObject& right = root.createChild("Right");
                         left.holdOwnNames();
                         right.holdOwnNames();
                         for (SceneObject* side : {&left, &right})
                             for (const char* name : {"Twin", "GoneTwin", "Kept"}) side->createChild(name);
                         left.createChild("HiddenTwin");
                         right.createChild("HiddenTwin").setActive(false);
                         root.createChild("Single");
                         left.createChild("UnderHidden");
                         SceneObject& box = right.createChild("Box");
                         box.createChild("UnderHidden");
                         box.setActive(false);
                     }});
    HeadlessApp app(std::move(scenes));
    World& world = app.engine().world();
    app.open("A");
    // Native tests fail on such a lookup.
    EXPECT_THROW(world.find("Twin"), std::logic_error);

    std::vector<std::string> reported;
    world.reportDuplicateNames([&](std::string_view name) { reported.emplace_back(name); });
    world.find("GoneTwin")->destroy();
    world.keepAcrossLoads(*world.find("Kept"));
    const struct {
        const char* name;
        bool reported;
    } cases[] = {
        {"Twin", true},          {"Kept", true},   // one persistent, one in the scene
        {"HiddenTwin", false},   {"UnderHidden", false},
        {"GoneTwin", false},     {"Single", false}, {"Nobody", false},
    };
    for (const auto& lookup : cases) {
        reported.clear();
        SceneObject* found = world.find(lookup.name);
        EXPECT_EQ(reported, lookup.reported ? std::vector<std::string>{lookup.name} : std::vector<std::string>{})
            << lookup.name;
        EXPECT_EQ(found == nullptr, std::string_view(lookup.name) == "Nobody") << lookup.name;
    }
    EXPECT_EQ(world.find("Kept")->parent(), &world.persistentRoot());
}

// Here the check is made when an object is added, not when it is looked up. The scene, the
// persistent objects and an object that holds its own names are separate scopes, and a name may
// stand once in each.
TEST_F(SceneTree, ANameIsUniqueInItsScopeWhenTheObjectIsAdded) {
    HeadlessApp app{SceneRegistry{}};
    World& world = app.engine().world();
    std::vector<std::string> reported;
    world.reportDuplicateNames([&](std::string_view name) { reported.emplace_back(name); });
    SceneObject& root = world.sceneRoot();
    SceneObject& panel = root.createChild("panel");
    panel.createChild("Launch");
    root.createChild("Launch");  // the same scene, under another parent
    EXPECT_EQ(reported, std::vector<std::string>{"Launch"});

    // Objects that hold their own names may each have a "1", but not two.
    reported.clear();
    for (const char* block : {"block2", "block3"}) {
        SceneObject& holder = root.createChild(block);
        holder.holdOwnNames();
        holder.createChild("1").createChild("name");
    }
    EXPECT_EQ(reported, std::vector<std::string>{});
    root.findDescendant("block3")->createChild("1");
    EXPECT_EQ(reported, std::vector<std::string>{"1"});

    // A name is free again once its object is gone, and goes with an object that moves scope.
    reported.clear();
    SceneObject& music = root.createChild("Music");
    music.createChild("tune");
    music.destroy();
    app.step();
    root.createChild("Music");
    EXPECT_EQ(reported, std::vector<std::string>{});
    SceneObject& survivor = *root.findDescendant("Music");
    // The survivor's name moves to the persistent scope with it, so the scene can take a Music of
    // its own, and another one is reported only when it is added under the persistent root.
    world.keepAcrossLoads(survivor);
    root.createChild("Music");
    survivor.createChild("tune");
    EXPECT_EQ(reported, std::vector<std::string>{});
    world.persistentRoot().createChild("Music");
    EXPECT_EQ(reported, std::vector<std::string>{"Music"});
}
