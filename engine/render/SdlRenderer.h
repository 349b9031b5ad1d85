#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderTable.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;

// Rasterizes draw lists with SDL2 onto an SDL renderer: a window's, or a software one over a surface for
// screenshots. A sprite is drawn from the resource "sprites/NAME.png" when there is one, tinted by its colour;
// otherwise as its placeholder: the kind's shape in the kind's colour. Texts are drawn with SDL_ttf in the table's
// font. Main thread only.
class SdlRenderer final : public Renderer {
public:
    // renderer stays the caller's and must outlive this one.
    SdlRenderer(SDL_Renderer* renderer, const RenderTable& table);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's clear colour and draws every command; the caller presents.
    void Draw(const DrawList& list) override;

    // Where a text command's glyphs land once shrunk to fit its rect, as Draw places them (outline left out).
    struct TextFit {
        int pixels = 0;
        PixelRect glyphs;
        // False when even the smallest size overflows the rect.
        bool fits = true;
    };
    // Measures with the table's font; nullopt when the font cannot be opened. Needs no display; main thread only.
    static std::optional<TextFit> FitText(const DrawCommand& command, const RenderTable& table);

    // Draws list off-screen at its size and saves it as a PNG (written whole or not at all); false with the
    // reason in *error. Needs no display.
    static bool SaveScreenshot(const DrawList& list, const RenderTable& table, const std::string& path,
                               std::string* error);

private:
    struct State;
    std::unique_ptr<State> state;
};
