// Builds the word lists of game 4, Mots/liste_francais and Mots/liste_english, from
// dictionaries in Debian's packages and word-frequency lists from npm:
//
//   node tools/make_wordlists.mjs [--out DIR] [--show N]
//
// Every length L from 4 to 10 gets exactly its table size of words, the most familiar first,
// so the file holds only what the game can draw. Lines are grouped by length (4 to 10), one
// word a line, UTF-8, line feeds only. `--show N` prints the first and last N words of each
// length, to read what a group will be asked to describe.
//
// Which words are kept:
// - French: the stems of the hunspell-fr dictionary (hunspell-fr-classical) tagged as common
//   nouns (`po:nom`), not plural-only (`is:pl`), as verbs (`po:v…`, the stem is the
//   infinitive) or as adjectives (`po:adj`, the stem is the masculine singular). Proper nouns,
//   first names and surnames are tagged apart and never kept; a capital letter anywhere is
//   left out too (countries are tagged `po:nom` but capitalised).
// - English: the noun, verb and adjective lemmas of WordNet (wordnet-base) that SCOWL (scowl)
//   lists among its common words, size 60 or below (the size SCOWL suggests for a spelling dictionary), American or shared spelling. SCOWL keeps
//   proper names and abbreviations in lists of their own, which are not read.
// - Both: lowercase letters only, no hyphen, apostrophe, digit or space; never a word of the
//   offensive-word lists (french-badwords-list, naughty-words), nor one of the few stems that
//   the `unwanted` table below adds; never a word that also works as a grammatical word
//   (adverb, pronoun, preposition, conjunction, determiner, interjection, auxiliary), which a
//   player cannot act out or describe ("bien", "rien", "devant", "might").
//
// How they are ranked, within each length: by the best rank of any of the word's forms
// (plural, feminine, conjugations) in the subtitle frequency list of @zxcvbn-ts/language-fr or
// language-en; words absent from it follow, by the package's Wikipedia list; then words in
// neither, by their family (see `ranker`).
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as zxcvbnFr from "@zxcvbn-ts/language-fr";
import * as zxcvbnEn from "@zxcvbn-ts/language-en";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const outDir = option("--out", join(root, "Mots"));
const show = Number(option("--show", "0"));

// How many words of each length the game may draw from (the first is never drawn).
export const tableSizes = { 4: 336, 5: 992, 6: 2040, 7: 3145, 8: 3636, 9: 3599, 10: 3001 };

const sources = {
  hunspellFr: "/usr/share/hunspell/fr.dic",
  wordnet: "/usr/share/wordnet",
  scowl: "/usr/share/dict/scowl",
};

const requireFromRoot = (path) => join(root, "node_modules", path);
const read = (path) => readFileSync(path, "utf8");
const lines = (text) => text.split("\n").filter((line) => line.length > 0);

// Words a group should not be asked to act out that the offensive-word lists miss (slurs,
// sexual words, identities used as insults), and greetings, titles and grammatical words the
// dictionaries tag as nouns or verbs.
const unwanted = {
  fr: [
    // slurs and insults
    "nègre", "pédé", "gouine", "boche", "bâtard", "enfoiré", "connard", "salope", "pute", "putain",
    "catin", "travelo", "homo",
    // crude, sexual or about abuse
    "chier", "chierie", "baiser", "bander", "enculer", "niquer", "foutre", "pisser", "branler",
    "sucer", "bordel", "merde", "bite", "couille", "cul", "nichon", "zizi", "zob", "sexe", "sexy",
    "sexuel", "pénis", "vagin", "viagra", "orgasme", "érotique", "partouze", "capote", "violer",
    "viol", "pédophile", "pédophilie", "nazi", "suicide", "suicider",
    // greetings, titles and words of grammar
    "oui", "non", "voilà", "ouais", "okay", "salut", "bonjour", "bonsoir", "merci", "monsieur",
    "madame", "mademoiselle", "messieurs", "mesdames", "quelque", "chacun", "aucun", "autrui",
  ],
  en: [
    // slurs and insults
    "nigger", "faggot", "fag", "dyke", "retard", "gypsy", "queer", "butch", "commie", "tranny",
    "homo", "whore", "slut", "bitch", "bastard", "cunt",
    // crude, sexual or about abuse
    "fuck", "shit", "piss", "crap", "dick", "cock", "pussy", "porn", "sperm", "semen", "penis",
    "vagina", "anus", "hump", "grope", "molest", "rape", "raping", "rapist", "condom", "stripper",
    "prostitute", "hooker", "pimp", "pervert", "sexy", "sexual", "erotic", "orgasm", "pedophile",
    "lesbian", "gay", "nazi", "suicide",
    // greetings, titles, and a subtitle tag ("[indistinct]") that ranks high
    "okay", "hello", "goodbye", "thanks", "mister", "missus", "madam", "sir", "yeah", "nope",
    "indistinct",
  ],
};

