#pragma once

#include <functional>

#include "core/Site.h"
#include "core/definitions/ItemBase.h"
#include "engine/Engine.h"
#include "engine/scene/Handle.h"
#include "world/SoundEffect.h"

namespace brindlecot {

/// What the grid tells the lighting, and asks of it.
class ILighting {
public:
    virtual ~ILighting() = default;

    /// Replaces whatever was registered at the site, a light source included.
    virtual void AddBlock(Site site, float transparency, bool liquid) = 0;

    /// `lightLevel` is 0 to 1.
    virtual void AddLightSource(Site site, float lightLevel, float transparency, bool liquid) = 0;

    virtual void RemoveBlock(Site site) = 0;

    /// The lowest row of the lit area.
    virtual int GetBottomRow() const = 0;
};

class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;

    /// `layerIndex` is 0 to 4. A new sound replaces the one playing at the same place.
    virtual void PlayNewSoundEffect(SoundEffect sound, float volume, float pitch, bool looping, Vec2 position,
                                    int layerIndex) = 0;

    /// The pop of an item that reaches the player, a little different each time.
    void PlayPickup(Vec2 position, int layer = kMainLayer) {
        const float pitch = GetEngine().GetRandom().Range(0.9f, 1.6f);
        PlayNewSoundEffect(SoundEffect::Pickup, 0.3f, pitch, false, position, LayerIndex(layer));
    }
};

/// The player's body, which blocks turn toward when they are placed and creatures chase.
class IPlayerBody {
public:
    virtual ~IPlayerBody() = default;
    virtual Vec2 GetPosition() const = 0;
    virtual bool IsFacingRight() const = 0;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damageAmount, Vec2 damageCauserPos) = 0;
};

/// The player's bag and toolbar, as a drop sees them.
class IPlayerItems {
public:
    virtual ~IPlayerItems() = default;

    /// Takes one unit into the bag or else the toolbar; false when neither has room.
    [[nodiscard]] virtual bool TryPickUp(const ItemBase& item, float metaData) = 0;

    virtual bool IsInventoryOpen() const = 0;
};

/// Counts what happens to items toward the chapters, one unit a call.
class IItemProgress {
public:
    virtual ~IItemProgress() = default;
    virtual void ItemPlaced(const ItemBase& item) = 0;
    virtual void ItemPickedup(const ItemBase& item) = 0;
    virtual void ItemCrafted(const ItemBase& item) = 0;
    virtual void ItemOutput(const ItemBase& item) = 0;
};

/// The flow of water and lava, which keeps tables of its own beside the grid.
class ILiquidFlow {
public:
    virtual ~ILiquidFlow() = default;

    /// The grid has just given up the fluid at the site.
    virtual void RemoveFluid(Site site) = 0;

    /// The liquid of the source at the site; NONE for a flowing tile or anything else.
    virtual LiquidType IsSourceBlock(Site site) const = 0;

    /// True from its creation until the fluids of the loaded world have settled. The loading screen waits for
    /// it.
    virtual bool IsSettingUp() const = 0;
};

/// The screen's fade to night and back, through which the player sleeps.
class ISleepFade {
public:
    virtual ~ISleepFade() = default;

    /// Fades to black and, once the screen is black, calls `wake`. During a fade this only replaces `wake`.
    virtual void SetPlayerSleeping(std::function<void()> wake) = 0;
};

/// How the world and its blocks reach the folders above them. The world scene wires these.
struct WorldLinks {
    Handle<ILighting> lighting;
    Handle<ISoundEffects> sounds;
    Handle<IPlayerBody> player;
    Handle<IPlayerItems> playerItems;
    Handle<IItemProgress> progress;
    Handle<ILiquidFlow> liquids;
    Handle<ISleepFade> sleep;
};

}  // namespace brindlecot
