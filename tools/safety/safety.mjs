#!/usr/bin/env node
// Plays the game through the playtest driver in the ways a player's machine can hurt it, and reports every
// crash, hang, sanitizer report, logged error, negative count and stalled fight or forge it meets:
//
//   monkey   random taps for a number of game hours, over many seeds, from an empty and from a late save,
//            with restarts on the same save between visits
//   kills    the process killed at random moments; the save left behind must start without an error
//   records  each save record replaced in turn by garbage, wrong types and extreme values; the game must
//            neither crash nor hang, and must keep the other records
//   disk     the save's files may not grow: saving fails with a logged error, and the save stays whole
//   limits   each record's numbers (levels, waves, counts, depths) at -1, the int limits and 2^63 - 1,
//            through a tour of every tab and popup that shows them
//
// node tools/safety/safety.mjs MODE... [--playtest PATH] [--short] [--hours H] [--seeds N] [--kills N]
//                                      [--jobs N] [--verbose]
// `all` runs the five. `--short` is the quick form that the tests run. The exit status is 1 when anything
// failed.
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const lateSave = JSON.parse(readFileSync(join(here, 'late_save.json'), 'utf8'));
// 2026-01-01 00:00 UTC: a fixed clock keeps every run repeatable.
const kNow = 1767225600;

const RECORDS = [
  'pl_auto_forge_data', 'pl_inventory_data', 'pl_level_rarity_data', 'pl_pet_data', 'pl_wing_data',
  'pl_mastery_data', 'pl_exp_boost_data', 'pl_dungeon_data', 'pl_battle_pass_data', 'pl_profile_data',
  'pl_progress_data', 'pl_user_data', 'pl_battle_skill_data', 'pl_mining_data', 'pl_offer_pack_data',
];

function parseArgs(argv) {
  const options = {
    modes: [], playtest: join(here, '../../build/release/playtest'), short: false, hours: 10, seeds: 12,
    kills: 200, jobs: 2, verbose: false,
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--playtest') options.playtest = value();
    else if (a === '--short') options.short = true;
    else if (a === '--hours') options.hours = Number(value());
    else if (a === '--seeds') options.seeds = Number(value());
    else if (a === '--kills') options.kills = Number(value());
    else if (a === '--jobs') options.jobs = Number(value());
    else if (a === '--verbose') options.verbose = true;
    else if (['monkey', 'kills', 'records', 'disk', 'limits', 'all'].includes(a)) options.modes.push(a);
    else throw new Error(`unknown argument ${a}`);
  }
  if (options.modes.includes('all')) options.modes = ['monkey', 'kills', 'records', 'disk', 'limits'];
  if (!options.modes.length) throw new Error('name a mode: monkey, kills, records, disk, limits or all');
  return options;
}

// The `set` lines that make the late save.
function lateSaveLines(records = lateSave) {
  return Object.entries(records).map(([key, value]) =>
    `set ${key} ${typeof value === 'string' ? value : JSON.stringify(value)}`);
}

const sanitizerPattern = /ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error:|SUMMARY: UndefinedBehavior/;

// Runs one script on a save folder. Resolves with what the process said and how it ended; a run past its
// time limit is killed and counted as a hang. `killAfterMs` kills it on purpose at that moment.
// `fileSizeKb` limits the size of every file the process writes, as a full disk does.
// `onStdin` sends the script on standard input instead, where a failed command does not end the run.
function play(options, { script, save, seed = 1, timeoutMs = 600000, killAfterMs, fileSizeKb, onStdin = false }) {
  const file = join(tmpdir(), `bb-safety-script-${process.pid}-${process.hrtime.bigint()}.pt`);
  writeFileSync(file, script.join('\n') + '\n');
  const args = ['--save', save, '--seed', String(seed), '--now', String(kNow), ...(onStdin ? [] : [file])];
  const [command, commandArgs] = fileSizeKb === undefined ? [options.playtest, args]
    : ['bash', ['-c', `trap '' XFSZ; ulimit -f ${fileSizeKb}; exec "$0" "$@"`, options.playtest, ...args]];
  return new Promise((resolve) => {
    const child = spawn(command, commandArgs,
      { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: [onStdin ? 'pipe' : 'ignore', 'pipe', 'pipe'] });
    if (onStdin) child.stdin.end(readFileSync(file));
    let stdout = '', stderr = '', hung = false, killed = false;
    child.stdout.on('data', (d) => { stdout += d; });
    child.stderr.on('data', (d) => { stderr += d; });
    const hang = setTimeout(() => { hung = true; child.kill('SIGKILL'); }, timeoutMs);
    const kill = killAfterMs === undefined ? null
      : setTimeout(() => { killed = true; child.kill('SIGKILL'); }, killAfterMs);
    let ended = false;
    const end = (code, signal) => {
      if (ended) return;
      ended = true;
      clearTimeout(hang);
      if (kill) clearTimeout(kill);
      rmSync(file, { force: true });
      resolve({ code, signal, stdout, stderr, hung, killed });
    };
    child.on('error', (error) => {
      stderr += `[error] cannot run ${command}: ${error.message}\n`;
      end(127, null);
    });
    child.on('close', end);
  });
}

