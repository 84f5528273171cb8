// Blurs a texture in place. A neighbour may be read before or after its own turn, which a blur can bear.
#ifdef COMPUTE
layout(local_size_x = 1) in;

// One texture under two names, as in CSLerp.
layout(binding = 0, rgba16f) writeonly uniform image2D Result;
layout(binding = 1, rgba16f) readonly uniform image2D Previous;

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            sum += imageLoad(Previous, clamp(texel + ivec2(x, y), ivec2(0), imageSize(Result) - 1));
    }
    imageStore(Result, texel, sum / 9.0);
}
#endif
