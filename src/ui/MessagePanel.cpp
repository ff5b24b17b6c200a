/*
 * Turns a message event into a panel that hides itself. OnCreate builds the panel hidden and
 * subscribes; a message then sets the text and a deadline, which OnFrame compares with the clock.
 * Frame calls are requested with a message and released when it hides.
 */
#include "ui/MessagePanel.h"

#include "core/CanvasOrder.h"
#include "core/EventManager.h"
#include "core/Localisation.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widgets.h"

namespace brindlecot {

void MessagePanel::OnCreate() {
    panel = &GetObject()
                 .AddComponent<Canvas>(CanvasOrder::kMessages)
                 .Add<Picture>(Place::At(Align::Top, {0, fromTop}, {540, 80}), "ui_panel_dark");
    panel->SetVisible(false);
    label = &panel->Add<Label>(Place::Fill(24, 8, 24, 8), "", Theme::kText.Sized(22).Coloured(Theme::kCream));
    label->SetId("message");
    EventManager::StartListeningWithString(Events::kSendMessage, *this,
                                           [this](std::string_view text) { ActivateMessagePanel(text); });
}

void MessagePanel::ActivateMessagePanel(std::string_view text) {
    label->SetText(LocalisedIfKey(text));
    panel->Show();
    // A message at 10 s hides at 13 s; another at 12 s overwrites the deadline with 15 s.
    hideTime = GetEngine().GetClock().GetUnscaledTime() + kSecondsShown;
    Request(Call::Frame);
}

void MessagePanel::DeactivateMessagePanel() {
    panel->Hide();
    Release(Call::Frame);
}

void MessagePanel::OnFrame() {
    if (GetEngine().GetClock().GetUnscaledTime() >= hideTime) DeactivateMessagePanel();
}

}  // namespace brindlecot
