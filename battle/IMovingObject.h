#pragma once

// An object that scrolls with the world while the party runs.
class IMovingObject {
public:
    virtual ~IMovingObject() = default;
    virtual void MoveObject(float speed) = 0;
    virtual void OutofArea() = 0;
};
