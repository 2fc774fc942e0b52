/*
 * Derives world placement from the local fields by walking up the parent chain, and turns world
 * values back into local ones by undoing the parent's part. Nothing is cached, so a write to a
 * local field here or on a parent shows at the next query. Rotation is kept as a quaternion; Euler
 * angles are converted on the way in and out.
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"

namespace cny {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// A negative remainder is lifted by one turn: -90 becomes 270, and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = degrees * kDegreesToRadians;
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Products act from right to left, so Z turns a vector first and Y last; EulerFromQuaternion
    // relies on this order.
    return y * x * z;
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    // Inverse of Y * X * Z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes the column first, so this is -sin(x) negated. Rounding can push it just past 1,
    // where asin would give NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x close to a quarter turn up or down, y and z turn about the same axis and cannot
        // be told apart, so z is fixed at 0 and y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    const float toDegrees = 1.0f / kDegreesToRadians;
    return {WrapDegrees(x * toDegrees), WrapDegrees(y * toDegrees), WrapDegrees(z * toDegrees)};
}

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent ? &parent->transform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled, then rotated, then moved: with scale 2, a 90 degree turn about z and
    // position (5, 0, 0), the point (1, 0, 0) lands on (5, 2, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = Parent();
    // This inverts the parent's whole matrix, so no scale up the chain may be zero.
    localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = Parent();
    localRotation = parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale : localScale;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuaternion(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = QuaternionFromEuler(degrees);
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuaternion(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

void Transform::RotateAround(const glm::vec3& worldPoint, const glm::vec3& axis, float degrees) {
    const glm::quat turn = glm::angleAxis(degrees * kDegreesToRadians, glm::normalize(axis));
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees) {
    localRotation =
        localRotation * glm::angleAxis(degrees * kDegreesToRadians, glm::normalize(axis));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    // Only rotation applies, so the vector keeps its length.
    return Rotation() * localDirection;
}

}  // namespace cny
