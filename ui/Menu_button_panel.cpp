/*
 * Opening turns the panel on and appends it to the UI root's list_active_popup; closing turns it
 * off and takes one entry out again. Without a UI root the panel still switches, only the list is
 * left alone.
 */
#include "ui/Menu_button_panel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

void Menu_button_panel::On_click_open_button() {
    SoundManager::PlayButtonClick();
    gameObject().SetActive(true);
    if (UIManager* root = UIManager::Instance()) root->list_active_popup.emplace_back(gameObject());
}

void Menu_button_panel::On_click_close_button() {
    SoundManager::PlayButtonClick();
    gameObject().SetActive(false);
    if (UIManager* root = UIManager::Instance()) {
        auto& list = root->list_active_popup;
        const auto listed = std::find(list.begin(), list.end(), ObjectRef<GameObject>(gameObject()));
        // Closing an unlisted panel leaves the list as it is; erase must not be given end().
        if (listed != list.end()) list.erase(listed);
    }
}