// What went wrong in a run that should have ended by itself, or nothing.
function fault(run, { errorsAllowed = false } = {}) {
  if (run.hung) return 'hung (killed after the time limit)';
  const report = run.stderr.split('\n').find((l) => sanitizerPattern.test(l));
  if (report) return `sanitizer: ${report.trim()}`;
  if (run.signal) return `ended by ${run.signal}`;
  if (run.code === 0) return null;
  const failures = run.stdout.split('\n').filter((l) => l.startsWith('FAILED:'));
  if (errorsAllowed && failures.every((l) => /: the game logged \d+ error/.test(l))) return null;
  const errors = run.stderr.split('\n').filter((l) => l.startsWith('[error]')).slice(0, 3);
  return [`exit status ${run.code}`, ...failures.slice(0, 3), ...errors].join('\n    ');
}

function newSave() { return mkdtempSync(join(tmpdir(), 'bb-safety-')); }

// Runs the jobs `width` at a time, in order of the list.
async function inParallel(items, width, body) {
  const results = new Array(items.length);
  let next = 0;
  await Promise.all(Array.from({ length: Math.max(1, width) }, async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await body(items[i], i);
    }
  }));
  return results;
}

// Random play: game minutes in visits of `visit` minutes, a restart between visits, and a health check
// after every minute.
async function monkey(options) {
  const seeds = options.short ? 1 : options.seeds;
  const visit = 10;
  const runs = [];
  for (let s = 0; s < seeds; ++s)
    for (const late of [false, true]) runs.push({ seed: 101 + s, late });
  // The short form plays half a minute on each save.
  const minutesEach = options.short ? 0.5 : Math.max(1, Math.round((options.hours * 60) / runs.length));
  const failures = [];
  const started = Date.now();
  await inParallel(runs, options.jobs, async ({ seed, late }) => {
    const save = newSave();
    const script = late ? lateSaveLines() : [];
    for (let m = 0; m < minutesEach; ++m) {
      if (m > 0 && m % visit === 0) script.push('restart 300');
      if (m % visit === 0) script.push('start');
      if (m === 0 && !late) script.push('dev AddResources Brick 3000');
      script.push(`monkey ${Math.min(1, minutesEach - m) * 60}`, 'healthy 120');
    }
    const run = await play(options, { script, save, seed, timeoutMs: 60000 + minutesEach * 60000 });
    const what = fault(run);
    const name = `seed ${seed}, ${late ? 'late' : 'empty'} save, ${minutesEach} min`;
    if (what) failures.push(`${name}: ${what}`);
    if (options.verbose || what) console.log(`monkey ${name}: ${what ?? 'ok'}`);
    rmSync(save, { recursive: true, force: true });
  });
  const minutes = minutesEach * runs.length;
  console.log(`monkey: ${runs.length} runs, ${minutes} game minutes (${(minutes / 60).toFixed(1)} h), ` +
    `${((Date.now() - started) / 1000).toFixed(0)} s, ${failures.length} failed`);
  return failures;
}

