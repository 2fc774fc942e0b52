#pragma once
// Placement of a scene object relative to its parent: local position, rotation and scale, and the
// world placement derived from the chain of parents.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cny {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }
    Transform* Parent() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    // The product of the scales up the chain (exact while no parent is rotated against a scale).
    glm::vec3 LossyScale() const;

    // Angles in degrees, applied in Z, X, Y order.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    // Turns the object about a world-space point and axis, moving and rotating it.
    void RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees);
    // Turns the object about its own origin, axis in local space.
    void Rotate(const glm::vec3& axis, float degrees);

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

private:
    friend class GameObject;
    GameObject* owner_;
};

glm::quat QuaternionFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);

}  // namespace cny
