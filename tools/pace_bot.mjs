#!/usr/bin/env node
// Plays the game through the playtest driver the way the pace table assumes a player does: from an empty
// save, four 10-minute visits a day for seven days, tapping steadily, equipping what is stronger and taking
// no repeatable free pack (no ad, no free shop pack). It acts by taps alone and only reads the save to note
// when each milestone is reached. Each visit is its own process on the same save, started with the clock
// moved on by the time away, as a restart of the game is.
//
//   node tools/pace_bot.mjs [--playtest build/release/playtest] [--seed N] [--days 7] [--content DIR]
//                           [--save DIR] [--json FILE] [--verbose]
//
// It prints the milestones as they happen and, at the end, a table of them and of each day's gains.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {spawn} from 'node:child_process';
import {fileURLToPath} from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function ParseArgs(argv) {
  const args = {
    playtest: path.join(repoRoot, 'build', 'release', 'playtest'),
    seed: 1,
    days: 7,
    visitsPerDay: 4,
    visitSeconds: 600,
    content: null,
    save: null,
    json: null,
    verbose: false,
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const next = () => argv[++i];
    if (a === '--playtest') args.playtest = next();
    else if (a === '--seed') args.seed = Number(next());
    else if (a === '--days') args.days = Number(next());
    else if (a === '--visit-seconds') args.visitSeconds = Number(next());
    else if (a === '--content') args.content = next();
    else if (a === '--save') args.save = next();
    else if (a === '--json') args.json = next();
    else if (a === '--verbose') args.verbose = true;
    else throw new Error(`unknown argument ${a}`);
  }
  return args;
}

// One running playtest process, spoken to a command at a time. Every command is followed by a `get` of a
// key the game never stores, whose "<absent>" answer closes the command's output.
class Driver {
  constructor(args, seed, now) {
    const argv = ['--save', args.save, '--seed', String(seed), '--now', String(now)];
    if (args.content) argv.push('--content', args.content);
    this.proc = spawn(args.playtest, argv, {
      stdio: ['pipe', 'pipe', 'pipe'],
      env: {...process.env, SDL_AUDIODRIVER: 'dummy'},
    });
    this.lines = [];
    this.waiters = [];
    this.buffer = '';
    this.errors = [];
    this.proc.stdout.setEncoding('utf8');
    this.proc.stdout.on('data', (chunk) => {
      this.buffer += chunk;
      let cut;
      while ((cut = this.buffer.indexOf('\n')) >= 0) {
        this.lines.push(this.buffer.slice(0, cut));
        this.buffer = this.buffer.slice(cut + 1);
      }
      this.Wake();
    });
    this.proc.stderr.setEncoding('utf8');
    this.proc.stderr.on('data', (chunk) => {
      for (const line of chunk.split('\n'))
        if (/error/i.test(line)) this.errors.push(line);
    });
    this.exited = new Promise((resolve) => this.proc.on('exit', (code) => {
      this.closed = true;
      this.Wake();
      resolve(code);
    }));
    this.seconds = 0;  // game time run in this process
  }

  Wake() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const w of waiters) w();
  }

  async NextLine() {
    while (this.lines.length === 0) {
      if (this.closed) throw new Error('the playtest process ended');
      await new Promise((resolve) => this.waiters.push(resolve));
    }
    return this.lines.shift();
  }

  // Sends one command and returns its output lines; a failure comes back as {failed: reason}.
  async Run(command) {
    this.proc.stdin.write(`${command}\nget __bot_end__\n`);
    const out = [];
    let skipAbsent = command.startsWith('get ');
    for (;;) {
      const line = await this.NextLine();
      if (line === '<absent>') {
        if (skipAbsent) {
          skipAbsent = false;
          out.push(line);
          continue;
        }
        break;
      }
      if (command.startsWith('get ')) skipAbsent = false;
      out.push(line);
    }
    const failed = out.find((l) => l.startsWith('FAILED: '));
    return failed ? {failed, out} : {out};
  }

  async Wait(seconds) {
    this.seconds += seconds;
    return this.Run(`wait ${seconds}`);
  }

  async Tap(path) {
    this.seconds += 1 / 60;
    return this.Run(`tap ${path}`);
  }

  async Get(key) {
    const r = await this.Run(`get ${key}`);
    const text = r.out[0];
    if (!text || text === '<absent>' || r.failed) return null;
    try {
      return JSON.parse(text);
    } catch {
      return text;
    }
  }

  async Quit() {
    this.proc.stdin.end();
    return this.exited;
  }
}

