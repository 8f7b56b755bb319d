// The English candidates of game 4: WordNet's noun, verb and adjective lemmas that SCOWL spells
// so in British English, each with how familiar it is (SUBTLEX-US counts of its forms) and the
// reasons, if any, it must stay out.
import { readFileSync, existsSync } from "node:fs";
import { join } from "node:path";
import { readWordNet, sensesOf, capitalisedIn, weightOf, usagesOf } from "./wordnet.mjs";

const scowl = "/usr/share/dict/scowl";
// SCOWL's sizes up to 70, its "large" list: common enough for a spelling dictionary, and
// every word of them is then ranked by how often films say it.
const scowlSizes = [10, 20, 35, 40, 50, 55, 60, 70];
const scowlNames = ["english-proper-names", "british-proper-names", "american-proper-names", "english-upper",
  "british-upper", "american-upper"];
const allScowlSizes = [...scowlSizes, 80, 95];

const readScowl = (name, sizes) => {
  const words = new Map(); // word -> the smallest size that lists it
  for (const size of sizes) {
    const path = join(scowl, `${name}.${size}`);
    if (!existsSync(path)) continue;
    for (const word of readFileSync(path, "latin1").split("\n")) {
      if (word && !words.has(word)) words.set(word, size);
    }
  }
  return words;
};

// English grammatical words, greetings and exclamations that WordNet also lists as nouns,
// verbs or adjectives: a player cannot act them out.
const grammaticalWords = new Set(`a about above after again against all am an and any are as at be
because been before being below between both but by can could did do does doing down during each
few fewer for from further had has have having he her here hers herself him himself his how i if in
into is it its itself just me might more most must my myself no nor not now of off on once only or
other ought our ours ourselves out over own same shall she should so some such than that the their
theirs them themselves then there these they this those through to too under until till up upon
very was we were what when where which while who whom why will with within without would you your
yours yourself yourselves else ever never always also perhaps maybe whether either neither though
although unless since ago yet still already almost quite rather whatever whoever whenever wherever
however therefore hence thus moreover nevertheless meanwhile otherwise instead besides anyway
somewhat somehow someone something somewhere anyone anything anywhere everyone everything everywhere
nobody nothing nowhere none another whose onto across along around behind beside beyond inside
outside throughout toward towards underneath versus via amid amidst among amongst despite except
plus minus per like unlike near next past round every enough several many much less least lot
okay hello goodbye thanks howdy bravo hooray hurrah yonder yeah nope yes amen alas farewell
cheerio hey mister missus madam sir ma'am`.split(/\s+/));

// A British spelling's American twin, so that the British word is as familiar as the films
// that spell it the American way: colour -> color, centre -> center, analyse -> analyze,
// defence -> defense, traveller -> traveler, anaemia -> anemia, catalogue -> catalog.
const twinRules = [
  [/our/g, "or"], [/re$/g, "er"], [/is(e|ed|es|ing|ation|er)$/g, "iz$1"], [/ys(e|ed|es|ing|er)$/g, "yz$1"],
  [/ogue$/g, "og"], [/plough/g, "plow"], [/ence$/g, "ense"], [/ll/g, "l"], [/l$/g, "ll"], [/ae/g, "e"], [/oe/g, "e"], [/ful$/g, "lful"],
];
const irregularTwins = {
  jewellery: "jewelry", pyjama: "pajama", pyjamas: "pajamas", moustache: "mustache", aluminium: "aluminum",
  tyre: "tire", kerb: "curb", grey: "gray", plough: "plow", cheque: "check", programme: "program", storey: "story",
  draught: "draft", mould: "mold", smoulder: "smolder", doughnut: "donut", sceptic: "skeptic", sceptical: "skeptical",
  manoeuvre: "maneuver", gaol: "jail", sulphur: "sulfur", ageing: "aging", artefact: "artifact", cosy: "cozy",
};
function americanTwin(word, american) {
  if (irregularTwins[word]) return irregularTwins[word];
  let spellings = [word];
  for (const [pattern, replacement] of twinRules) {
    spellings = [...spellings, ...spellings.map((spelling) => spelling.replace(pattern, replacement))];
  }
  return spellings.find((spelling) => spelling !== word && american.has(spelling));
}

// The regular forms of a lemma, which films say more often than the lemma itself.
const consonantY = (word) => /[^aeiou]y$/.test(word);
export const englishPlural = (noun) => /(s|x|z|ch|sh)$/.test(noun) ? `${noun}es`
  : consonantY(noun) ? `${noun.slice(0, -1)}ies` : `${noun}s`;
