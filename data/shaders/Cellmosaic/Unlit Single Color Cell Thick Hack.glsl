// Thick lines without a geometry stage. The mesh has four vertices for each line, two at either end; each
// carries the other end in aUv2.xyz and its side, as seen towards that end, in aUv2.w.
#include "Cellmosaic/line"

#ifdef VERTEX
out vec3 vWorld;
out float vAcross;

void main() {
    vec3 end = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 along = (uModel * vec4(aUv2.xyz, 1.0)).xyz - end;
    // Overshooting closes the notch at a corner.
    vec3 overshoot = along / max(length(along), 1e-12) * _Thickness * 0.5;
    vWorld = end - overshoot + toEdge(end, along) * aUv2.w;
    vAcross = float(gl_VertexID & 1);
    gl_Position = project(vWorld);
}
#endif
