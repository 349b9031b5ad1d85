#pragma once

// The party passives' effects that an enemy can be asked to show.
enum class AttackPassive { Provoke = 0, Teleport = 1, TeleportGate = 2, Execute = 3, Boom = 4, Heal = 5, None = 6 };
