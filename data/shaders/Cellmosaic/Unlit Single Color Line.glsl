// Hairlines, and any mesh that is as wide as it should be already.
#include "Cellmosaic/line"

#ifdef VERTEX
out vec3 vWorld;
out float vAcross;

void main() {
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vAcross = 0.0;
    gl_Position = project(vWorld);
}
#endif
