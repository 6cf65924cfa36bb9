// Screenshots and the program's pictures as plain pixel arrays: the PNG
// files the browsers give (8-bit, not interlaced) decoded with node's zlib,
// and the XPM pictures of ui/pictures read as the program reads them.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colourType, , , interlace] = body.subarray(8);
      channels = { 2: 3, 6: 4 }[colourType];
      if (depth !== 8 || !channels || interlace) throw new Error('a PNG of a kind no browser gives here');
    } else if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = new Uint8Array(width * height * 4);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const predictor = [
        0,
        left,
        up,
        (left + up) >> 1,
        (() => {
          const p = left + up - upLeft;
          const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
          return a <= b && a <= c ? left : b <= c ? up : upLeft;
        })(),
      ][filter];
      line[i] = (line[i] + predictor) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 4;
      pixels.set(line.subarray(x * channels, x * channels + 3), at);
      pixels[at + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, pixel: (x, y) => (pixels[(y * width + x) * 4] << 16) | (pixels[(y * width + x) * 4 + 1] << 8) | pixels[(y * width + x) * 4 + 2] };
}

// An XPM picture with one character a pixel; the colour of its bottom-left
// pixel is transparent (null), as the program draws it.
export function readXpm(text) {
  const rows = [...text.matchAll(/"([^"]*)"/g)].map(([, row]) => row);
  const [width, height, colours] = rows[0].split(/\s+/).map(Number);
  const palette = new Map();
  for (const entry of rows.slice(1, 1 + colours)) {
    const [, value] = entry.slice(1).match(/c\s+#([0-9A-Fa-f]{6})/) ?? [];
    palette.set(entry[0], value === undefined ? null : parseInt(value, 16));
  }
  const pixels = rows.slice(1 + colours, 1 + colours + height);
  const transparent = pixels[height - 1][0];
  return {
    width,
    height,
    pixel: (x, y) => (pixels[y][x] === transparent ? null : palette.get(pixels[y][x])),
  };
}

// Where in `image`, within `area`, `picture` shows with each pixel a
// `block` × `block` square of exactly its colour; null where it does not.
export function findEnlarged(image, picture, block, area) {
  const matchesAt = (left, top) => {
    for (let y = 0; y < picture.height * block; ++y)
      for (let x = 0; x < picture.width * block; ++x) {
        const colour = picture.pixel(Math.floor(x / block), Math.floor(y / block));
        if (colour !== null && image.pixel(left + x, top + y) !== colour) return false;
      }
    return true;
  };
  const right = Math.min(image.width, area.x + area.width) - picture.width * block;
  const bottom = Math.min(image.height, area.y + area.height) - picture.height * block;
  for (let top = Math.max(0, area.y); top <= bottom; ++top)
    for (let left = Math.max(0, area.x); left <= right; ++left) if (matchesAt(left, top)) return { left, top };
  return null;
}