function ReadTable(args, name) {
  const dir = args.content ? path.join(args.content, 'tables') : path.join(repoRoot, 'content', 'tables');
  return JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8'));
}

// The first number of the main stat line of an item panel ("ATK +10.65\nHP +43" gives 10.65), which is the
// stat the game itself compares to mark an item higher or lower.
function MainStat(text) {
  const m = /[-+]?\d+(\.\d+)?/.exec(text ?? '');
  return m ? Number(m[0]) : 0;
}

function TextsToMap(out) {
  const map = new Map();
  for (const line of out) {
    const tab = line.indexOf('\t');
    if (tab < 0) continue;
    map.set(line.slice(0, tab), line.slice(tab + 1));
  }
  return map;
}

function Find(map, suffix) {
  for (const [k, v] of map) if (k.endsWith(suffix)) return v;
  return undefined;
}

// Whether a button's path holds the names of a short path in order and ends with its last, as the driver
// matches skipped levels.
function Matches(full, short) {
  const parts = full.split('/');
  const want = short.split('/');
  if (parts[parts.length - 1] !== want[want.length - 1]) return false;
  let i = 0;
  for (const p of parts) if (i < want.length && p === want[i]) ++i;
  return i === want.length;
}

function Last(pathText) {
  const parts = pathText.split('/');
  return parts[parts.length - 1];
}

// Buttons that cost an ad, real money or a repeatable free pack, and buttons that only lead away: a player
// who plays as the pace table assumes leaves them alone.
const kAvoid = /ad(s)?Button|Ad(s)?\b|AdCard\/(?!closeButton)|watch|free|buy|purchase|iap|price|gem(s)?Button|remove|settings|avatar|nickname|rename|battlepass|offer|profile|boost|x2|double|skip/i;

// Popup buttons in the order a player reaches for them.
const kPopupOrder = [
  /LevelRarityPopup\/.*completeButton$/,
  /NewItemPopup\/.*equipButton$/,
  /(claim|collect|receive|complete|confirm|continue|ok|unlock|upgrade|levelUp|craft|next|get)[A-Za-z]*Button$/i,
  /closeButton$/,
  /backButton$/,
];

class Bot {
  constructor(args) {
    this.args = args;
    this.milestones = [];
    this.reached = new Set();
    this.playSeconds = 0;  // game time played over all visits
    this.days = [];
    this.wins = 0;
    this.losses = 0;
    this.dungeonTable = ReadTable(args, 'dungeon_game_data.json');
    this.wingTable = ReadTable(args, 'wing_game_data.json');
    this.lastTab = {};
    this.trace = [];
    this.dungeonWins = 0;
  }

  Note(name, detail = '') {
    if (this.reached.has(name)) return;
    this.reached.add(name);
    const t = this.playSeconds + (this.d ? this.d.seconds : 0);
    this.milestones.push({name, seconds: Math.round(t), detail});
    console.log(`${Clock(t)}  ${name}${detail ? ' (' + detail + ')' : ''}`);
  }

  async State() {
    const d = this.d;
    const progress = await d.Get('pl_progress_data');
    const rarity = await d.Get('pl_level_rarity_data');
    const inventory = await d.Get('pl_inventory_data');
    const pets = await d.Get('pl_pet_data');
    const mining = await d.Get('pl_mining_data');
    const wings = await d.Get('pl_wing_data');
    const auto = await d.Get('pl_auto_forge_data');
    const events = (await d.Run('events')).out;
    const power = Find(TextsToMap((await d.Run('texts TopBar/content/powerText')).out), 'value');
    if (power) {
      // "2.63K": the power pill shortens large numbers.
      const m = /([0-9.]+)\s*([KMB]?)/.exec(power.replace(/<[^>]*>/g, ''));
      if (m) this.power = Math.round(Number(m[1]) * ({K: 1e3, M: 1e6, B: 1e9}[m[2]] ?? 1));
    }
    for (const e of events) {
      if (e.includes('"complete_level"')) ++this.wins;
      if (e.includes('"fail_level"')) ++this.losses;
    }
    return {progress, rarity, inventory, pets, mining, wings, auto};
  }