// Kills at random moments of random play, alternately on an empty and a late save; after each kill the
// save must start, log no error and hold no negative count.
async function kills(options) {
  const total = options.short ? 3 : options.kills;
  const lanes = Math.min(options.jobs, total);
  const failures = [];
  const started = Date.now();
  let seedBase = 7;
  const random = () => { seedBase = (seedBase * 1103515245 + 12345) % 2147483648; return seedBase / 2147483648; };
  await inParallel(Array.from({ length: lanes }, (_, i) => i), lanes, async (lane) => {
    const save = newSave();
    const late = lane % 2 === 1;
    let first = true;
    for (let k = lane; k < total; k += lanes) {
      const script = [...(first && late ? lateSaveLines() : []), 'start', 'monkey 100000'];
      first = false;
      // From the first frames of the loading scene to well into play.
      const killAfterMs = 200 + Math.floor(random() * (options.short ? 3000 : 8000));
      const run = await play(options, { script, save, seed: 1000 + k, killAfterMs, timeoutMs: 120000 });
      let what = run.killed ? null : fault(run) ?? 'ended before the kill';
      if (!what) {
        const check = await play(options, { script: ['start', 'wait 2', 'healthy'], save, seed: k,
          timeoutMs: 120000 });
        what = fault(check);
      }
      if (what) failures.push(`kill ${k + 1} after ${killAfterMs} ms, ${late ? 'late' : 'empty'} save: ${what}`);
      if (options.verbose || what) console.log(`kill ${k + 1} after ${killAfterMs} ms: ${what ?? 'ok'}`);
    }
    rmSync(save, { recursive: true, force: true });
  });
  // A kill while the chest shakes, after the brick is paid and before the item is rolled: the next start
  // gives the brick back.
  const purchases = options.short ? 1 : 20;
  for (let p = 0; p < purchases; ++p) {
    const save = newSave();
    const wait = (0.1 + 1.8 * random()).toFixed(2);
    const cut = await play(options, { script: ['start', 'tap LootForgeButton', `wait ${wait}`, 'kill'], save });
    let what = fault(cut);
    if (!what) {
      const check = await play(options, { script: ['start', 'get resources_key_Brick 150', 'healthy'], save, seed: p });
      what = fault(check);
    }
    if (what) failures.push(`a kill ${wait} s into a forge: ${what}`);
    if (options.verbose || what) console.log(`kill ${wait} s into a forge: ${what ?? 'ok'}`);
    rmSync(save, { recursive: true, force: true });
  }
  console.log(`kills: ${total} kills, ${purchases} in a forge, ${((Date.now() - started) / 1000).toFixed(0)} s, ${failures.length} failed`);
  return failures;
}

const WHOLE = [
  ['garbage text', '{"unclosed": [1, 2'],
  ['binary garbage', '\u0001\u00ff\u0000 not a record'],
  ['empty text', ''],
  ['null', 'null'],
  ['a list', '[]'],
  ['a number', '42'],
  ['a string', '"text"'],
  ['an empty object', '{}'],
];
const RAW = [['unencrypted garbage', '@@@ this does not decrypt @@@']];

// Bad values for one field, from its present value.
function badValues(value) {
  const out = [];
  if (typeof value === 'number') {
    out.push(['-1', -1], ['the lowest int', -2147483648], ['the highest int', 2147483647],
      ['a huge integer', 9223372036854775807n], ['1e300', 1e300], ['-1e300', -1e300], ['a fraction', 0.5],
      ['a string', 'many'], ['null', null]);
  } else if (typeof value === 'boolean') {
    out.push(['a number', 2], ['a string', 'yes'], ['null', null]);
  } else if (typeof value === 'string') {
    out.push(['an unknown id', 'no_such_id_7'], ['the empty text', ''], ['a number', 12], ['null', null],
      ['a very long text', 'x'.repeat(100000)]);
  } else if (Array.isArray(value)) {
    out.push(['null', null], ['a null entry', [null]], ['an empty entry', [{}]], ['a number', 3],
      ['wrong entries', [1, 'x', true]], ['an object', {}]);
    if (value.length) out.push(['the first entry twice', [value[0], ...value]]);
  } else if (value && typeof value === 'object') {
    out.push(['null', null], ['a list', []], ['a number', 5]);
  }
  return out;
}

function stringify(value) {
  return JSON.stringify(value, (_, v) => (typeof v === 'bigint' ? `@@${v}@@` : v)).replace(/"@@(\d+)@@"/g, '$1');
}

