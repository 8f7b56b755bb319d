// Words a group must never be asked to act out, by every list the project reads: the
// offensive-word lists of npm (naughty-words; french-badwords-list; cuss, which rates each
// word 0 to 2 by how surely it is profane) and the project's own lists beside this file:
// unsuitable-LANG.txt (what the npm lists miss) and innocent-LANG.txt (words cuss rates 1,
// "maybe profane", whose everyday sense comes first: "chat", "cerise", "shrimp").
// tests/WordListsTest.cpp reads the same files, so a rebuild cannot bring one back.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const read = (path) => readFileSync(path, "utf8");

// One of the project's lists: a word a line, "#" comments; "stem*" stands for every word that
// starts so ("pédophil*").
export function readOwnList(name) {
  const words = new Set();
  const stems = [];
  for (const raw of read(join(here, name)).split("\n")) {
    const line = raw.trim();
    if (!line || line.startsWith("#")) continue;
    if (line.endsWith("*")) stems.push(line.slice(0, -1));
    else words.add(line);
  }
  return { has: (word) => words.has(word) || stems.some((stem) => word.startsWith(stem)), words, stems };
}

async function cussRatings(language) {
  const { cuss } = await import(language === "fr" ? "cuss/fr" : "cuss");
  return new Map(Object.entries(cuss).map(([word, rating]) => [word.toLowerCase(), rating]));
}

// language -> word -> the list that keeps it out, or undefined.
export async function unsuitableWords(language) {
  const naughty = new Set(JSON.parse(read(require.resolve(`naughty-words/${language}.json`))).map((word) => word.toLowerCase()));
  const badwords = new Set(language === "fr"
    ? read(require.resolve("french-badwords-list/list.txt")).split("\n").map((word) => word.trim().toLowerCase())
    : []);
  const ratings = await cussRatings(language);
  const own = readOwnList(`unsuitable-${language}.txt`);
  const innocent = readOwnList(`innocent-${language}.txt`);
  return {
    innocent,
    reason(word) {
      if (own.has(word)) return "our list";
      if (naughty.has(word)) return "naughty-words";
      if (badwords.has(word)) return "french-badwords-list";
      const rating = ratings.get(word);
      if (rating === 2 || (rating === 1 && !innocent.has(word))) return "cuss";
      return undefined;
    },
  };
}