  Check(s) {
    const level = s.rarity?.LevelRarity ?? 0;
    const stage = (s.progress?.CurrentLevel ?? 0);
    if (this.wins > 0) this.Note('won the first wave');
    if ((s.inventory?.equipmentsHad ?? []).length > 0) this.Note('equipped an item');
    if (level >= 1) this.Note('completed the first forge level');
    if (level >= 2) this.Note('auto-forge unlocked');
    if (s.auto?.IsAutoForge) this.Note('auto-forge running');
    const dragon = this.dungeonTable.levelUnlockDragon ?? 3;
    const zombie = this.dungeonTable.levelUnlockZombie ?? 4;
    if (level >= Math.max(dragon, zombie)) this.Note('both dungeons');
    const petList = s.pets?.PetInfoDataSaves ?? s.pets?.Pets ?? FindList(s.pets, 'IsUnlocked');
    if ((petList ?? []).some((p) => p && p.IsUnlocked)) this.Note('a first pet');
    if (s.wings && FindList(s.wings, 'IsUnlocked')?.some((w) => w && w.IsUnlocked)) this.Note('a first wing');
    this.level = level;
    this.stage = stage;
    const t = this.playSeconds + this.d.seconds;
    if (t >= (this.nextTrace ?? 0)) {
      this.nextTrace = t + 60;
      this.trace.push({t: Math.round(t), level: level + 1, stage: stage + 1, wave: (s.progress?.CurrentWave ?? 0) + 1,
                       power: this.power, won: this.wins, lost: this.losses});
      if (this.args.verbose) console.log(`  ${JSON.stringify(this.trace[this.trace.length - 1])}`);
    }
  }

  async Buttons() {
    return (await this.d.Run('buttons')).out.filter((l) => !l.startsWith('FAILED'));
  }

  // One player action: a popup first, then the forge, now and then a look at another tab.
  async Step() {
    const d = this.d;
    const buttons = await this.Buttons();
    const popups = buttons.filter((b) => b.includes('PopupHolder/') || b.includes('AdCard'));
    if (popups.length > 0) return this.Popup(popups);
    const forgeCard = buttons.find((b) => b.endsWith('ItemLootElementUI'));
    if (forgeCard) {
      await d.Tap(forgeCard);
      return d.Wait(0.3);
    }
    const now = d.seconds;
    if (now >= (this.nextVisitTabs ?? 20)) {
      this.nextVisitTabs = now + 45;
      return this.VisitTabs(buttons);
    }
    const autoButton = buttons.find((b) => b.endsWith('AutoForgeButton/autoButton'));
    if (autoButton && (this.level ?? 0) >= 2 && !this.autoOn) {
      await d.Tap(autoButton);
      await d.Wait(0.5);
      const inside = await this.Buttons();
      const loot = inside.find((b) => b.endsWith('AutoForgePopup/lootButton') || /AutoForgePopup\/.*lootButton/.test(b));
      if (loot) {
        await d.Tap(loot);
        this.autoOn = true;
      }
      return d.Wait(0.5);
    }
    const chest = buttons.find((b) => b.endsWith('LootForgeButton'));
    if (chest && !this.autoOn) {
      await d.Tap(chest);
      return d.Wait(0.5);
    }
    return d.Wait(1);
  }

  async Popup(popups) {
    const d = this.d;
    const forge = popups.find((b) => b.endsWith('NewForgePopup/panel/equipButton') || /NewForgePopup\/.*equipButton$/.test(b));
    if (forge) {
      const texts = TextsToMap((await d.Run('texts NewForgePopup')).out);
      const worn = MainStat(Find(texts, 'itemEquipUI/baseStatText'));
      const offered = MainStat(Find(texts, 'itemNewUI/baseStatText'));
      if (offered > worn) {
        await d.Tap(forge);
        return d.Wait(0.3);
      }
      const sell = popups.find((b) => /NewForgePopup\/.*sellButton$/.test(b));
      if (sell) {
        await d.Tap(sell);
        return d.Wait(0.3);
      }
    }
    for (const pattern of kPopupOrder) {
      const hit = popups.find((b) => pattern.test(b) && (!kAvoid.test(Last(b)) || /closeButton$/.test(b)));
      if (hit) {
        if (this.args.verbose) console.log(`  popup: ${hit}`);
        await d.Tap(hit);
        return d.Wait(0.4);
      }
    }
    // A popup whose only buttons are avoided: a tap on its backdrop closes it.
    if (this.args.verbose) console.log(`  popup with no wanted button: ${popups.join(' ')}`);
    const back = popups.find((b) => /closeButton$/.test(b)) ?? popups[0];
    await d.Tap(back);
    return d.Wait(0.4);
  }

