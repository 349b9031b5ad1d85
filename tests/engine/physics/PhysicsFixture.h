/*
 * Gives each physics test an empty engine world, short helpers that place one collider per object,
 * and a list of the warnings and errors logged meanwhile. SetUp and TearDown both reset the
 * engine, so nothing placed by one test reaches the next. A derived fixture that overrides SetUp
 * has to call this one first.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

// A clean world per test with helpers that place colliders; warnings are caught to check refusals.
class PhysicsFixture : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Engine::Reset();
        // The callback captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Warning || type == LogType::Error) warnings.push_back(message);
        });
    }
    void TearDown() override {
        Debug::RemoveHandler(handler);
        Engine::Reset();
        Debug::ResetForTests();
    }

    // Takes the full width and height, not half sizes. The reference is good only while the object
    // lives, so not past a reset.
    static BoxCollider2D& Box(const std::string& name, Vector2 at, Vector2 size, const char* layer = "Monster") {
        GameObject& object = Place(name, at, layer);
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    static CircleCollider2D& Circle(const std::string& name, Vector2 at, float radius, const char* layer = "Monster") {
        GameObject& object = Place(name, at, layer);
        CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();
        circle.radius = radius;
        return circle;
    }
    // Keeps the order given, which ordering tests depend on; entries must not be null.
    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* collider : colliders) names.push_back(collider->gameObject().name);
        return names;
    }
    // Null means a miss and reads as "none", so no test collider should carry that name.
    static std::string NameOf(const Collider2D* collider) { return collider ? collider->gameObject().name : "none"; }

    std::vector<std::string> warnings;

private:
    static GameObject& Place(const std::string& name, Vector2 at, const char* layer) {
        GameObject& object = GameObject::Create(name);
        object.SetPosition({at.x, at.y, 0.0f});
        // A misspelt layer name gives -1 here, a layer that no mask contains.
        object.layer = LayerMask::NameToLayer(layer);
        return object;
    }

    int handler = 0;
};
