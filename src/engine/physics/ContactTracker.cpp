/*
 * Keeps the touching pairs of colliders from step to step and turns changes among them into
 * callbacks. Stirred colliders wait for RunPass, which tests them against the indices, stamps each
 * pair it finds with the pass number, and compares stamps to tell lasting contacts from ended
 * ones. Callbacks come last, from a list of copies, as they may destroy colliders.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactMatrix.h"
#include "engine/physics/RigidBody.h"

namespace brindlecot {
namespace {

/// The solver keeps solids a little apart; this is a little more.
constexpr float kSolidGap = 0.025f;

}  // namespace

void ContactTracker::Stir(Collider& collider) {
    Doubt(collider);
    if (stirred.empty() || stirred.back() != &collider) stirred.emplace_back(collider);
}

void ContactTracker::RunPass() {
    for (const Handle<Collider>& collider : stirred) {
        if (collider && collider->IsActive()) FindContactsOf(*collider);
    }
    stirred.clear();
    CollectReports();
    // Callbacks may run queries, which catch up with changes and so doubt and stir colliders. With
    // the queue emptied and the number raised beforehand, that counts towards the next pass.
    ++pass;

    for (const auto& [contact, callback] : reports) {
        Deliver(callback, contact.first, contact.second);
        Deliver(callback, contact.second, contact.first);
    }
    reports.clear();
}

void ContactTracker::FindContactsOf(Collider& collider) {
    const auto test = [&](Collider& other) {
        const float gap = collider.trigger || other.trigger ? 0 : kSolidGap;
        if (other.body != collider.body && collider.Touches(other, gap)) Record(collider, other);
    };
    const Rect area = collider.bounds.Grown(kSolidGap);
    moving.ForEachNear(area, matrix.GetPartners(collider.layer), test);
    if (collider.body) still.ForEachNear(area, matrix.GetPartners(collider.layer), test);
}

void ContactTracker::Record(Collider& a, Collider& b) {
    // Ordered serials give a pair one key: 7 meeting 3 and 3 meeting 7 both land on (3, 7), so two
    // stirred parties yield one entry and one enter report.
    const auto [entry, isNew] = contacts.try_emplace(std::minmax(a.serial, b.serial), Contact{a, b});
    entry->second.seenInPass = pass;
    if (isNew) reports.push_back({entry->second, &Component::OnContactEnter});
}

bool ContactTracker::HasEnded(const Contact& contact) const {
    if (!contact.first || !contact.second) return true;
    const bool doubted = contact.first->doubtedInPass == pass || contact.second->doubtedInPass == pass;
    // In pass 9, a contact last seen in pass 5 lasts if neither party was doubted in 9, and ends
    // if one was.
    return doubted && contact.seenInPass != pass;
}

void ContactTracker::CollectReports() {
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        const bool ended = HasEnded(entry->second);
        reports.push_back({entry->second, ended ? &Component::OnContactExit : &Component::OnContactStay});
        entry = ended ? contacts.erase(entry) : std::next(entry);
    }
}

// Any callback may destroy either party, so both are checked before each.
void ContactTracker::Deliver(Callback callback, const Handle<Collider>& own, const Handle<Collider>& other) {
    if (!own) return;
    const SceneObject& object = own->GetObject();
    const SceneObject& bodyObject = own->body ? own->body->GetObject() : object;
    const auto tell = [&](Component& component) {
        if (own && other && component.IsActive()) (component.*callback)(*own, *other);
    };
    object.ForEachComponent(tell);
    // A body on a parent object hears of the contact too; where both are one object, it is told
    // once.
    if (&bodyObject != &object) bodyObject.ForEachComponent(tell);
}

}  // namespace brindlecot