// Every bad form of one record: whole-record replacements, each top-level field replaced, each field of
// the first entry of each list of objects replaced, and the digger moved out of the shaft.
function recordCases(key, record) {
  const cases = [];
  for (const [what, text] of WHOLE) cases.push({ key, what, text });
  for (const [what, text] of RAW) cases.push({ key, what, text, raw: true });
  for (const [field, value] of Object.entries(record)) {
    if (field === '$type') continue;
    for (const [what, bad] of badValues(value))
      cases.push({ key, what: `${field} as ${what}`, text: stringify({ ...record, [field]: bad }) });
    if (Array.isArray(value) && value[0] && typeof value[0] === 'object')
      for (const [inner, innerValue] of Object.entries(value[0]))
        for (const [what, bad] of badValues(innerValue)) {
          const list = [{ ...value[0], [inner]: bad }, ...value.slice(1)];
          cases.push({ key, what: `${field}[0].${inner} as ${what}`, text: stringify({ ...record, [field]: list }) });
        }
  }
  if (key === 'pl_mining_data')
    for (const [x, depth] of [[-1, 2], [10, 2], [3, 0], [3, 99], [1000000, -5]])
      cases.push({ key, what: `the digger at ${x}, ${depth}`, text: stringify({ ...record, PlayerGridX: x, PlayerDepth: depth }) });
  return cases;
}

// The short form spoils several records in one run: two runs, one with a bad form of eight records, the
// other of the remaining seven, spread over the whole-record, field and digger cases.
function shortGroups(cases) {
  const kinds = ['garbage', 'a null entry', 'the digger', 'the lowest int', 'an unknown id', 'a string',
    'undecrypt', 'huge', 'null', 'wrong entries', '-1'];
  const groups = [[], []];
  RECORDS.forEach((key, k) => {
    const list = cases.filter((c) => c.key === key);
    const wanted = kinds[k % kinds.length];
    const fitting = list.filter((c) => !c.what.startsWith('dataVersion') &&
      (c.what.includes(wanted) || (wanted === 'undecrypt' && c.raw)));
    const [g, r] = [Math.floor(k / 5), k % 5];
    groups[k % 2].push(fitting.length ? fitting[g % fitting.length] : list[(g * 7 + r * 13) % list.length]);
  });
  return groups;
}

// Whether a record read after the start is the one a sound save holds then. Counts that play moves on in a
// second (loot experience from a faster kill) may differ by 2 %.
function sameRecord(a, b) {
  if (a === b) return true;
  let x, y;
  try {
    x = JSON.parse(a);
    y = JSON.parse(b);
  } catch {
    return false;
  }
  const same = (u, v) => {
    if (typeof u === 'number' && typeof v === 'number')
      return Math.abs(u - v) <= 0.02 * Math.max(Math.abs(u), Math.abs(v));
    if (Array.isArray(u) || Array.isArray(v))
      return Array.isArray(u) && Array.isArray(v) && u.length === v.length && u.every((e, i) => same(e, v[i]));
    if (u && v && typeof u === 'object' && typeof v === 'object') {
      const keys = new Set([...Object.keys(u), ...Object.keys(v)]);
      return [...keys].every((k) => same(u[k], v[k]));
    }
    return u === v;
  };
  return same(x, y);
}

async function records(options) {
  const all = RECORDS.flatMap((key) => recordCases(key, lateSave[key]));
  const cases = options.short ? shortGroups(all) : all.map((c) => [c]);
  const started = Date.now();
  const reads = RECORDS.map((key) => `get ${key}`);
  const afterStart = ['start', 'wait 1', ...reads];
  // What the other records hold after a start on the sound late save.
  const referenceSave = newSave();
  const reference = await play(options, { script: [...lateSaveLines(), ...afterStart], save: referenceSave });
  rmSync(referenceSave, { recursive: true, force: true });
  const referenceFault = fault(reference);
  if (referenceFault) return [`the sound late save: ${referenceFault}`];
  const kept = reference.stdout.split('\n').slice(0, RECORDS.length);
  const failures = [];
  await inParallel(cases, options.jobs, async (group) => {
    const save = newSave();
    const spoilt = new Set(group.map((c) => c.key));
    const sound = lateSaveLines(Object.fromEntries(Object.entries(lateSave).filter(([k]) => !spoilt.has(k))));
    const bad = group.map((c) => `${c.raw ? 'setraw' : 'set'} ${c.key} ${c.text}`);
    const play2 = options.short ? ['monkey 10', 'restart 60', 'start'] : ['monkey 20', 'restart 60', 'start', 'monkey 20'];
    const script = [...sound, ...bad, ...afterStart, ...play2];
    const run = await play(options, { script, save, seed: 3, timeoutMs: 180000 });
    let what = fault(run, { errorsAllowed: true });
    if (!what) {
      // The reads are the first lines the run prints.
      const got = run.stdout.split('\n').filter((l) => !l.startsWith('FAILED:')).slice(0, RECORDS.length);
      const lost = RECORDS.filter((key, i) => !spoilt.has(key) && !sameRecord(got[i], kept[i]));
      if (lost.length) what = `other records changed: ${lost.join(', ')}`;
    }
    const name = group.map((c) => `${c.key}, ${c.what}`).join('; ');
    if (what) failures.push(`${name}: ${what}`);
    if (options.verbose || what) console.log(`records ${name}: ${what ?? 'ok'}`);
    rmSync(save, { recursive: true, force: true });
  });
  console.log(`records: ${all.length} bad forms, ${cases.length} runs, ${((Date.now() - started) / 1000).toFixed(0)} s, ` +
    `${failures.length} failed`);
  return failures;
}

