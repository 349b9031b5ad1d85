/*
 * Hands out pooled objects from the front of a queue and takes them back at the end, making a new
 * one when a take finds nothing usable.
 */
#include "battle/GameObjectPool.h"

GameObject& GameObjectPool::MakeOne() {
    GameObject& object =
        prefab ? GameObject::Instantiate(prefab, parent.Get()) : GameObject::Create("pooled", parent.Get());
    if (made == Made::Inactive) object.SetActive(false);
    queue.emplace_back(object);
    ++madeCount;
    return object;
}

GameObject& GameObjectPool::TakeFront() {
    while (!queue.empty() && !queue.front()) queue.pop_front();
    // MakeOne appends to an empty queue, so the new object is also the front and leaves by the
    // same pop.
    if (queue.empty()) MakeOne();
    GameObject& object = *queue.front();
    queue.pop_front();
    return object;
}

void GameObjectPool::Return(GameObject& object) {
    object.SetActive(false);
    for (const ObjectRef<GameObject>& waiting : queue) {
        if (waiting.Get() == &object) return;
    }
    queue.emplace_back(object);
}