  // Opens the other tabs in turn and does what makes progress there: a dungeon fight, a pet summon, the
  // mine and the wings; then goes back to the battle tab.
  async VisitTabs(buttons) {
    const d = this.d;
    const open = (name) => buttons.some((b) => b.endsWith(`Tabs/${name}`)) &&
                           !buttons.some((b) => b.endsWith(`Tabs/${name}/lock`));
    const tabs = ['DungeonScreen', 'CompanionScreen', 'WingCraftScreen'].filter(open);
    if (tabs.length === 0) return d.Wait(0.5);
    // The tab seen longest ago first, so a tab that has just opened is looked at at once.
    tabs.sort((a, b) => (this.lastTab[a] ?? -1) - (this.lastTab[b] ?? -1));
    const tab = tabs[0];
    this.lastTab[tab] = this.playSeconds + d.seconds;
    await d.Tap(`Tabs/${tab}`);
    await d.Wait(0.6);
    await this.ClearPopups(['DungeonPopup', 'MiningPopup']);
    if (tab === 'DungeonScreen') await this.Dungeons();
    if (tab === 'CompanionScreen') await this.Pets();
    if (tab === 'WingCraftScreen') await this.Wings();
    await this.ClearPopups([]);
    const home = (await this.Buttons()).find((b) => b.endsWith('Tabs/GamePlayScreen'));
    if (home) await d.Tap(home);
    return d.Wait(0.5);
  }

  // Resolves popups that stand in the way (a forge level, offline earnings, an offer), leaving those named.
  async ClearPopups(keep) {
    for (let i = 0; i < 10; ++i) {
      const popups = (await this.Buttons()).filter((b) => (b.includes('PopupHolder/') || b.includes('AdCard')) &&
                                                           !keep.some((k) => b.includes(`/${k}/`)));
      if (popups.length === 0) return;
      await this.Popup(popups);
    }
  }

  async TapIf(name, wait = 0.4) {
    const hit = (await this.Buttons()).find((b) => Matches(b, name));
    if (!hit) return false;
    await this.d.Tap(hit);
    await this.d.Wait(wait);
    return true;
  }

  async Dungeons() {
    const d = this.d;
    for (const boss of ['dragonBossUI', 'zombieHordeUI']) {
      if ((this.dungeonTries[boss] ?? 0) >= 2) continue;
      if (!await this.TapIf(boss, 0.6)) continue;
      const keys = Find(TextsToMap((await d.Run('texts DungeonPopup/keyCountText')).out), 'keyCountText/value');
      if (!keys || /^0\//.test(keys.replace(/<[^>]*>/g, '').trim()) || !await this.TapIf('DungeonPopup/enterButton', 1)) {
        await this.TapIf('DungeonPopup/closeButton');
        continue;
      }
      this.dungeonTries[boss] = (this.dungeonTries[boss] ?? 0) + 1;
      // The fight runs by itself; a win ends on its collect popup, a loss back on the dungeon's popup.
      for (let t = 0; t < 150; ++t) {
        const now = await this.Buttons();
        const collect = now.find((b) => /DungeonEndPopup\/.*enterButton$/.test(b));
        if (collect) {
          await d.Tap(collect);
          await d.Wait(1);
          this.dungeonTries[boss] = 0;
          ++this.dungeonWins;
          if (boss === 'zombieHordeUI') {
            this.Note('both dungeons');
            this.Note('won the Zombie dungeon');
          }
          else this.Note('won the Dragon dungeon');
          break;
        }
        if (now.some((b) => b.endsWith('DungeonPopup/panel/closeButton') || b.endsWith('DungeonPopup/closeButton'))) break;
        await d.Wait(1);
      }
      await this.ClearPopups(['DungeonPopup']);
      await this.TapIf('DungeonPopup/closeButton');
      await this.ClearPopups([]);
      await this.TapIf('Tabs/DungeonScreen', 0.5);
    }
  }

