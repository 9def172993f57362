// Compares a page's screenshot with the native game's: the mean difference of the red, green
// and blue channels, in 255ths, over every pixel of two pictures of the same size but those in
// the left-out rectangles (in pixels: x, y, width, height).
import { PNG } from 'pngjs';

export function meanChannelDifference(pngA, pngB, leftOut = []) {
  const a = PNG.sync.read(pngA);
  const b = PNG.sync.read(pngB);
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`the pictures differ in size: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  const counted = new Uint8Array(a.width * a.height).fill(1);
  for (const r of leftOut) {
    const [x0, y0] = [Math.max(0, Math.floor(r.x)), Math.max(0, Math.floor(r.y))];
    const [x1, y1] = [Math.min(a.width, Math.ceil(r.x + r.width)), Math.min(a.height, Math.ceil(r.y + r.height))];
    for (let y = y0; y < y1; ++y) counted.fill(0, y * a.width + x0, y * a.width + Math.max(x0, x1));
  }
  let sum = 0;
  let pixels = 0;
  for (let p = 0; p < counted.length; ++p) {
    if (!counted[p]) continue;
    const i = p * 4;
    sum += Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
    pixels += 1;
  }
  return pixels ? sum / (pixels * 3) : 0;
}