export function englishVerbForms(verb) {
  const base = verb.endsWith("e") ? verb.slice(0, -1) : consonantY(verb) ? verb.slice(0, -1) : verb;
  const past = consonantY(verb) ? `${base}ied` : `${base}ed`;
  const doubled = /[^aeiou][aeiou][bdglmnprt]$/.test(verb) ? verb + verb.at(-1) : verb;
  return [englishPlural(verb), past, `${doubled}ed`, `${doubled}ing`, consonantY(verb) ? `${verb}ing` : `${base}ing`];
}
const comparatives = (adjective) => {
  const base = adjective.endsWith("e") ? adjective.slice(0, -1) : consonantY(adjective) ? `${adjective.slice(0, -1)}i` : adjective;
  const doubled = /[^aeiou][aeiou][bdgmnpt]$/.test(adjective) ? adjective + adjective.at(-1) : base;
  return [`${base}er`, `${base}est`, `${doubled}er`, `${doubled}est`];
};

// WordNet's marks of a sense a family evening cannot take: its usage domains, and words of its
// gloss. A lemma is left out when its most frequent sense is so marked, or when such senses
// weigh a quarter of its uses or more (each sense weighs one more than the times WordNet's
// tagged texts met it): "prick" goes, "horse" (slang for heroin, its seventh sense) and "come"
// stay.
const unsuitableUsage = new Set(["obscenity", "ethnic_slur", "disparagement", "street_name"]);
const unsuitableGloss = new RegExp([
  "obscene (term|word|slang)", "offensive (term|word|name)", "vulgar (term|word|slang)", "ethnic slur", "disparaging term",
  "derogatory", "insulting term", "sexual intercourse", "sexual activity", "sexual arousal", "sexual desire",
  "sexually (explicit|arous|transmitted)", "genitals", "genital organ", "copulat",
  "masturbat", "prostitut", "pornograph", "narcotic", "illegal drug", "hallucinogen", "opiate", "brothel",
  "homosexual", "lesbian", "extermination", "mass murder", "terroris", "suicide", "\\brape\\b", "testicle", "penis",
  "vagina",
].join("|"), "i");
// Senses that make a word a poor prompt: a brand or trade name, a singular used in the plural
// ("pantie"), an archaism, a comparative.
const poorUsage = new Set(["trade_name", "trademark", "archaism"]);

const concreteFiles = new Set(["noun.artifact", "noun.animal", "noun.plant", "noun.food", "noun.object", "noun.body",
  "noun.substance"]);
const actGloss = /^(the |an? )?(act|activity|action|process|occurrence|state|practice|instance|result)s?\b/i;
// Topics whose words are a specialist's (eigenvalue, tryptophan, morpheme): they rank last
// among words as rare.
const technicalTopics = new Set(["mathematics", "chemistry", "biochemistry", "medicine", "pathology", "physics",
  "biology", "genetics", "anatomy", "linguistics", "grammar", "computer_science", "geology", "botany", "zoology",
  "astronomy", "statistics", "law", "economics", "philosophy", "psychiatry", "electronics", "engineering",
  "pharmacology", "physiology", "mineralogy", "logic", "microbiology", "immunology", "embryology",
  "neurology", "surgery", "prosody", "phonology", "morphology", "finance", "accounting", "theology", "christianity",
  "geometry", "algebra", "music"]);

function senseMarks(entry, lemma, marked) {
  const all = sensesOf(entry);
  let total = 0, flagged = 0, heaviest;
  for (const synset of all) {
    const weight = weightOf(synset, lemma);
    total += weight;
    if (marked(synset)) flagged += weight;
    if (!heaviest || weight > weightOf(heaviest, lemma)) heaviest = synset;
  }
  return { share: total ? flagged / total : 0, heaviest: heaviest !== undefined && marked(heaviest) };
}