// A full disk: once the save cannot grow, the game logs that saving failed and plays on; the next start,
// with room again, finds a whole save.
async function disk(options) {
  const started = Date.now();
  const save = newSave();
  const failures = [];
  const setup = await play(options, { script: [...lateSaveLines(), 'start', 'wait 2'], save });
  let what = fault(setup);
  if (!what) {
    const largest = Math.max(...readdirSync(save).map((f) => statSync(join(save, f)).size));
    const full = await play(options, {
      script: ['start', `monkey ${options.short ? 15 : 60}`, 'logged Saving to'], save,
      fileSizeKb: Math.ceil(largest / 1024) + 16 });
    what = fault(full);
  }
  if (!what) {
    const after = await play(options, { script: ['start', 'wait 2', 'healthy'], save });
    what = fault(after);
  }
  if (what) failures.push(`a full disk: ${what}`);
  console.log(`disk: ${((Date.now() - started) / 1000).toFixed(0)} s, ${what ?? 'ok'}`);
  rmSync(save, { recursive: true, force: true });
  return failures;
}

// Every tab and popup that shows a record's numbers, with taps that may find nothing to tap: a spoilt
// record may well change what is on the screen.
const TOUR = [
  'start', 'wait 1', 'tapwhen OfflineEarningPopup/panel/closeButton 2', 'wait 1',
  'tapwhen WeaponOfferPackPopup/closeButton|AdCard/closeButton 2', 'wait 1', 'tapwhen LevelRarityPopup/closeButton 1',
  'wait 2', 'tapwhen LootForgeButton 2', 'wait 2', 'tapwhen NewForgePopup/sellButton 3',
  'wait 0.5', 'tapwhen slotWeapon 1', 'wait 0.5', 'tapwhen InforEquipmentPopup/closeButton 1', 'wait 0.5',
  'tapwhen AutoForgeButton/autoButton 2', 'wait 0.5', 'tapwhen AutoForgePopup/closeButton 1', 'wait 0.5',
  'tapwhen ExperienceUI 1', 'wait 0.5', 'tapwhen LevelRarityPopup/completeButton 1', 'wait 2',
  'tapwhen LevelRarityPopup/closeButton 1', 'wait 0.5', 'tapwhen Tabs/ShopScreen 1', 'wait 1',
  'tapwhen Tabs/CompanionScreen 1', 'wait 1', 'tapwhen summon200Button 1', 'wait 1',
  'tapwhen PetSummonResultPopup/closeButton 2', 'wait 0.3', 'tapwhen PetSummonResultPopup/closeButton 2', 'wait 0.5',
  'tapwhen PetInventoryUI/pet0/rarityImage 1', 'wait 0.5', 'tapwhen PetDetailPopup/panel/upgradeButton 1', 'wait 0.5',
  'tapwhen PetDetailPopup/panel/closeButton 1', 'wait 0.5', 'tapwhen infoButton 1', 'wait 0.5',
  'tapwhen PetRarityInfoPopup/panel/closeButton 1', 'wait 0.5', 'tapwhen Tabs/WingCraftScreen 1', 'wait 1',
  'tapwhen WingDetailAreaUI/lvlUpWingButton 1', 'wait 0.5', 'tapwhen equipButton 1', 'wait 0.5',
  'tapwhen wingCarousel/wingRightButton 1', 'wait 0.5', 'tapwhen WingDetailAreaUI/craftButton 1', 'wait 0.5',
  'tapwhen wingCarousel/wingLeftButton 1', 'wait 0.5', 'tapwhen miningButton 1', 'wait 1', 'tapwhen MiningPopup/rarityButton 1',
  'wait 0.5', 'tapwhen MiningRarityPopup/closeButton 1', 'wait 0.5', 'monkey 5', 'tapwhen MiningPopup/closeButton 1',
  'wait 0.5', 'tapwhen Tabs/DungeonScreen 1', 'wait 1', 'tapwhen dragonBossUI 1', 'wait 0.5',
  'tapwhen DungeonPopup/enterButton 1', 'wait 8', 'until DungeonEndPopup 20', 'tapwhen DungeonEndPopup/enterButton 1',
  'tapwhen AdCard/closeButton 3', 'wait 0.5', 'tapwhen DungeonPopup/closeButton 1', 'wait 0.5', 'tapwhen zombieHordeUI 1',
  'wait 0.5', 'tapwhen DungeonPopup/enterButton 1', 'wait 8', 'until DungeonEndPopup 20',
  'tapwhen DungeonEndPopup/enterButton 1', 'tapwhen AdCard/closeButton 3', 'wait 0.5', 'tapwhen DungeonPopup/closeButton 1',
  'wait 0.5', 'tapwhen Tabs/GamePlayScreen 1', 'wait 1', 'tapwhen TopBar/avatarButton 1', 'wait 0.5',
  'tapwhen ProfilePopup/avatarEditButton 1', 'wait 0.5', 'tapwhen AvatarSelectPopup/closeButton 1', 'wait 0.5',
  'tapwhen ProfilePopup/closeButton 1', 'wait 0.5', 'tapwhen masteryButton 1', 'wait 0.5', 'monkey 3',
  'tapwhen MasteryPopup/closeButton 1', 'wait 0.5', 'tapwhen battlepassButton 2', 'wait 0.5',
  'tapwhen BattlePassPopup/panel/closeButton 1', 'wait 0.5', 'monkey 30',
];

