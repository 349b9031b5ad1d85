#pragma once

// The developer and tester tools in a build that carries them: Install hands the tools to the hooks the game
// leaves for them (the tester purchase log after the server settings load and after each purchase grant, the side
// menu's snapshot button, the start-up snapshot selector, the settings pop-up's cheat button). Main thread only.
class DevTools {
public:
    static void Install();
    // Empties those hooks again.
    static void Uninstall();
};
