#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetInfo.h"

namespace brindlecot {

class Canvas;
class Input;
class Painter;
class TextField;

/// Runs every enabled canvas: fingers, updates, drawing, and the questions others ask about the interface.
class WidgetSystem {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    explicit WidgetSystem(Input& input);
    ~WidgetSystem();

    /// Says how `Tr` looks keys up; until then a key is its own text.
    void SetTranslator(Translator value);
    std::string Translate(const std::string& key) const { return translator ? translator(key) : key; }
    /// Makes every label fetch its words again, after a change of language.
    void RefreshTexts() { ++languageVersion; }
    int GetLanguageVersion() const { return languageVersion; }

    void SetClickSound(std::function<void()> play) { clickSound = std::move(play); }
    void PlayClickSound() const;

    /// Pixels to one interface unit.
    float GetScale() const;
    /// The size of every canvas, in interface units.
    Vec2 GetCanvasSize() const;
    Vec2 ToUnits(Vec2 pixels) const { return pixels / GetScale(); }
    Rect ToPixels(const Rect& units) const;

    /// The lower canvases are not drawn, updated or touched, and are as they were when they come back.
    void HideCanvasesBelow(int sortOrder) { lowestShownOrder = sortOrder; }
    void ShowAllCanvases() { lowestShownOrder = std::numeric_limits<int>::min(); }

    /// The topmost widget that stops a finger at this pixel, or null.
    Widget* HitTest(Vec2 pixel) const;
    bool IsOverInterface(Vec2 pixel) const { return HitTest(pixel) != nullptr; }

    /// Every widget on screen that has an id or shows words, back to front.
    std::vector<WidgetInfo> Describe() const;
    /// The shown widget with this id, even one scrolled out of sight; or null.
    Widget* Find(std::string_view id) const;
    /// Scrolls whatever it takes for the widget to be seen.
    static void ScrollIntoView(const Widget& widget);

    /// The field that typed text goes to, or null.
    TextField* GetFocus() const { return focus.Get(); }
    void SetFocus(TextField* field);

    /// The frame's first step: this frame's touches become widget events.
    void DispatchPointers();
    void Update(float unscaledSeconds);
    void Draw(Painter& painter) const;

private:
    friend class Canvas;
    friend class Widget;

    std::span<Canvas* const> ShownCanvases() const;
    void Register(Canvas& canvas);
    void Unregister(const Canvas& canvas);
    std::vector<Widget*> ShownWidgets() const;
    void CollectShownWidgets(std::vector<Widget*>& shown) const;
    /// The pixel in the middle of the widget, unless a finger there would meet something else.
    std::optional<Vec2> LocateUncovered(const Widget& widget) const;
    std::optional<Vec2> LocateKey(KeyCode key) const;

    Input& input;
    PointerRouter router{*this};
    std::vector<Canvas*> canvases;  ///< Back to front.
    std::vector<std::unique_ptr<Widget>> removed;
    std::vector<Widget*> updating;  ///< Kept, so that an update allocates nothing.
    Handle<TextField> focus;
    Translator translator;
    std::function<void()> clickSound;
    int languageVersion = 0;
    int lowestShownOrder = std::numeric_limits<int>::min();
};

}  // namespace brindlecot