  async Pets() {
    const d = this.d;
    // The tab's guide leads to one summon, shown by a hand; it is taken once, as a new player does.
    const guided = (await d.Run('gone summonAdButton/tutorialMark/hand')).failed;
    if (guided && await this.TapIf('summonAdButton', 1)) {
      // The ad is watched to its end before it is closed.
      await d.Wait(4);
      for (let t = 0; t < 10 && !await this.TapIf('AdCard/closeButton', 1); ++t) await d.Wait(1);
    }
    for (let i = 0; i < 5; ++i) {
      await d.Wait(0.5);
      if (await this.TapIf('PetSummonResultPopup/closeButton')) continue;
      if (!await this.TapIf('summon100Button', 1)) break;
      if (!(await this.Buttons()).some((b) => b.includes('PetSummonResultPopup'))) break;
    }
    await this.ClearPopups([]);
    await this.TapIf('quickEquipButton');
    await this.TapIf('upgradeAllButton');
    await this.ClearPopups([]);
  }

  async Wings() {
    const d = this.d;
    if (await this.TapIf('miningButton', 1)) {
      this.Note('the mine');
      await this.Dig();
      await this.ClearPopups(['MiningPopup']);
      await this.TapIf('MiningPopup/closeButton', 0.6);
      await this.ClearPopups([]);
      await this.TapIf('Tabs/WingCraftScreen', 0.5);
    }
    if (await this.TapIf('WingDetailAreaUI/craftButton')) await this.ClearPopups([]);
    for (let i = 0; i < 3; ++i) if (!await this.TapIf('WingDetailAreaUI/lvlUpWingButton')) break;
    await this.TapIf('WingDetailAreaUI/equipButton');
    await this.ClearPopups([]);
  }

  // Taps blocks beside the floor the digger can reach, resources first, until the pickaxe is spent. The
  // window's last row is only a preview and cannot be dug; a block a tap leaves standing is tried last.
  async Dig() {
    const d = this.d;
    let unchanged = 0;
    const stubborn = new Set();
    for (let i = 0; i < 200 && unchanged < 3; ++i) {
      const rows = (await d.Run('mine cells')).out.filter((l) => /^\s*-?\d+ /.test(l));
      const grid = new Map();
      for (const row of rows) {
        const m = /^\s*(-?\d+) (.*)$/.exec(row);
        grid.set(Number(m[1]), m[2]);
      }
      const at = (x, y) => (grid.get(y) ?? '')[x];
      // The floor the digger can walk to, from its cell.
      let start = null;
      for (const [y, row] of grid) if (row.includes('@')) start = [row.indexOf('@'), y];
      if (!start) break;
      const preview = Math.max(...grid.keys());
      const seen = new Set([start.join(',')]);
      const queue = [start];
      const targets = [];
      while (queue.length) {
        const [x, y] = queue.shift();
        for (const [dx, dy] of [[0, 1], [-1, 0], [1, 0], [0, -1]]) {
          const nx = x + dx, ny = y + dy, key = `${nx},${ny}`;
          const c = at(nx, ny);
          if (c === undefined || seen.has(key)) continue;
          seen.add(key);
          if (c === '.') queue.push([nx, ny]);
          else if (c !== '?' && ny !== preview) targets.push({x: nx, y: ny, c, stubborn: stubborn.has(key)});
        }
      }
      if (targets.length === 0) break;
      targets.sort((a, b) => a.stubborn - b.stubborn || (a.c === '#') - (b.c === '#') || b.y - a.y);
      const before = rows.join('\n');
      const target = targets[0];
      d.seconds += 1 / 60;
      await d.Run(`mine tap ${target.x} ${target.y}`);
      await d.Wait(1.2);
      const after = (await d.Run('mine cells')).out.filter((l) => /^\s*-?\d+ /.test(l)).join('\n');
      if (after === before) {
        // The digger may still be on its way: one more wait before the block counts as stubborn.
        await d.Wait(1);
        const later = (await d.Run('mine cells')).out.filter((l) => /^\s*-?\d+ /.test(l)).join('\n');
        if (later === before) stubborn.add(`${target.x},${target.y}`);
        unchanged = later === before ? unchanged + 1 : 0;
      } else {
        unchanged = 0;
      }
      await this.ClearPopups(['MiningPopup']);
    }
  }