// English grammatical words that WordNet also lists as nouns or verbs.
const englishGrammaticalWords = `a about above after again against all am an and any are as at be
because been before being below between both but by can could did do does doing down during each
few for from further had has have having he her here hers herself him himself his how i if in into
is it its itself just me might more most must my myself no nor not now of off on once only or other
ought our ours ourselves out over own same shall she should so some such than that the their theirs
them themselves then there these they this those through to too under until up upon very was we
were what when where which while who whom why will with within without would you your yours
yourself yourselves else ever never always also perhaps maybe whether either neither though
although unless since ago yet still already almost quite rather whatever whoever whenever wherever
however therefore hence thus moreover nevertheless meanwhile otherwise instead besides anyway
somewhat somehow someone something somewhere anyone anything anywhere everyone everything
everywhere nobody nothing nowhere none another whose onto across along around behind beside beyond
inside outside throughout toward towards underneath versus via amid amidst among amongst despite
except plus minus per like unlike near next past round`.split(/\s+/);

const lettersFr = /^[a-zàâäçéèêëîïôöùûüÿœæ]+$/;
const lettersEn = /^[a-z]+$/;
const characterCount = (word) => [...word].length;

// Rank of each word in a frequency list (lowercased, first occurrence wins).
function rankTable(list) {
  const ranks = new Map();
  list.forEach((word, index) => {
    const key = word.toLowerCase();
    if (!ranks.has(key)) ranks.set(key, index);
  });
  return ranks;
}

// A sort key per word, smaller first, in three tiers: the best subtitle rank of its forms; then
// the best Wikipedia rank; then, for a word in neither list, its family: the longest start it
// shares with a word of the subtitle list (five characters at least, "boulangerie" with
// "boulanger"), longer first, then that word's rank. A word with no family is never shipped.
function ranker(dictionary, language) {
  const subtitles = rankTable(dictionary[`commonWords-${language}`]);
  const wikipedia = rankTable(dictionary[`wikipedia-${language}`]);
  const familyRanks = new Map();
  for (const [word, rank] of subtitles) {
    const letters = [...word];
    for (let length = familyStart; length <= letters.length; length++) {
      const start = letters.slice(0, length).join("");
      if (!familyRanks.has(start)) familyRanks.set(start, rank);
    }
  }
  const tier = subtitles.size + wikipedia.size;
  const best = (table, forms) => Math.min(...forms.map((form) => table.get(form) ?? Infinity));
  return (word, forms) => {
    const spoken = best(subtitles, forms);
    if (spoken !== Infinity) return spoken;
    const written = best(wikipedia, forms);
    if (written !== Infinity) return subtitles.size + written;
    const letters = [...word];
    for (let length = letters.length; length >= familyStart; length--) {
      const rank = familyRanks.get(letters.slice(0, length).join(""));
      if (rank !== undefined) return tier + (letters.length - length) * tier + rank;
    }
    return Infinity;
  };
}
const familyStart = 5;

function blocklist(language) {
  const words = new Set(unwanted[language]);
  const naughty = JSON.parse(read(requireFromRoot(`naughty-words/${language}.json`)));
  for (const word of naughty) words.add(word.toLowerCase());
  if (language === "fr") {
    for (const word of lines(read(requireFromRoot("french-badwords-list/list.txt")))) {
      words.add(word.trim().toLowerCase());
    }
  }
  return words;
}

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

