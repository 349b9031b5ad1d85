/*
 * Provides a component that records its lifecycle calls, so that a test can compare their whole
 * order at once. The log is one static vector shared by all instances, and tests must empty it
 * between measurements.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// Writes "<object name>.<hook>" to HookRecorder::log for every frame hook it gets.
class HookRecorder : public Behaviour {
public:
    static inline std::vector<std::string> log;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const std::string& what) { log.push_back(gameObject().name + "." + what); }
};