  async Visit(day, visit, now) {
    const seed = this.args.seed * 1000 + day * 10 + visit;
    this.d = new Driver(this.args, seed, now);
    this.tried = new Set();
    this.dungeonTries = {};
    this.autoOn = false;
    this.nextVisitTabs = 20;
    const started = await this.d.Run('start');
    if (started.failed) throw new Error(`start failed: ${started.failed}`);
    this.d.seconds = 1.5;
    let nextState = 0;
    while (this.d.seconds < this.args.visitSeconds) {
      if (this.d.seconds >= nextState) {
        this.Check(await this.State());
        nextState = this.d.seconds + (this.playSeconds + this.d.seconds < 600 ? 2 : 10);
      }
      const r = await this.Step();
      if (r && r.failed && this.args.verbose) console.log(`  ${r.failed}`);
      if (this.playSeconds + this.d.seconds > 60 && this.autoOn) {
        // With auto-forge on the bricks go by themselves; the player still resolves what it keeps.
      }
    }
    this.Check(await this.State());
    this.playSeconds += this.d.seconds;
    const errors = this.d.errors;
    await this.d.Quit();
    this.d = null;
    return errors;
  }

  async Play() {
    // Monday 5 January 2026, 00:00 UTC; visits at 8, 12, 17 and 21 o'clock.
    const start = 1767571200;
    const hours = [8, 12, 17, 21];
    const allErrors = [];
    for (let day = 0; day < this.args.days; ++day) {
      const before = {level: this.level ?? 0, stage: this.stage ?? 0, wins: this.wins, losses: this.losses};
      for (let v = 0; v < this.args.visitsPerDay; ++v) {
        const now = start + day * 86400 + hours[v] * 3600;
        allErrors.push(...await this.Visit(day, v, now));
      }
      const after = {level: this.level ?? 0, stage: this.stage ?? 0, wins: this.wins, losses: this.losses};
      const row = {
        day: day + 1,
        forgeLevel: after.level + 1,
        forgeLevelsGained: after.level - before.level,
        stage: after.stage + 1,
        stagesGained: after.stage - before.stage,
        wavesWon: after.wins - before.wins,
        wavesLost: after.losses - before.losses,
      };
      this.days.push(row);
      console.log(`day ${row.day}: forge level ${row.forgeLevel} (+${row.forgeLevelsGained}), stage ${row.stage} ` +
                  `(+${row.stagesGained}), waves won ${row.wavesWon}, lost ${row.wavesLost}`);
    }
    return allErrors;
  }
}

function FindList(value, field) {
  if (!value || typeof value !== 'object') return null;
  for (const v of Object.values(value))
    if (Array.isArray(v) && v.some((e) => e && typeof e === 'object' && field in e)) return v;
  return null;
}

function Clock(seconds) {
  const m = Math.floor(seconds / 60);
  const s = Math.floor(seconds % 60);
  return `${String(m).padStart(4)}:${String(s).padStart(2, '0')}`;
}

async function Main() {
  const args = ParseArgs(process.argv.slice(2));
  const temporary = !args.save;
  if (temporary) args.save = fs.mkdtempSync(path.join(os.tmpdir(), 'pace-'));
  const bot = new Bot(args);
  const began = Date.now();
  const errors = await bot.Play();
  const result = {seed: args.seed, milestones: bot.milestones, days: bot.days, trace: bot.trace, errors,
                  wallSeconds: Math.round((Date.now() - began) / 1000)};
  if (args.json) fs.writeFileSync(args.json, JSON.stringify(result, null, 1));
  console.log(`played ${Math.round(bot.playSeconds)} s in ${result.wallSeconds} s; ${errors.length} logged error(s)`);
  if (temporary) fs.rmSync(args.save, {recursive: true, force: true});
}

Main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
