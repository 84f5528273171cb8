#include "grid/samples/frame/shapes.h"

namespace samples {
namespace {

/// The corners go clockwise, seen from the front.
void addQuad(std::vector<int>& indices, int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

} // namespace

std::shared_ptr<Mesh> boxMesh() {
    constexpr Vec3 kTurns[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    for (const Vec3 turn : kTurns) {
        const int first = countOf(vertices);
        addQuad(indices, first, first + 1, first + 2, first + 3);
        for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            vertices.push_back(fromEuler(turn) * (Vec3{uv, 0} - 0.5f));
            uvs.push_back(uv);
        }
    }
    const auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    mesh->setUvs(std::move(uvs));
    mesh->recalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> sphereMesh() {
    constexpr int kRings = 12;
    constexpr int kSlices = 24;
    std::vector<Vec3> normals;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int slice = 0; slice <= kSlices; ++slice) {
            const int here = countOf(vertices);
            const int above = here + kSlices + 1;
            if (ring < kRings && slice < kSlices) addQuad(indices, here, above, above + 1, here + 1);
            const Vec2 uv = uvs.emplace_back(Vec2{slice, ring} / Vec2{kSlices, kRings});
            const Vec3 normal = fromEuler({180 * uv.y - 90, -360 * uv.x, 0}) * Vec3{0, 0, -1};
            normals.push_back(normal);
            vertices.push_back(normal / 2.0f);
        }
    }
    const auto mesh = std::make_shared<Mesh>(std::move(vertices), std::move(indices));
    mesh->setUvs(std::move(uvs));
    mesh->setNormals(std::move(normals));
    return mesh;
}

Ref<MeshRenderer> addSolid(Ref<Object> parent, std::string name, std::shared_ptr<Mesh> mesh, Color color,
                           Vec3 position, Vec3 scale) {
    const Ref<Object> solid = Object::create(std::move(name), parent);
    solid->setLocalPosition(position);
    solid->setLocalScale(scale);
    return solid->add<MeshRenderer>(std::move(mesh), Material::create("lit", color));
}

} // namespace samples
