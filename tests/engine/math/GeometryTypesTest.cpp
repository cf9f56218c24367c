/*
 * Checks the geometry types against values worked out by hand, from plain vectors up to rotations,
 * matrices, colors, bounds and planes. The tests share no state and can run in any order; what
 * they share is ExpectNear for component-wise tolerance and the PrintTo overloads for readable
 * failures. Exact results go through Equals, while EXPECT_EQ relies on each type's own ==, which
 * for vectors is approximate. Together the expectations pin down the conventions: left-handed
 * axes, angles in degrees, and rotations that apply their rightmost factor first.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// Printers so failures show the values.
void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must sit in the
// namespace of the types. Moved into the unnamed namespace below, they would no longer be picked
// up and failures would fall back to the default printing.
void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace {

// The tolerance is absolute and applies to each component on its own, so a caller working with
// larger numbers, such as angles near 350, has to pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// == accepts a small gap while Equals does not. The two Vector2 values lie about 7.1e-6 apart,
// which == takes as equal and Equals rejects; a gap of 1e-4 is already too much for ==.
TEST(Vectors, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 5e-6f));
    EXPECT_FALSE(Vector2(0, 0).Equals(Vector2(5e-6f, 5e-6f)));
}

// Vectors too short to have a dependable direction normalize to exactly zero instead of dividing
// by a tiny length. A length of 1e-6 falls under that cutoff, while (3, 0, 4) has length 5 and
// becomes (0.6, 0, 0.8).
TEST(Vectors, NormalizedKeepsZeroAndTinyAtZero) {
    EXPECT_TRUE(Vector3::Zero().Normalized().Equals(Vector3::Zero()));
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).Normalized().Equals(Vector3::Zero()));
    ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0.0f, 0.8f});
    EXPECT_FLOAT_EQ(Vector2(3, 4).Normalized().Magnitude(), 1.0f);
}

TEST(Vectors, AnglesAndProducts) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 here, so callers do not get NaN
    // from a division by zero length.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Forward()), 0.0f);
    // In 2D the counterclockwise turn is positive, so swapping the arguments flips the sign. In 3D
    // the sign depends on the axis given last: around up, forward to right counts as +90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    // Left-handed: x cross y is z.
    EXPECT_TRUE(Vector3::Cross(Vector3::Right(), Vector3::Up()).Equals(Vector3::Forward()));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vectors, LerpAndMoveTowards) {
    // Lerp clamps t to 1 and stops at the end point, whereas LerpUnclamped carries on to 10 * 1.5
    // = 15.
    EXPECT_TRUE(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f).Equals({10, 0, 0}));
    EXPECT_TRUE(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f).Equals({15, 0, 0}));
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3).Equals({3, 0, 0}));
    // A step longer than the remaining distance lands on the target and does not overshoot.
    EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 30).Equals({10, 0, 0}));
    // With start and target equal the distance is 0, so scaling the step by it would be 0 / 0; the
    // target must come back unchanged.
    EXPECT_TRUE(Vector2::MoveTowards({1, 1}, {1, 1}, 0).Equals({1, 1}));
}

TEST(Vectors, IntVectorsWrapAndConvertSafely) {
    Vector2Int big(2147483647, 0);
    // Adding 1 to the largest int wraps to the smallest. The minimum is spelled as a subtraction
    // because 2147483648 does not fit an int literal.
    EXPECT_EQ((big + Vector2Int(1, 0)).x, -2147483647 - 1);
    // Ties go to the even neighbour on both sides of zero, so 2.5 gives 2 and -2.5 gives -2.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -2.5f}), Vector2Int(2, -2));
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
}

TEST(Quaternion, EulerFollowsZThenXThenY) {
    // Yaw 90 turns forward to right; pitch 90 turns forward to down; roll 90 turns right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // The rightmost factor acts first: roll 10 about forward, then pitch 20 about right, then yaw
    // 30 about up. Euler takes the same angles in x, y, z order, hence (20, 30, 10). Reordering
    // the product would describe a different rotation.
    Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) * Quaternion::AngleAxis(20, Vector3::Right()) *
                          Quaternion::AngleAxis(10, Vector3::Forward());
    EXPECT_EQ(Quaternion::Euler(20, 30, 10), composed);
    EXPECT_NE(Quaternion::Euler(20, 30, 10), Quaternion::Euler(10, 30, 20));
}

TEST(Quaternion, EulerAnglesRoundTripInto0To360) {
    // The rows mix negative angles, a yaw past 180, a roll just below 360, a pitch one degree
    // short of the pole and the identity.
    const Vector3 rows[] = {{10, 20, 30}, {-10, 200, -30}, {0, 0, 350}, {89, 45, 0}, {0, 0, 0}};
    for (Vector3 e : rows) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half open: a full turn has to be reported as 0, not 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares rotations instead of angles, because different angle triples can describe the
        // same rotation and the one returned need not be the one put in.
        EXPECT_EQ(Quaternion::Euler(back), q) << e.x << " " << e.y << " " << e.z;
    }
    ExpectNear(Quaternion::Euler(-10, 0, 0).EulerAngles(), {350, 0, 0}, 1e-3f);
    // At pitch 90 the yaw and roll axes coincide; the rotation still survives the round trip.
    Quaternion gimbal = Quaternion::Euler(90, 30, 40);
    EXPECT_EQ(Quaternion::Euler(gimbal.EulerAngles()), gimbal);
}

TEST(Quaternion, InverseLookRotationAndSlerp) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    // Rotating and then applying the inverse must give the starting vector back, which also checks
    // that the product with a vector and the inverse agree.
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}, 1e-5f);

    Vector3 dir = Vector3(1, 0.5f, -2).Normalized();
    Quaternion look = Quaternion::LookRotation(dir);
    ExpectNear(look * Vector3::Forward(), dir);
    EXPECT_NEAR(Vector3::Dot(look * Vector3::Right(), Vector3::Up()), 0.0f, 1e-6f);  // no roll
    // A zero direction gives nothing to look along, so the result falls back to the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight up makes the direction parallel to the up axis, so their cross product
    // vanishes and cannot supply a right axis. The test asks just that forward still ends on up
    // and leaves the roll open.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());

    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // t is clamped, so 2.0 ends at b and does not rotate on to 180.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // At the midpoint a normalized linear blend and a spherical one agree by symmetry, which is
    // why Lerp can be held to the same 45 degrees as Slerp.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The other sign of the same rotation interpolates the short way round.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    // The last argument is a limit in degrees: 30 of the 90 between a and b are covered.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    // Opposite vectors have a zero cross product and thus no unique rotation axis. The check
    // accepts whichever axis is chosen, as long as forward lands on back.
    ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back());
}

TEST(Matrix4x4, TRSInverseRoundTrip) {
    Vector3 t(1, -2, 3), s(2, 3, 0.5f);
    Quaternion r = Quaternion::Euler(30, 60, 90);
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    Vector3 p(0.5f, 1.5f, -2);
    // TRS scales first, then rotates, then translates. The expected value is built from the
    // quaternion and vector operations, so matrix and quaternion conventions must match.
    ExpectNear(m.MultiplyPoint(p), t + r * Vector3::Scale(s, p), 1e-5f);
    // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and skipping the perspective
    // divide changes nothing.
    ExpectNear(m.MultiplyPoint3x4(p), m.MultiplyPoint(p), 1e-5f);
    // Directions take scale and rotation but no translation, so t is absent here.
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(s, p), 1e-5f);
    Matrix4x4 inv = m.Inverse();
    ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f);
    Matrix4x4 product = m * inv;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(product.Get(row, col), row == col ? 1.0f : 0.0f, 1e-5f);
    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 3 * 0.5 = 3.
    EXPECT_NEAR(m.Determinant(), 3.0f, 1e-4f);
    // A scale of 0 on one axis makes the matrix singular; Inverse answers with the zero matrix,
    // which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Identity().Transpose(), Matrix4x4::Identity());
    // Translation lives in the last column, so after transposing it shows up as the last row.
    EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}).Transpose().GetRow(3), Vector4(1, 2, 3, 1));
}

TEST(Matrix4x4, ProjectionsMapFrustumToClipCube) {
    // Field of view 90, aspect 2, near 1, far 100. The camera looks down -z and depth maps to -1
    // at the near plane and 1 at the far one. At distance 1 the half height is tan(45) = 1 and the
    // half width 2, so (2, 1, -1) is a corner of the near plane and lands on (1, 1, -1).
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-4f);
    ExpectNear(p.MultiplyPoint({2, 1, -1}), {1, 1, -1});
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    ExpectNear(o.MultiplyPoint({4, -2, -0.5f}), {1, -1, -1});
    ExpectNear(o.MultiplyPoint({0, 0, -10}), {0, 0, 1});
    // Unlike the projections, LookAt follows the +z forward convention: its matrix turns forward
    // toward the target.
    Matrix4x4 look = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::Up());
    ExpectNear(look.MultiplyVector(Vector3::Forward()), Vector3::Right());
}

TEST(Color, ByteConversionRoundsHalfToEvenAndClamps) {
    // The four channels each take another path: a tie, a value above 1, one below 0, and NaN,
    // which becomes 0.
    Color32 c(Color(0.5f, 1.5f, -0.2f, std::nanf("")));
    EXPECT_EQ(c, Color32(128, 255, 0, 0));  // 127.5 -> 128 (even)
    EXPECT_EQ(Color32(Color(2.5f / 255.0f, 3.5f / 255.0f, 1, 1)), Color32(2, 4, 255, 255));
    Color back(Color32(255, 0, 51, 255));
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    EXPECT_EQ(ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ToHtmlStringRGBA(Color(0, 0, 0, 1)), "000000FF");
}

TEST(Color, HsvRoundTripAndHdr) {
    struct Row {
        Color rgb;
        float h, s, v;
    };
    const Row rows[] = {
        {Color::Red(), 0, 1, 1},
        {Color(0, 1, 0), 1.0f / 3.0f, 1, 1},
        {Color(0, 0, 0.5f), 2.0f / 3.0f, 1, 0.5f},
        {Color(1, 0, 0.5f), 11.0f / 12.0f, 1, 1},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
    };
    for (const Row& row : rows) {
        float h, s, v;
        Color::RGBToHSV(row.rgb, h, s, v);
        EXPECT_NEAR(h, row.h, 1e-6f);
        EXPECT_NEAR(s, row.s, 1e-6f);
        EXPECT_NEAR(v, row.v, 1e-6f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), row.rgb);
    }
    // A value above 1 survives by default, so bright colors keep r at 2; passing false for the
    // last argument limits the channels to 1.
    Color bright = Color::HSVToRGB(0.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(bright.r, 2.0f);
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false).r, 1.0f);
    // Hue 1 is a full turn and must meet hue 0 at red without a gap.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red());
    EXPECT_EQ(Color::HSVToRGB(0.25f, 1, 1, true).a, 1.0f);
}

TEST(Shapes, RectBoundsRayPlane) {
    Rect r(1, 2, 3, 4);
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 2}));  // max edge excluded
    EXPECT_TRUE(r.Center().Equals({2.5f, 4}));
    // A negative size means the position is the far corner: 4 - 3 = 1 and 6 - 4 = 2, so Min still
    // reports the smaller corner.
    EXPECT_TRUE(Rect(4, 6, -3, -4).Min().Equals({1, 2}));

    // Bounds takes a center and a full size, so this box runs from -1 to 1 on each axis, and
    // unlike Rect it contains its upper edge.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Growing to reach x = 3 moves just the upper x face; the intersection and ray checks below
    // use this enlarged box.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(b.Min().Equals({-1, -1, -1}));
    EXPECT_TRUE(b.Max().Equals({3, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
    float dist = -1;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), dist));
    // The ray starts at x = -5 and meets the near face at x = -1, so the distance is 4.
    EXPECT_FLOAT_EQ(dist, 4.0f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0})));

    // The direction is normalized on construction, so parameters are real distances: 3 units down
    // from 10 is 7, and the plane is hit at 10, not 5.
    Ray ray({0, 10, 0}, {0, -2, 0});
    ExpectNear(ray.GetPoint(3), {0, 7, 0});
    Plane ground(Vector3::Up(), Vector3::Zero());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    // A plane behind the ray yields false yet still writes the signed distance, so the return
    // value, not the output, tells whether there was a hit.
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);
}

}  // namespace
}  // namespace engine
