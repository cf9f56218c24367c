/*
 * Builds transform and projection matrices, and multiplies, inverts and applies them. Access by
 * row and column goes through one table of member pointers in column-major order, which equality
 * also walks, while the builders and point transforms name the cells directly. Builders start from
 * the identity, directly or through Rotate, and overwrite only the cells they need. Perspective
 * starts from zeros instead, because its bottom-right cell must stay 0.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {

// Member pointers keep element access by index well-defined (no arithmetic across members).
constexpr float Matrix4x4::* kCells[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,  //
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,  //
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,  //
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// The table is laid out column by column, so row 1, column 3 is entry 13, m13. Masking with 3
// wraps an index instead of running off the table: 4 means 0 and -1 means 3.
float* Cell(Matrix4x4& m, int row, int column) { return &(m.*kCells[(column & 3) * 4 + (row & 3)]); }
const float* Cell(const Matrix4x4& m, int row, int column) { return &(m.*kCells[(column & 3) * 4 + (row & 3)]); }

}  // namespace

float Matrix4x4::Get(int row, int column) const { return *Cell(*this, row, column); }
void Matrix4x4::Set(int row, int column, float value) { *Cell(*this, row, column) = value; }
Vector4 Matrix4x4::GetColumn(int i) const { return {Get(0, i), Get(1, i), Get(2, i), Get(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {Get(i, 0), Get(i, 1), Get(i, 2), Get(i, 3)}; }
void Matrix4x4::SetColumn(int i, Vector4 c) {
    Set(0, i, c.x);
    Set(1, i, c.y);
    Set(2, i, c.z);
    Set(3, i, c.w);
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 m = Identity();
    m.m03 = t.x;
    m.m13 = t.y;
    m.m23 = t.z;
    return m;
}

// Expects a unit quaternion and does not normalise, so another length distorts the matrix. A
// quarter turn about z, (0, 0, 0.7071, 0.7071), gives zz = wz = 1, hence m00 = 0 and m10 = 1: the
// x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m = Identity();
    m.m00 = 1.0f - (yy + zz);
    m.m10 = xy + wz;
    m.m20 = xz - wy;
    m.m01 = xy - wz;
    m.m11 = 1.0f - (xx + zz);
    m.m21 = yz + wx;
    m.m02 = xz + wy;
    m.m12 = yz - wx;
    m.m22 = 1.0f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 m = Identity();
    m.m00 = s.x;
    m.m11 = s.y;
    m.m22 = s.z;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Same result as Translate * Rotate * Scale without two full products: scaling on the right
    // multiplies whole columns, and the translation simply fills the last column.
    Matrix4x4 m = Rotate(rotation);
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

// The planes must differ and aspect must not be 0, since both end up in divisors. With near 1 and
// far 3, m22 = -2 and m23 = -3, so z = -1 gives depth -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float cot = 1.0f / Mathf::Tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cot / aspect;
    m.m11 = cot;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Puts -z into w, so the later divide shrinks things with distance.
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = Identity();
    // Each axis is scaled to a width of 2 and then shifted to be centred on 0. With left 0 and
    // right 10, m00 = 0.2 and m03 = -1, so x = 0 maps to -1 and x = 10 to 1. The z scale is
    // negative because visible points have negative z.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    Quaternion q = Quaternion::LookRotation(to - from, up);
    return TRS(from, q, Vector3::One());
}

float Matrix4x4::Determinant() const {
    // The s values are 2x2 minors of rows 0 and 1, the c values those of rows 2 and 3. Each
    // product pairs complementary columns: s0 covers columns 0 and 1, c5 columns 2 and 3. For a
    // scale of (2, 3, 4) only s0 = 6 and c5 = 4 are non-zero, giving 24.
    float s0 = m00 * m11 - m10 * m01, s1 = m00 * m12 - m10 * m02, s2 = m00 * m13 - m10 * m03;
    float s3 = m01 * m12 - m11 * m02, s4 = m01 * m13 - m11 * m03, s5 = m02 * m13 - m12 * m03;
    float c5 = m22 * m33 - m32 * m23, c4 = m21 * m33 - m31 * m23, c3 = m21 * m32 - m31 * m22;
    float c2 = m20 * m33 - m30 * m23, c1 = m20 * m32 - m30 * m22, c0 = m20 * m31 - m30 * m21;
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion by 2x2 minors of the top two and bottom two rows.
    float s0 = m00 * m11 - m10 * m01, s1 = m00 * m12 - m10 * m02, s2 = m00 * m13 - m10 * m03;
    float s3 = m01 * m12 - m11 * m02, s4 = m01 * m13 - m11 * m03, s5 = m02 * m13 - m12 * m03;
    float c5 = m22 * m33 - m32 * m23, c4 = m21 * m33 - m31 * m23, c3 = m21 * m32 - m31 * m22;
    float c2 = m20 * m33 - m30 * m23, c1 = m20 * m32 - m30 * m22, c0 = m20 * m31 - m30 * m21;
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The test is for exactly zero, so a nearly singular matrix is still inverted and may yield
    // huge cells. An overflowed or NaN determinant also ends here.
    if (det == 0.0f || !std::isfinite(det)) return Zero();
    float inv = 1.0f / det;
    Matrix4x4 r;
    // Each cell is the cofactor of the mirrored cell divided by the determinant, reusing the
    // minors above. For a scale of (2, 3, 4), m00 becomes 3 * 4 / 24 = 0.5.
    r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * inv;
    r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * inv;
    r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * inv;
    r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * inv;
    r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * inv;
    r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * inv;
    r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * inv;
    r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * inv;
    r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * inv;
    r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * inv;
    r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * inv;
    r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * inv;
    r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * inv;
    r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * inv;
    r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * inv;
    r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * inv;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.Set(row, col, Get(col, row));
    return r;
}

// Exact, so a product that should cancel out but carries rounding error is not the identity.
bool Matrix4x4::IsIdentity() const { return *this == Identity(); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // w is 1 for affine matrices, and the result then matches MultiplyPoint3x4. There is no guard
    // for w = 0, which gives infinite or NaN components.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, so it suits directions and offsets; scale still changes their
// length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// The right operand acts first: a translation by 1 times a scale of 2 takes x = 3 to 7.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = a.Get(row, 0) * b.Get(0, col);
            s += a.Get(row, 1) * b.Get(1, col);
            s += a.Get(row, 2) * b.Get(2, col);
            s += a.Get(row, 3) * b.Get(3, col);
            r.Set(row, col, s);
        }
    }
    return r;
}

// v.w decides how much translation applies: 1 for points, 0 for directions. No divide is done, so
// clip-space w survives.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (auto cell : kCells)
        if (a.*cell != b.*cell) return false;
    return true;
}

}  // namespace engine
