// WordNet 3.0 as Debian's wordnet-base installs it: each lemma's senses, most frequent first,
// with what the word lists of game 4 ask of a sense: its lexicographer file ("noun.artifact"),
// its gloss, its usage domains ("obscenity", "ethnic slur", "trade name") and topics
// ("mathematics"), whether it is an instance (a named person or place), how often WordNet's
// tagged texts met it, and whether the lemma is written there with a capital.
import { readFileSync } from "node:fs";
import { join } from "node:path";

const folder = "/usr/share/wordnet";
const parts = { noun: "n", verb: "v", adj: "a", adv: "r" };
// The lexicographer files, by the number data lines give them (WordNet's lexnames).
const lexicographerFiles = `adj.all adj.pert adv.all noun.Tops noun.act noun.animal noun.artifact
noun.attribute noun.body noun.cognition noun.communication noun.event noun.feeling noun.food
noun.group noun.location noun.motive noun.object noun.person noun.phenomenon noun.plant
noun.possession noun.process noun.quantity noun.relation noun.shape noun.state noun.substance
noun.time verb.body verb.change verb.cognition verb.communication verb.competition
verb.consumption verb.contact verb.creation verb.emotion verb.motion verb.perception
verb.possession verb.social verb.stative verb.weather adj.ppl`.split(/\s+/);

const lines = (path) => readFileSync(path, "utf8").split("\n").filter((line) => line && !line.startsWith(" "));

// One synset of a data file: its words as written (case kept), lexicographer file, pointers
// (symbol and target offset) and gloss.
function parseSynset(line) {
  const [head, gloss = ""] = line.split(" | ");
  const fields = head.split(" ");
  const wordCount = parseInt(fields[3], 16);
  const words = [];
  for (let at = 0; at < wordCount; at++) words.push(fields[4 + 2 * at].replace(/\([a-z]+\)$/, ""));
  const pointerAt = 4 + 2 * wordCount;
  const pointerCount = Number(fields[pointerAt]);
  const pointers = [];
  for (let at = 0; at < pointerCount; at++) {
    const base = pointerAt + 1 + 4 * at;
    // The source word: 0 when the pointer holds for the whole synset, else the word's place.
    const source = parseInt(fields[base + 3].slice(0, 2), 16);
    pointers.push({ symbol: fields[base], target: `${fields[base + 2]}${fields[base + 1]}`, source });
  }
  return { words, file: lexicographerFiles[Number(fields[1])], pointers, gloss: gloss.trim() };
}

export function readWordNet() {
  const synsets = new Map();
  const lemmas = new Map(); // lemma -> { noun: [synset…], verb: […], adj: […], adv: […] }
  for (const [part, letter] of Object.entries(parts)) {
    for (const line of lines(join(folder, `data.${part}`))) {
      const offset = line.slice(0, 8);
      // Satellite adjectives ("s") share the adjective files' offsets.
      synsets.set(`${letter}${offset}`, parseSynset(line));
    }
  }
  for (const [part, letter] of Object.entries(parts)) {
    for (const line of lines(join(folder, `index.${part}`))) {
      const fields = line.trim().split(" ");
      const senseCount = Number(fields[2]);
      const offsets = fields.slice(fields.length - senseCount);
      if (!lemmas.has(fields[0])) lemmas.set(fields[0], { noun: [], verb: [], adj: [], adv: [] });
      lemmas.get(fields[0])[part] = offsets.map((offset) => synsets.get(`${letter}${offset}`));
    }
  }
  // Usage domains by their head word: a sense pointing to "obscenity" is marked "obscenity".
  for (const synset of synsets.values()) {
    const domains = (symbol) => synset.pointers
      .filter((pointer) => pointer.symbol === symbol)
      .map((pointer) => ({ domain: synsets.get(pointer.target)?.words[0].toLowerCase(), source: pointer.source }));
    synset.usages = domains(";u");
    synset.topics = domains(";c").map(({ domain }) => domain);
    synset.instance = synset.pointers.some((pointer) => pointer.symbol === "@i");
  }
  // How often each sense was met in WordNet's tagged texts (cntlist.rev), one more than that
  // so that an untagged sense still counts: a sense's weight among its lemma's senses.
  const typeParts = { 1: "noun", 2: "verb", 3: "adj", 4: "adv", 5: "adj" };
  for (const line of lines(join(folder, "cntlist.rev"))) {
    const [key, senseNumber, tagCount] = line.split(" ");
    const [lemma, rest] = key.split("%");
    const synset = lemmas.get(lemma)?.[typeParts[rest[0]]]?.[Number(senseNumber) - 1];
    if (synset) synset.tags = { ...synset.tags, [lemma]: Number(tagCount) };
  }
  const exceptions = new Map(); // an irregular form -> its lemmas ("mice" -> mouse)
  for (const part of ["noun", "verb", "adj"]) {
    for (const line of lines(join(folder, `${part}.exc`))) {
      const [form, ...bases] = line.split(" ");
      exceptions.set(form, [...(exceptions.get(form) ?? []), ...bases]);
    }
  }
  return { lemmas, exceptions };
}

// Every sense of a lemma, in WordNet's order within each part of speech.
export const sensesOf = (entry) => entry ? [...entry.noun, ...entry.verb, ...entry.adj] : [];

// The usage domains of a sense that hold for this lemma: those of the whole synset, and those
// given to this very word of it ("Bayer" is a trade name, "aspirin" is not).
export const usagesOf = (synset, lemma) => synset.usages
  .filter(({ source }) => source === 0 || synset.words[source - 1]?.toLowerCase() === lemma)
  .map(({ domain }) => domain);

// A sense's weight for one of its lemmas: how often it was met, plus one.
export const weightOf = (synset, lemma) => 1 + (synset.tags?.[lemma] ?? 0);

// Whether the lemma is written in this synset with a capital ("China", "John") rather than
// in lower case ("china", "jack").
export function capitalisedIn(synset, lemma) {
  const written = synset.words.find((word) => word.toLowerCase() === lemma);
  return written !== undefined && written !== lemma;
}
