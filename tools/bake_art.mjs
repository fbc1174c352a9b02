#!/usr/bin/env node
// Bakes the game's art: every icon that content/art/icons.json lists is cut out of its pinned icon set and
// written as one SVG per id, our own SVGs from content/art/ are checked and copied beside them, the font is
// copied, and content/art/sprites.json is written out with the entries of the generated held-weapon and
// worn-wing sprites added.
//
//   node tools/bake_art.mjs --out <baked dir> [--modules <node_modules dir>]
//
// The SVG renderer of the game reads only a subset of SVG: no clipPath, <use>, filters, masks, paint-order,
// text, images, style sheets or group opacity, and gradient coordinates as percentages or in user space.
// Every file that leaves the baker is checked against that subset, so art that would silently render wrong
// fails the build.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const artDir = path.join(repoRoot, 'content', 'art');
const outlineColor = '#14162B';

function ParseArgs(argv) {
  const args = {out: null, modules: path.join(repoRoot, 'node_modules')};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--out')
      args.out = argv[++i];
    else if (argv[i] === '--modules')
      args.modules = argv[++i];
    else
      throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!args.out) throw new Error('usage: bake_art.mjs --out <baked dir> [--modules <node_modules dir>]');
  return args;
}

function ReadJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    throw new Error(`${file}: ${error.message}`);
  }
}

// The icon sets are loaded once each, on first use.
const iconSets = new Map();
const setPackages = {
  'game-icons': '@iconify-json/game-icons',
  'fluent-emoji-flat': '@iconify-json/fluent-emoji-flat',
};

function LoadSet(modules, setName) {
  if (!iconSets.has(setName)) {
    const pkg = setPackages[setName];
    if (!pkg) throw new Error(`unknown icon set "${setName}"`);
    const file = path.join(modules, pkg, 'icons.json');
    if (!fs.existsSync(file)) throw new Error(`${file} is missing: run npm ci (scripts/setup does)`);
    iconSets.set(setName, ReadJson(file));
  }
  return iconSets.get(setName);
}

// An icon's body and box; aliases resolve to their parent, and an alias that flips or turns its parent is
// refused (the baker would have to transform the body, and no icon we use needs it).
function LookUpIcon(set, name) {
  let entry = set.icons[name];
  if (!entry && set.aliases && set.aliases[name]) {
    const alias = set.aliases[name];
    if (alias.hFlip || alias.vFlip || alias.rotate) throw new Error(`icon "${name}" is a transformed alias`);
    entry = set.icons[alias.parent];
  }
  if (!entry) return null;
  return {body: entry.body, width: entry.width ?? set.width ?? 16, height: entry.height ?? set.height ?? 16};
}

// Returns the list of problems that keep an SVG text from rendering as drawn.
function UnsupportedFeatures(svg) {
  const problems = [];
  const banned = [
    [/<clipPath\b/, 'clipPath'],
    [/\bclip-path\s*[=:]/, 'clip-path'],
    [/<use\b/, '<use>'],
    [/<filter\b|\bfilter\s*[=:]/, 'filter'],
    [/<mask\b|\bmask\s*[=:]/, 'mask'],
    [/paint-order/, 'paint-order'],
    [/<text\b/, 'text'],
    [/<image\b/, 'image'],
    [/<style\b/, 'style sheet'],
    [/<pattern\b/, 'pattern'],
    [/<symbol\b/, 'symbol'],
    [/\bhref\s*=/, 'href'],
    [/currentColor/, 'currentColor'],
  ];
  for (const [pattern, what] of banned) {
    if (pattern.test(svg)) problems.push(what);
  }
  for (const match of svg.matchAll(/<g\b[^>]*>/g)) {
    if (/\bopacity\s*[=:]/.test(match[0])) problems.push('group opacity');
  }
  for (const match of svg.matchAll(/<(linearGradient|radialGradient)\b[^>]*>/g)) {
    const tag = match[0];
    if (/gradientUnits\s*=\s*"userSpaceOnUse"/.test(tag)) continue;
    for (const coord of tag.matchAll(/\b(x1|y1|x2|y2|cx|cy|r|fx|fy)\s*=\s*"([^"]*)"/g)) {
      if (!coord[2].trim().endsWith('%'))
        problems.push(`gradient ${coord[1]}="${coord[2]}" is not a percentage`);
    }
  }
  return problems;
}

