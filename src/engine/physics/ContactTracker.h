#pragma once

#include <map>
#include <vector>

#include "engine/physics/Collider.h"

namespace brindlecot {

class ContactMatrix;

/// Knows which colliders touch, and tells their components. Only colliders that moved or changed are
/// tested again, so a contact between resting parties lasts for as long as both rest.
class ContactTracker {
public:
    ContactTracker(const ContactMatrix& matrix, const ColliderIndex& still, const ColliderIndex& moving)
        : matrix(matrix), still(still), moving(moving) {}

    /// The collider's contacts end at the next pass, unless that finds them again.
    void Doubt(Collider& collider) const { collider.doubtedInPass = pass; }

    /// The next pass looks for everything that the collider touches.
    void Stir(Collider& collider);

    void RunPass();

private:
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
        std::uint32_t seenInPass = 0;
    };

    using Callback = void (Component::*)(Collider&, Collider&);

    struct Report {
        Contact contact;
        Callback callback;
    };

    void FindContactsOf(Collider& collider);
    void Record(Collider& a, Collider& b);
    bool HasEnded(const Contact& contact) const;
    void CollectReports();
    static void Deliver(Callback callback, const Handle<Collider>& own, const Handle<Collider>& other);

    const ContactMatrix& matrix;
    const ColliderIndex& still;
    const ColliderIndex& moving;
    std::map<std::pair<std::uint32_t, std::uint32_t>, Contact> contacts;
    std::vector<Handle<Collider>> stirred;
    std::vector<Report> reports;
    std::uint32_t pass = 1;
};

}  // namespace brindlecot
