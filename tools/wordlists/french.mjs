// The French candidates of game 4: the stems of the hunspell-fr dictionary (Debian's
// hunspell-fr-classical) tagged as common nouns, verbs (the stem is the infinitive) or
// adjectives (the masculine singular), each with how often films say its forms
// (@zxcvbn-ts/language-fr's subtitle list) and the reasons, if any, it must stay out.
import { readFileSync } from "node:fs";

const dictionary = "/usr/share/hunspell/fr.dic";
const read = (path) => readFileSync(path, "utf8");

// The suffix rules of the hunspell affix file (FLAG long: two characters a flag), enough to
// spell out every form of a stem: plurals, feminines, conjugations.
function suffixRules(affixText) {
  const rules = new Map();
  for (const line of affixText.split("\n")) {
    const [kind, flag, strip, addition, condition] = line.split(/\s+/);
    if (kind !== "SFX" || condition === undefined) continue;
    if (!rules.has(flag)) rules.set(flag, []);
    rules.get(flag).push({
      strip: strip === "0" ? "" : strip,
      add: addition.split("/")[0] === "0" ? "" : addition.split("/")[0],
      condition: new RegExp(`${condition === "." ? "" : condition}$`, "u"),
    });
  }
  return rules;
}

function inflect(stem, flags, rules) {
  const forms = [stem];
  for (let at = 0; at + 1 < flags.length; at += 2) {
    for (const rule of rules.get(flags.slice(at, at + 2)) ?? []) {
      if (rule.condition.test(stem) && stem.endsWith(rule.strip)) {
        forms.push(stem.slice(0, stem.length - rule.strip.length) + rule.add);
      }
    }
  }
  return forms;
}

// The dictionary's tags of names: first names (prn), surnames (patr), other proper nouns (npr).
const nameTags = /^(prn|patr|npr)/;
const grammarTags = /^(adv|pro|prep|cj|dét|det|interj|loc|mg|nb)/;

// Every stem of the dictionary that may be a word of the game, with its own forms. A form that
// another stem spells too ("chose" of the noun and of the verb "choser", "lui" of "luire" and
// the pronoun) ranks neither, so a rare verb does not borrow the rank of a common word. A
// stem that a name or a place spells with a capital ("robert", "macron", "japon") is ranked
// by its other forms alone, which names do not take ("pierres", "roses", "oranges"), for the
// films' list is in lower case and counts the name with the word.
export function frenchCandidates({ subtitles, wikipedia }) {
  const rules = suffixRules(read(dictionary.replace(/\.dic$/, ".aff")));
  const entries = read(dictionary).split("\n").slice(1).filter(Boolean).map((line) => {
    const [entry, ...tags] = line.split(/[ \t]+/);
    const [stem, flags = ""] = entry.split("/");
    const pos = tags.filter((tag) => tag.startsWith("po:")).map((tag) => tag.slice(3));
    return { stem, tags, pos, forms: inflect(stem, flags, rules) };
  });
  const owners = new Map();
  for (const { stem, forms } of entries) {
    for (const form of forms) {
      if (!owners.has(form)) owners.set(form, new Set());
      owners.get(form).add(stem);
    }
  }
  const grammatical = new Set(entries.filter(({ pos }) => pos.some((p) => grammarTags.test(p))).map(({ stem }) => stem));
  // Lower-cased names: "henry", "japon", "soudan" (the dictionary tags countries as nouns with
  // a capital).
  const names = new Set(entries
    .filter(({ stem, pos }) => stem !== stem.toLowerCase() && (pos.some((p) => nameTags.test(p)) || pos.includes("nom")))
    .map(({ stem }) => stem.toLowerCase()));

  const byStem = new Map();
  const entryForms = new Map(); // every form of a stem, shared or not
  for (const { stem, forms } of entries) entryForms.set(stem, [...(entryForms.get(stem) ?? []), ...forms]);
  for (const { stem, tags, pos, forms } of entries) {
    const noun = pos.includes("nom") && !tags.includes("is:pl");
    const kept = noun || pos.includes("adj") || pos.some((p) => /^v\d/.test(p));
    if (!kept || stem !== stem.toLowerCase()) continue;
    const entry = byStem.get(stem) ?? { word: stem, forms: new Set(), reasons: [], plural: false };
    for (const form of forms) if (form === stem || owners.get(form).size === 1) entry.forms.add(form);
    byStem.set(stem, entry);
  }

  const candidates = [];
  for (const entry of byStem.values()) {
    const { word } = entry;
    if (grammatical.has(word)) entry.reasons.push("grammar");
    const isName = names.has(word);
    // A name homograph ranks by its other forms, those it shares with another stem included,
    // each form's weight split among the stems that spell it ("bases" of "base" and "baser").
    const forms = isName ? [...new Set(entryForms.get(word))].filter((form) => form !== word) : [...entry.forms];
    const share = (form) => isName ? 1 / (owners.get(form)?.size ?? 1) : 1;
    // Films' weight: each form at rank r weighs 1 / (r + 10), so that the forms of a word add
    // up as their counts would (word frequencies fall off as one over their rank).
    const weight = (table) => forms.reduce((sum, form) => sum + (table.has(form) ? share(form) / (table.get(form) + 10) : 0), 0);
    candidates.push({ word, reasons: entry.reasons, name: isName, spoken: weight(subtitles), written: weight(wikipedia), forms });
  }
  return candidates;
}

// A word's standing in the French thesaurus of Debian's mythes-fr: how many entries list it
// among their synonyms, plus its own meanings if it is an entry. Readers meet a word that
// explains many others more often than one that explains none.
export function thesaurusStanding() {
  const standing = new Map();
  const add = (word, count) => standing.set(word, (standing.get(word) ?? 0) + count);
  const lines = read("/usr/share/mythes/th_fr_FR_v2.dat").split("\n").slice(1);
  for (const line of lines) {
    if (!line) continue;
    if (line.startsWith("(")) for (const synonym of line.split("|").slice(1)) add(synonym, 1);
    else {
      const [word, meanings] = line.split("|");
      add(word, Number(meanings) || 0);
    }
  }
  return standing;
}