// Points along an elliptical arc, from its end points to its centre form (SVG 1.1, appendix F.6.5).
function ArcPoints(x0, y0, rx, ry, rotation, large, sweep, x1, y1) {
  rx = Math.abs(rx);
  ry = Math.abs(ry);
  if (rx === 0 || ry === 0 || (x0 === x1 && y0 === y1)) return [[x1, y1]];
  const phi = (rotation * Math.PI) / 180, cos = Math.cos(phi), sin = Math.sin(phi);
  const dx = (x0 - x1) / 2, dy = (y0 - y1) / 2;
  const px = cos * dx + sin * dy, py = -sin * dx + cos * dy;
  const grow = (px * px) / (rx * rx) + (py * py) / (ry * ry);
  if (grow > 1) {
    rx *= Math.sqrt(grow);
    ry *= Math.sqrt(grow);
  }
  const num = rx * rx * ry * ry - rx * rx * py * py - ry * ry * px * px;
  const den = rx * rx * py * py + ry * ry * px * px;
  const k = (large === sweep ? -1 : 1) * Math.sqrt(Math.max(0, num / den));
  const cxp = (k * rx * py) / ry, cyp = (-k * ry * px) / rx;
  const cx = cos * cxp - sin * cyp + (x0 + x1) / 2, cy = sin * cxp + cos * cyp + (y0 + y1) / 2;
  const angle = (ux, uy, vx, vy) => Math.atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  const start = angle(1, 0, (px - cxp) / rx, (py - cyp) / ry);
  let delta = angle((px - cxp) / rx, (py - cyp) / ry, (-px - cxp) / rx, (-py - cyp) / ry);
  if (!sweep && delta > 0) delta -= 2 * Math.PI;
  if (sweep && delta < 0) delta += 2 * Math.PI;
  const points = [];
  for (let i = 1; i <= 16; ++i) {
    const t = start + (delta * i) / 16;
    const ex = rx * Math.cos(t), ey = ry * Math.sin(t);
    points.push([cos * ex - sin * ey + cx, sin * ex + cos * ey + cy]);
  }
  return points;
}

