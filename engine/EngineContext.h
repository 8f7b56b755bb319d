#pragma once

class PreferenceStore;
class RandomSource;
class Log;
class Device;
class Audio;
class AdService;
class Fetcher;
class BackKeyTrap;
class Input;
struct FrameClock;
class World;
class SceneManager;
class WindowStack;

// The platform services one engine runs with. Components reach them through the engine
// context, never through globals, so that tests can replace each one.
struct Services {
    PreferenceStore& store;
    RandomSource& random;
    Log& log;
    Device& device;
    Audio& audio;
    AdService& ads;
    Fetcher& fetcher;
    BackKeyTrap& backKeyTrap;
};

// Everything a component may use: the services, this frame's input and time, the scene tree,
// scene loading and the windows open.
struct EngineContext {
    Services& services;
    Input& input;
    const FrameClock& clock;
    World& world;
    SceneManager& scenes;
    WindowStack& windows;
};
