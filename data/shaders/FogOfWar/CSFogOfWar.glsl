// The fog of this instant: red is 1 where some vision point sees the texel, and 0 elsewhere.
#ifdef COMPUTE
layout(local_size_x = 8, local_size_y = 8) in;

layout(binding = 0, rgba8) writeonly uniform image2D Result;
// The range, then the world position.
layout(binding = 0, std430) readonly buffer VisionPoints {
    vec4 points[];
};
uniform sampler2D CollisionMask;
uniform int VisionPointCount;
uniform float CellSize;
uniform vec4 WorldPosition;
uniform vec4 Size;

// Walks in half texels, so that no wall is thin enough to be stepped over. The texel's own blocker does not
// count, which leaves the near face of a wall in sight.
bool isInLineOfSight(ivec2 texel, vec2 eye) {
    vec2 from = vec2(texel) + 0.5;
    int steps = int(2.0 * distance(from, eye));
    for (int i = 1; i < steps; ++i) {
        ivec2 passed = ivec2(floor(mix(from, eye, float(i) / float(steps))));
        if (passed != clamp(passed, ivec2(0), imageSize(Result) - 1)) break;
        if (passed != texel && texelFetch(CollisionMask, passed, 0).r > 0.5) return false;
    }
    return true;
}

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    if (any(greaterThanEqual(texel, imageSize(Result)))) return;

    vec2 corner = WorldPosition.xz - floor(Size.xy / 2.0);
    bool seen = false;
    for (int i = 0; i < VisionPointCount && !seen; ++i) {
        vec2 eye = (points[i].yw - corner) / CellSize;
        if (distance(vec2(texel), eye) * CellSize <= points[i].x) seen = isInLineOfSight(texel, eye);
    }
    imageStore(Result, texel, vec4(vec3(float(seen)), 1.0));
}
#endif
