"""A small stand-in for the game's renderer, which draws the icons of models."""

import io
import subprocess

import numpy as np
from PIL import Image

import pen
from layout import COS, SIN

VIEW = np.array([[1, 0, 0], [0, -COS, -SIN], [0, -SIN, COS]])
LIGHT = np.array([-0.4, 0.72, -0.57])
SHADE = np.array([0.84, 0.76, 0.78])


def rasterise(picture, zoom=1.0):
    png = subprocess.run(["rsvg-convert", "-z", str(zoom)], input=picture.svg().encode(), capture_output=True, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA")


class Frame:
    """Colour and depth under the restaurant's camera, with the world's origin at the pixel `origin`."""

    def __init__(self, size, origin, pixels_per_unit):
        self.colour = np.zeros((size[1], size[0], 4))
        self.depth = np.full((size[1], size[0]), np.inf)
        self._origin, self._zoom = origin, pixels_per_unit

    def draw(self, mesh, skin, outline):
        texels = np.asarray(rasterise(skin), float)[..., :3] / 255

        def toon(values):
            rows = np.clip((values[:, 10] * len(texels)).astype(int), 0, len(texels) - 1)
            columns = np.clip((values[:, 9] * texels.shape[1]).astype(int), 0, texels.shape[1] - 1)
            lit = (values[:, 3:6] @ LIGHT > 0.2)[:, None]
            return values[:, 6:9] * texels[rows, columns] * np.where(lit, 1, SHADE)

        self._triangles(mesh.positions, mesh.faces, mesh.vertices, toon)
        self._triangles(mesh.positions + _smooth_normals(mesh) * outline, mesh.faces[:, ::-1], mesh.vertices,
                        lambda values: pen.rgb(pen.COCOA))

    def image(self):
        return Image.fromarray((self.colour * 255).round().astype(np.uint8), "RGBA")

    def _triangles(self, positions, faces, vertices, paint):
        points = positions @ VIEW.T * (self._zoom, self._zoom, 1) + (*self._origin, 0)
        limit = self.depth.shape[::-1]
        for face in faces:
            a, b, c = corners = points[face]
            area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
            if area <= 1e-9:
                continue
            x0, y0 = np.clip(corners[:, :2].min(0).astype(int), 0, limit)
            x1, y1 = np.clip(corners[:, :2].max(0).astype(int) + 1, 0, limit)
            x, y = np.arange(x0, x1)[None, :] + .5, np.arange(y0, y1)[:, None] + .5
            weights = np.stack([((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) / area
                                for p, q in ((b, c), (c, a), (a, b))], -1)
            depth = weights @ corners[:, 2]
            seen = (weights >= -1e-9).all(-1) & (depth < self.depth[y0:y1, x0:x1])
            if seen.any():
                self.depth[y0:y1, x0:x1][seen] = depth[seen]
                self.colour[y0:y1, x0:x1, :3][seen] = paint(weights[seen] @ vertices[face])
                self.colour[y0:y1, x0:x1, 3][seen] = 1


def _smooth_normals(mesh):
    _, place = np.unique(mesh.positions.round(4), axis=0, return_inverse=True)
    sums = np.zeros((place.max() + 1, 3))
    np.add.at(sums, place, mesh.normals)
    return (sums / np.maximum(np.linalg.norm(sums, axis=1, keepdims=True), 1e-6))[place]


def portrait(mesh, skin, size):
    """A square picture that the model fills."""
    seen, large = (mesh.positions @ VIEW.T)[:, :2], size * 3
    zoom = large * .92 / np.ptp(seen, axis=0).max()
    frame = Frame((large, large), large / 2 - (seen.min(0) + seen.max(0)) / 2 * zoom, zoom)
    frame.draw(mesh, skin, large * .013 / zoom)
    return frame.image().resize((size, size), Image.LANCZOS)
