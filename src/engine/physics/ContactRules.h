#pragma once

#include <memory>

class b2World;

namespace brindlecot {

class ColliderIndex;
class ContactMatrix;

/// Has a Box2D world keep to the contact matrix and overlook the seams between tiles. A fixture's layer is
/// the group index of its filter. The rules must outlive the world's last step.
class ContactRules {
public:
    ContactRules(b2World& world, const ContactMatrix& matrix, const ColliderIndex& still);
    ~ContactRules();

private:
    class Callbacks;

    std::unique_ptr<Callbacks> callbacks;
};

}  // namespace brindlecot