// French candidates: stem -> the forms that rank it. A form that another stem spells too
// ("chose" of the noun and of the verb "choser", "lui" of "luire" and the pronoun) ranks
// neither, so a rare verb does not borrow the rank of a common word.
function frenchCandidates() {
  const rules = suffixRules(read(sources.hunspellFr.replace(/\.dic$/, ".aff")));
  const entries = lines(read(sources.hunspellFr)).slice(1).map((line) => {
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
  const grammatical = new Set(entries
    .filter(({ pos }) => pos.some((p) => /^(adv|pro|prep|cj|dét|det|interj|loc|mg|nb)/.test(p)))
    .map(({ stem }) => stem));
  const candidates = new Map();
  for (const { stem, tags, pos, forms } of entries) {
    const noun = pos.includes("nom") && !tags.includes("is:pl");
    const kept = noun || pos.includes("adj") || pos.some((p) => /^v\d/.test(p));
    if (!kept || grammatical.has(stem)) continue;
    const own = forms.filter((form) => form === stem || owners.get(form).size === 1);
    candidates.set(stem, [...(candidates.get(stem) ?? []), ...own]);
  }
  return { candidates, letters: lettersFr };
}

// Regular English forms, kept only where SCOWL spells them so, to rank a lemma by them too.
const consonantY = (word) => /[^aeiou]y$/.test(word);
const englishPlural = (noun) => /(s|x|z|ch|sh)$/.test(noun) ? `${noun}es`
  : consonantY(noun) ? `${noun.slice(0, -1)}ies` : `${noun}s`;
function englishVerbForms(verb) {
  const base = verb.endsWith("e") ? verb.slice(0, -1) : consonantY(verb) ? verb.slice(0, -1) : verb;
  const past = consonantY(verb) ? `${base}ied` : `${base}ed`;
  const doubled = /[^aeiou][aeiou][bdgmnpt]$/.test(verb) ? verb + verb.at(-1) : verb;
  return [verb, englishPlural(verb), past, `${doubled}ed`, `${doubled}ing`,
    consonantY(verb) ? `${verb}ing` : `${base}ing`];
}

// English candidates: WordNet noun, verb and adjective lemmas in SCOWL's common lists. A
// lemma that is an inflected form of another ("things", "talking", "said": regular endings or
// WordNet's exception lists) is left out, except an -ing or -ed form with three noun senses
// or more ("building", "meeting"), and so is a word that WordNet knows mostly as an
// adverb ("well", "away", "much": more adverb senses than all its other senses).
const commonSizes = [10, 20, 35, 40, 50, 55, 60];
function englishCandidates() {
  const common = new Set();
  for (const size of commonSizes) {
    for (const list of ["english-words", "american-words"]) {
      for (const word of lines(read(join(sources.scowl, `${list}.${size}`)))) common.add(word);
    }
  }
  const senses = (part) => new Map(lines(read(join(sources.wordnet, `index.${part}`)))
    .filter((line) => !line.startsWith(" "))
    .map((line) => line.split(" "))
    .map(([lemma, , synsets]) => [lemma, Number(synsets)]));
  const [nouns, verbs, adjectives, adverbs] = ["noun", "verb", "adj", "adv"].map(senses);
  const inflected = new Set();
  for (const part of ["noun", "verb", "adj"]) {
    for (const line of lines(read(join(sources.wordnet, `${part}.exc`)))) inflected.add(line.split(" ")[0]);
  }
  for (const noun of nouns.keys()) inflected.add(englishPlural(noun));
  for (const verb of verbs.keys()) {
    inflected.add(englishPlural(verb));
    for (const form of englishVerbForms(verb).slice(2)) {
      if ((nouns.get(form) ?? 0) < 3) inflected.add(form);
    }
  }

  const candidates = new Map();
  const keep = (word, forms) => {
    if (!common.has(word) || inflected.has(word)) return;
    const senseCount = (nouns.get(word) ?? 0) + (verbs.get(word) ?? 0) + (adjectives.get(word) ?? 0);
    if ((adverbs.get(word) ?? 0) > senseCount) return;
    candidates.set(word, [...(candidates.get(word) ?? []), ...forms.filter((form) => common.has(form))]);
  };
  for (const noun of nouns.keys()) keep(noun, [noun, englishPlural(noun)]);
  for (const verb of verbs.keys()) keep(verb, englishVerbForms(verb));
  for (const adjective of adjectives.keys()) keep(adjective, [adjective]);
  for (const word of englishGrammaticalWords) candidates.delete(word);
  return { candidates, letters: lettersEn };
}

// The shipped words of one language: length -> words in rank order, exactly the table size.
function buildList(language, { candidates, letters }, dictionary) {
  const blocked = blocklist(language);
  const rank = ranker(dictionary, language);
  const byLength = new Map(Object.keys(tableSizes).map((length) => [Number(length), []]));
  for (const [word, forms] of candidates) {
    if (!letters.test(word) || blocked.has(word)) continue;
    const bucket = byLength.get(characterCount(word));
    if (!bucket) continue;
    const key = rank(word, forms);
    if (key !== Infinity) bucket.push({ word, key });
  }
  const shipped = new Map();
  for (const [length, bucket] of byLength) {
    bucket.sort((a, b) => a.key - b.key || (a.word < b.word ? -1 : 1));
    const size = tableSizes[length];
    if (bucket.length < size) {
      throw new Error(`${language}: ${bucket.length} words of length ${length}, ${size} needed`);
    }
    shipped.set(length, { words: bucket.slice(0, size).map((entry) => entry.word), available: bucket.length });
  }
  return shipped;
}

function write(name, shipped, language) {
  const text = [...shipped.values()].flatMap((entry) => entry.words).join("\n") + "\n";
  writeFileSync(join(outDir, name), text);
  for (const [length, { words, available }] of shipped) {
    console.log(`${language} length ${length}: ${words.length} shipped of ${available} ranked`);
    if (show > 0) {
      console.log(`  first: ${words.slice(0, show).join(" ")}`);
      console.log(`  last:  ${words.slice(-show).join(" ")}`);
    }
  }
}

mkdirSync(outDir, { recursive: true });
write("liste_francais", buildList("fr", frenchCandidates(), zxcvbnFr.dictionary), "fr");
write("liste_english", buildList("en", englishCandidates(), zxcvbnEn.dictionary), "en");