// Every number of a record, in its lists too, set to `value` (the dataVersion aside).
function atLimit(record, value) {
  if (typeof record === 'number') return value;
  if (Array.isArray(record)) return record.map((e) => atLimit(e, value));
  if (record && typeof record === 'object')
    return Object.fromEntries(Object.entries(record).map(([k, v]) => [k, k === 'dataVersion' ? v : atLimit(v, value)]));
  return record;
}

// The late save with each record's numbers at each limit in turn, through the tour. The short form puts
// every record at the limit at once, one run a limit. Taps that find nothing are no failure here: only a
// crash, a hang or a sanitizer report is.
async function limits(options) {
  const values = [['-1', -1], ['the lowest int', -2147483648], ['the highest int', 2147483647],
    ['2^63 - 1', 9223372036854775807n]];
  const cases = values.flatMap(([what, value]) => (options.short ? [RECORDS] : RECORDS.map((key) => [key]))
    .map((keys) => ({ what: `${keys.length === 1 ? keys[0] : 'every record'} at ${what}`, keys, value })));
  const failures = [];
  const started = Date.now();
  await inParallel(cases, options.jobs, async ({ what, keys, value }) => {
    const save = newSave();
    // Auto-forge off, so that its result popups do not cover the rest of the tour.
    const base = { ...lateSave, pl_auto_forge_data: { ...lateSave.pl_auto_forge_data, IsAutoForge: false } };
    const spoilt = Object.fromEntries(Object.entries(base).map(([key, record]) =>
      [key, keys.includes(key) ? stringify(atLimit(record, value)) : record]));
    const run = await play(options, { script: [...lateSaveLines(spoilt), ...TOUR], save, seed: 3, timeoutMs: 300000,
      onStdin: true });
    let fault = null;
    if (run.hung) fault = 'hung (killed after the time limit)';
    else {
      const report = run.stderr.split('\n').find((l) => sanitizerPattern.test(l));
      if (report) fault = `sanitizer: ${report.trim()}`;
      else if (run.signal) fault = `ended by ${run.signal}`;
      else if (run.code !== 0 && run.code !== 1) fault = `exit status ${run.code}`;
    }
    if (fault) failures.push(`${what}: ${fault}`);
    if (options.verbose || fault) console.log(`limits ${what}: ${fault ?? 'ok'}`);
    rmSync(save, { recursive: true, force: true });
  });
  console.log(`limits: ${cases.length} runs, ${((Date.now() - started) / 1000).toFixed(0)} s, ${failures.length} failed`);
  return failures;
}

const options = parseArgs(process.argv.slice(2));
const failures = [];
for (const mode of options.modes) failures.push(...await ({ monkey, kills, records, disk, limits })[mode](options));
if (failures.length) {
  console.log(`\n${failures.length} failure(s):`);
  for (const f of failures) console.log(`  ${f}`);
  process.exit(1);
}