export function englishCandidates({ subtlex, zxcvbn }) {
  const wordnet = readWordNet();
  const common = new Map([...readScowl("english-words", scowlSizes), ...readScowl("british-words", scowlSizes)]);
  const american = new Set(readScowl("american-words", allScowlSizes).keys());
  const british = new Set([...readScowl("english-words", allScowlSizes).keys(), ...readScowl("british-words", allScowlSizes).keys()]);
  const scowlProper = new Set();
  for (const name of scowlNames) {
    for (const word of readScowl(name, allScowlSizes).keys()) scowlProper.add(word.toLowerCase());
  }
  const givenNames = new Set([...zxcvbn["firstnames-en"], ...zxcvbn["lastnames-en"].slice(0, 10000)]);

  // Films' counts, by lower-case word, and whether they mostly write it with a capital.
  const counts = new Map();
  for (const { word, count } of subtlex) {
    const key = word.toLowerCase();
    if (!counts.has(key)) counts.set(key, { count, capital: word !== key });
  }
  const countOf = (form) => counts.get(form)?.count ?? 0;
  const lemma = (word) => wordnet.lemmas.get(word);
  const isNoun = (word) => (lemma(word)?.noun.length ?? 0) > 0;
  const isVerb = (word) => (lemma(word)?.verb.length ?? 0) > 0;
  const isAdjective = (word) => (lemma(word)?.adj.length ?? 0) > 0;
  // A singular that films say far less than its plural, back-formed from it ("trouser").
  const pluralInUse = (word) => isNoun(word) && countOf(englishPlural(word)) > 6 * countOf(word) && countOf(word) < 200;

  // Forms of other lemmas: "found" (find), "older" (old), "things" (thing).
  const formOf = new Map();
  const addForm = (form, base) => { if (form !== base && !formOf.has(form)) formOf.set(form, base); };
  for (const [form, bases] of wordnet.exceptions) for (const base of bases) addForm(form, base);
  for (const [word, entry] of wordnet.lemmas) {
    if (!/^[a-z]+$/.test(word)) continue;
    if (entry.noun.length) addForm(englishPlural(word), word);
    if (entry.verb.length) for (const form of englishVerbForms(word)) addForm(form, word);
    if (entry.adj.length) for (const form of comparatives(word)) addForm(form, word);
  }

  const candidates = [];
  for (const [word, entry] of wordnet.lemmas) {
    if (!/^[a-z]+$/.test(word) || !common.has(word)) continue;
    const all = sensesOf(entry);
    const reasons = [];
    if (all.length === 0 || entry.adv.length > all.length || grammaticalWords.has(word)) reasons.push("grammar");

    // A form of another lemma is left out ("found", "older", "things"), but an -ing or -ed
    // word whose first noun sense is a thing, not the act ("building", "wedding"), an irregular
    // form or a verb's -s form that first names a thing ("rose", "saw", "clothes"), a plural
    // that films say far more than its singular ("trousers"), and a comparative that is also
    // a noun or a verb ("cooler", "liver", "lower").
    const base = formOf.get(word);
    if (base !== undefined) {
      const firstNoun = entry.noun[0];
      const concrete = firstNoun !== undefined && concreteFiles.has(firstNoun.file);
      let kept;
      if (comparatives(base).includes(word) && isAdjective(base)) kept = isNoun(word) || isVerb(word);
      else if (englishPlural(base) === word) kept = isNoun(base) ? pluralInUse(base) : concrete;
      else kept = firstNoun !== undefined && (concrete || (/(ing|ed)$/.test(word) && !actGloss.test(firstNoun.gloss)));
      if (!kept) reasons.push(`form of ${base}`);
    }
    if (pluralInUse(word) && !word.endsWith("s")) reasons.push("said in the plural");
    if (all.some((synset) => usagesOf(synset, word).some((usage) => ["plural", "comparative", "superlative"].includes(usage)))
      && !word.endsWith("s")) reasons.push("said in the plural, or a comparative");

    // Names and places: only ever capitalised in WordNet ("Paris"); or a name by WordNet or
    // the name lists that films mostly write with a capital ("john", "china", "smith"), whose
    // bare form then counts for nothing, only its other forms ("jacks", "bills").
    const capitalSenses = all.filter((synset) => capitalisedIn(synset, word) || synset.instance);
    if (all.length > 0 && capitalSenses.length === all.length) reasons.push("name");
    const nameLike = capitalSenses.length > 0 || scowlProper.has(word) || givenNames.has(word);
    const bareIsName = nameLike && (counts.get(word)?.capital ?? false);

    // The gloss before its examples: "civilised" is not marked by its example's "terrorist".
    const unsuitable = senseMarks(entry, word, (synset) =>
      usagesOf(synset, word).some((usage) => unsuitableUsage.has(usage)) || unsuitableGloss.test(synset.gloss.split('"')[0]));
    if (unsuitable.heaviest || unsuitable.share >= 0.25) reasons.push("WordNet: unsuitable sense");
    const poor = senseMarks(entry, word, (synset) => usagesOf(synset, word).some((usage) => poorUsage.has(usage)));
    if (poor.heaviest || poor.share >= 0.5) reasons.push("WordNet: brand or archaism");
    const technical = senseMarks(entry, word, (synset) => synset.topics.some((topic) => technicalTopics.has(topic)));

    // How familiar: the films' counts of the word and of its own forms, and of its American twin.
    const twin = americanTwin(word, american);
    const spellings = twin && !british.has(twin) ? [word, twin] : [word];
    const forms = new Set();
    for (const spelling of spellings) {
      if (!bareIsName) forms.add(spelling);
      if (entry.noun.length) forms.add(englishPlural(spelling));
      if (entry.verb.length) for (const form of englishVerbForms(spelling)) forms.add(form);
    }
    // A form that is a lemma of its own counts for that lemma alone ("things" for thing, never
    // "mines" for "mine"), and one that films capitalise counts for nothing if a name.
    const own = [...forms].filter((form) => spellings.includes(form) || spellings.includes(formOf.get(form) ?? word));
    const count = own.reduce((sum, form) => sum + (counts.get(form)?.capital && nameLike ? 0 : countOf(form)), 0);
    candidates.push({ word, count, forms: own, reasons, scowlSize: common.get(word), technical: technical.heaviest || technical.share >= 0.5 });
  }
  return candidates;
}
