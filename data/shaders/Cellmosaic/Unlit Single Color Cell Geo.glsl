// Thick lines from a mesh of lines: the geometry stage widens each into a quad.
#include "Cellmosaic/line"

#ifdef VERTEX
void main() {
    gl_Position = uModel * vec4(aPosition, 1.0);
}
#endif

#ifdef GEOMETRY
layout(lines) in;
layout(triangle_strip, max_vertices = 4) out;
out vec3 vWorld;
out float vAcross;

void emitEnd(vec3 end, vec3 along) {
    vec3 edge = toEdge(end, along);
    for (int side = 0; side < 2; ++side) {
        vWorld = side == 0 ? end - edge : end + edge;
        vAcross = float(side);
        gl_Position = project(vWorld);
        EmitVertex();
    }
}

void main() {
    vec3 from = gl_in[0].gl_Position.xyz;
    vec3 to = gl_in[1].gl_Position.xyz;
    // Overshooting closes the notch at a corner.
    vec3 overshoot = (to - from) / max(distance(from, to), 1e-12) * _Thickness * 0.5;
    emitEnd(from - overshoot, to - from);
    emitEnd(to + overshoot, to - from);
    EndPrimitive();
}
#endif