// The points that bound a path, enough to find the box of a turned silhouette. Arc flags may be written
// without separators ("a5 5 0 015 5"), so they are read one character at a time.
function PathPoints(d) {
  const points = [];
  let pos = 0;
  const skip = () => {
    while (pos < d.length && /[\s,]/.test(d[pos])) ++pos;
  };
  const number = () => {
    skip();
    const m = /^[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?/.exec(d.slice(pos));
    if (!m) throw new Error(`bad path data near "${d.slice(pos, pos + 20)}"`);
    pos += m[0].length;
    return parseFloat(m[0]);
  };
  const flag = () => {
    skip();
    const c = d[pos++];
    if (c !== '0' && c !== '1') throw new Error('bad arc flag');
    return c === '1';
  };
  let x = 0, y = 0, startX = 0, startY = 0, cmd = '';
  while (true) {
    skip();
    if (pos >= d.length) break;
    if (/[A-Za-z]/.test(d[pos]))
      cmd = d[pos++];
    else if (!cmd)
      throw new Error('path data starts without a command');
    const rel = cmd === cmd.toLowerCase();
    const ox = rel ? x : 0, oy = rel ? y : 0;
    switch (cmd.toUpperCase()) {
      case 'Z':
        x = startX;
        y = startY;
        break;
      case 'M':
      case 'L':
      case 'T':
        x = ox + number();
        y = oy + number();
        if (cmd.toUpperCase() === 'M') {
          startX = x;
          startY = y;
          cmd = rel ? 'l' : 'L';
        }
        points.push([x, y]);
        break;
      case 'H':
        x = ox + number();
        points.push([x, y]);
        break;
      case 'V':
        y = oy + number();
        points.push([x, y]);
        break;
      case 'C':
        for (let i = 0; i < 2; ++i) points.push([ox + number(), oy + number()]);
        x = ox + number();
        y = oy + number();
        points.push([x, y]);
        break;
      case 'S':
      case 'Q':
        points.push([ox + number(), oy + number()]);
        x = ox + number();
        y = oy + number();
        points.push([x, y]);
        break;
      case 'A': {
        const rx = number(), ry = number(), rotation = number();
        const large = flag(), sweep = flag();
        const x0 = x, y0 = y;
        x = ox + number();
        y = oy + number();
        points.push(...ArcPoints(x0, y0, rx, ry, rotation, large, sweep, x, y));
        break;
      }
      default: throw new Error(`unknown path command ${cmd}`);
    }
    if (cmd.toUpperCase() === 'Z') cmd = '';
  }
  return points;
}

function Fmt(v) {
  return String(Math.round(v * 100) / 100);
}

function GradientDefs(style) {
  const stops =
      style.stops
          .map(
              (color, i) =>
                  `<stop offset="${Fmt((i * 100) / (style.stops.length - 1))}%" stop-color="${color}"/>`)
          .join('');
  return `<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">${stops}</linearGradient></defs>`;
}

// A silhouette drawn twice: a thick outline in the dark colour, then the gradient fill on top.
function SilhouetteShapes(d, style) {
  return (
      `<path d="${d}" fill="${outlineColor}" stroke="${outlineColor}" stroke-width="${style.stroke}" ` +
      `stroke-linejoin="round"/><path d="${d}" fill="url(#g)"/>`);
}

function PathData(body, id) {
  const paths = [...body.matchAll(/<path\b[^>]*\bd="([^"]+)"[^>]*\/>/g)].map((m) => m[1]);
  const stripped = body.replace(/<path\b[^>]*\/>/g, '').trim();
  if (paths.length === 0 || stripped !== '')
    throw new Error(`${id}: the silhouette is not made of plain paths`);
  return paths.join(' ');
}

function SvgHead(box) {
  const [, , w, h] = box;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="${box.join(' ')}">`;
}

function SilhouetteSvg(icon, style, id) {
  const d = PathData(icon.body, id);
  const pad = Math.ceil(style.stroke / 2) + 4;
  const box = [-pad, -pad, icon.width + 2 * pad, icon.height + 2 * pad];
  return SvgHead(box) + GradientDefs(style) + SilhouetteShapes(d, style) + '</svg>\n';
}

// Affine transforms as [a, b, c, d, e, f], the SVG matrix() order.
const Identity = [1, 0, 0, 1, 0, 0];
function Multiply(m, n) {
  return [
    m[0] * n[0] + m[2] * n[1],
    m[1] * n[0] + m[3] * n[1],
    m[0] * n[2] + m[2] * n[3],
    m[1] * n[2] + m[3] * n[3],
    m[0] * n[4] + m[2] * n[5] + m[4],
    m[1] * n[4] + m[3] * n[5] + m[5],
  ];
}
const Translate = (x, y) => [1, 0, 0, 1, x, y];
const Scale = (x, y) => [x, 0, 0, y, 0, 0];
function Rotate(degrees) {
  const r = (degrees * Math.PI) / 180;
  return [Math.cos(r), Math.sin(r), -Math.sin(r), Math.cos(r), 0, 0];
}
const Apply = (m, [x, y]) => [m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]];
// The angle in degrees of a vector in SVG space (y down), 0 along +x, turning clockwise on screen.
const Heading = ([x0, y0], [x1, y1]) => (Math.atan2(y1 - y0, x1 - x0) * 180) / Math.PI;

// The silhouette drawn once per transform, in a box that fits all copies; the origin of the transformed space
// becomes the pivot, given as a fraction of the box from its lower left corner.
function PlacedSvg(d, style, transforms) {
  const raw = PathPoints(d);
  const pts = transforms.flatMap((m) => raw.map((p) => Apply(m, p)));
  const pad = Math.ceil(style.stroke / 2) + 4;
  const minX = Math.floor(Math.min(...pts.map((p) => p[0])) - pad);
  const maxX = Math.ceil(Math.max(...pts.map((p) => p[0])) + pad);
  const minY = Math.floor(Math.min(...pts.map((p) => p[1])) - pad);
  const maxY = Math.ceil(Math.max(...pts.map((p) => p[1])) + pad);
  const w = maxX - minX, h = maxY - minY;
  const copies =
      transforms
          .map((m) => `<g transform="matrix(${m.map(Fmt).join(' ')})">${SilhouetteShapes(d, style)}</g>`)
          .join('');
  const svg = SvgHead([minX, minY, w, h]) + GradientDefs(style) + copies + '</svg>\n';
  return {svg, width: w, height: h, pivot: [(0 - minX) / w, (maxY - 0) / h]};
}

// The weapon as the hero holds it: turned so that the tip points up (+y in the world), the grip at the pivot.
function HeldWeapon(d, style, entry) {
  const turn = -90 - Heading(entry.grip, entry.tip);
  return PlacedSvg(d, style, [Multiply(Rotate(turn), Translate(-entry.grip[0], -entry.grip[1]))]);
}

// Wings as the hero wears them, seen from above: a single wing is turned so that it spreads to the right and
// a little forwards from its root, and drawn again mirrored for the left; a pair is worn as it is, its root
// (the middle when none is given) on the back. Both lie flat on the back, so they are squashed along the
// body. The pivot is the middle of the hero's back.
function WornWings(d, style, entry, icon) {
  const squash = Scale(1, 0.65);
  if (entry.pair) {
    const [cx, cy] = entry.root ?? [icon.width / 2, icon.height / 2];
    return PlacedSvg(d, style, [Multiply(squash, Translate(-cx, -cy))]);
  }
  const flip = entry.flip ? Scale(-1, 1) : Identity;
  const root = Apply(flip, entry.root), tip = Apply(flip, entry.tip);
  const spread = -35;
  const right = Multiply(
      Translate(16, 0),
      Multiply(Rotate(spread - Heading(root, tip)), Multiply(Translate(-root[0], -root[1]), flip)),
  );
  return PlacedSvg(d, style, [Multiply(squash, right), Multiply(squash, Multiply(Scale(-1, 1), right))]);
}

function SpriteEntry(placed, width, ppu) {
  const scale = width / placed.width;
  return {
    size: [Math.round(placed.width * scale), Math.round(placed.height * scale)],
    pivot: placed.pivot.map((v) => Math.round(v * 1000) / 1000),
    ppu,
  };
}

function EmojiSvg(icon, id) {
  const svg = SvgHead([0, 0, icon.width, icon.height]) + icon.body + '</svg>\n';
  const problems = UnsupportedFeatures(svg);
  if (problems.length) throw new Error(`${id}: the emoji uses ${problems.join(', ')}; pick another one`);
  return svg;
}

function WriteIfChanged(file, text) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(Buffer.from(text))) return;
  fs.writeFileSync(file, text);
}

function Bake(args) {
  const manifest = ReadJson(path.join(artDir, 'icons.json'));
  const sprites = ReadJson(path.join(artDir, 'sprites.json'));
  const outArt = path.join(args.out, 'art');
  const outFonts = path.join(args.out, 'fonts');
  fs.mkdirSync(outArt, {recursive: true});
  fs.mkdirSync(outFonts, {recursive: true});

  const errors = [];
  const written = new Map();
  const extraSprites = {};
  const emit = (id, svg) => {
    if (written.has(id)) errors.push(`${id}: written twice`);
    written.set(id, svg);
  };

  for (const [id, entry] of Object.entries(manifest.icons)) {
    try {
      if (!/^[a-z0-9_]+$/.test(id)) throw new Error('ids are lower case letters, digits and underscores');
      const icon = LookUpIcon(LoadSet(args.modules, entry.set), entry.icon);
      if (!icon) throw new Error(`no icon "${entry.icon}" in ${entry.set}`);
      if (entry.set === 'game-icons') {
        const style = manifest.styles[entry.style];
        if (!style) throw new Error(`unknown style "${entry.style}"`);
        emit(id, SilhouetteSvg(icon, style, id));
        const d = PathData(icon.body, id);
        if (entry.grip) {
          if (!entry.tip) throw new Error('a held weapon needs its grip and its tip');
          const held = HeldWeapon(d, style, entry);
          emit(`${id}_held`, held.svg);
          // Weapons are scaled by their length, so that every weapon reaches as far from the hand.
          extraSprites[`${id}_held`] =
              SpriteEntry(held, (manifest.heldLength * held.width) / held.height, manifest.worldPpu);
        }
        if (entry.root || entry.pair) {
          if (entry.root && !entry.pair && !entry.tip)
            throw new Error('a single wing needs its root and its tip');
          const worn = WornWings(d, style, entry, icon);
          emit(`${id}_worn`, worn.svg);
          extraSprites[`${id}_worn`] = SpriteEntry(worn, manifest.wornWidth, manifest.worldPpu);
        }
      } else {
        emit(id, EmojiSvg(icon, id));
      }
    } catch (error) {
      errors.push(`${id}: ${error.message}`);
    }
  }

  for (const file of fs.readdirSync(artDir).sort()) {
    if (!file.endsWith('.svg')) continue;
    const id = file.slice(0, -4);
    const svg = fs.readFileSync(path.join(artDir, file), 'utf8');
    const problems = UnsupportedFeatures(svg);
    if (!/^[a-z0-9_]+$/.test(id)) problems.push('file names are lower case letters, digits and underscores');
    if (problems.length)
      errors.push(`${file}: ${problems.join(', ')}`);
    else
      emit(id, svg);
  }

  // What an item looks like on the hero is our own art, named by the manifest.
  for (const [id, entry] of Object.entries(manifest.icons)) {
    if (entry.wear && !written.has(entry.wear)) errors.push(`${id}: no art "${entry.wear}" to wear`);
  }

  // Every sprite has its entry, and every entry its sprite.
  const allSprites = {...sprites.sprites, ...extraSprites};
  for (const id of written.keys()) {
    if (!allSprites[id]) errors.push(`${id}: no entry in sprites.json`);
  }
  for (const [id, entry] of Object.entries(allSprites)) {
    if (!written.has(id)) errors.push(`sprites.json: "${id}" has no art`);
    if (!Array.isArray(entry.size) || entry.size.length !== 2)
      errors.push(`sprites.json: "${id}" needs a size`);
    if (entry.border && entry.border.length !== 4) errors.push(`sprites.json: "${id}" border is l, b, r, t`);
    // The raster keeps the drawing's proportions, or the sprite would come out stretched.
    const svg = written.get(id);
    const head = svg && /<svg\b[^>]*>/.exec(svg);
    const w = head && Number(/\bwidth="([\d.]+)"/.exec(head[0])?.[1]);
    const h = head && Number(/\bheight="([\d.]+)"/.exec(head[0])?.[1]);
    if (svg && !(w > 0 && h > 0)) errors.push(`${id}: the svg element needs a width and a height`);
    if (w > 0 && h > 0 && Array.isArray(entry.size) &&
        Math.abs((entry.size[0] / entry.size[1]) / (w / h) - 1) > 0.02)
      errors.push(`sprites.json: "${id}" is ${entry.size.join(' x ')}, its drawing ${w} x ${h}`);
  }
  if (errors.length) throw new Error(`art does not bake:\n  ${errors.join('\n  ')}`);

  // Files of ids that left the manifest are removed, so the folder holds exactly the art of this build.
  for (const file of fs.readdirSync(outArt)) {
    if (file.endsWith('.svg') && !written.has(file.slice(0, -4))) fs.unlinkSync(path.join(outArt, file));
  }
  for (const [id, svg] of written) WriteIfChanged(path.join(outArt, `${id}.svg`), svg);
  const sorted = Object.fromEntries(Object.keys(allSprites).sort().map((id) => [id, allSprites[id]]));
  WriteIfChanged(path.join(outArt, 'sprites.json'), JSON.stringify({sprites: sorted}, null, 1) + '\n');

  const fontDir = path.join(args.modules, '@expo-google-fonts', 'baloo-2', '800ExtraBold');
  const font = path.join(fontDir, 'Baloo2_800ExtraBold.ttf');
  if (!fs.existsSync(font)) throw new Error(`${font} is missing: run npm ci (scripts/setup does)`);
  fs.copyFileSync(font, path.join(outFonts, 'baloo2-extrabold.ttf'));
  return written.size;
}

try {
  const count = Bake(ParseArgs(process.argv.slice(2)));
  console.log(`bake_art: ${count} sprites and the font baked`);
} catch (error) {
  console.error(`bake_art: ${error.message}`);
  process.exit(1);
}
