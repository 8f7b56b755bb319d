// The draw-card games (5 adjectives, 6 famous characters, 8 joke duel, 9 The Shrink, 14 two
// words), each played from its home tile on a phone-sized headless chromium, in French and in
// English: one table of games, the same checks for each row, then the checks only one game
// needs. The turn order, the draws and the scores are the native tests' to prove; here the page
// shows them: the names, the cards from the language's list, the score board, the captions of
// one language, a card that fits the screen, and leaving by the home button, Escape or the
// browser's back. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  byName,
  screenshot,
  tap,
  textOf,
  waitForText,
  waitForValue,
  waitHidden,
  waitVisible,
  withPhone,
} from './harness.js';
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts, expectBoard, wordsTooWide } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

const LEAVE = {
  'the home button': (page) => tap(page, 'GoHome'),
  Escape: (page) => page.keyboard.press('Escape'),
  'the back button': (page) => page.goBack(),
};

const isRiddle = (joke) => joke.includes('\n\n');
// A spoken line opens with "- ", or in French with the dash and no-break space the build puts there.
const isDialogue = (joke) => /^(- |\u2013\u00a0)/m.test(joke);

/** The joke's lines as the card draws them (an empty line stays an empty line). */
async function renderedLines(page) {
  return byName(page, 'textJoke').evaluate((el) => el.innerText.split('\n').map((line) => line.trim()));
}

// Enough draws that a riddle and a dialogue turn up (each is a large share of either list).
const MOST_JOKES = 60;

/**
 * The games. Per game: its number, the screenshots' prefix, the card's text objects, the action
 * control, whether a player has the turn, whether a score board gives points, the lists whose
 * every word must fit the card; per language: the list drawn from, the names, the captions, how
 * many draws to make (or a check run on each card shown, which says when enough were seen) and
 * how to leave.
 */
const GAMES = [
  {
    title: 'Adjectives',
    game: 5,
    shot: 'adjectives',
    cards: ['textAdverbe'],
    action: 'NextPlayer',
    turns: true,
    languages: [
      {
        suffix: 'FR',
        list: 'adjectifsFR',
        names: ['Alice', 'Bob', 'Chloé'],
        texts: { title: 'Adjectifs', NextPlayerCaption: 'Joueur suivant' },
        draws: 3,
        leave: 'Escape',
      },
      {
        suffix: 'EN',
        list: 'adjectifsEN',
        names: ['Ann', 'Ben'],
        texts: { title: 'Adjectives', NextPlayerCaption: 'Next player' },
        draws: 4,
        leave: 'the back button',
      },
    ],
  },
  {
    title: 'Famous characters',
    game: 6,
    shot: 'characters',
    cards: ['textPersonnage'],
    action: 'NextPlayer',
    turns: true,
    board: true,
    fits: ['personnagesFR', 'personnagesEN'],
    languages: [
      {
        suffix: 'FR',
        list: 'personnagesFR',
        names: ['Alice', 'Bob', 'Chloé'],
        texts: { title: 'Personnages célèbres', turnCaption: 'À toi de deviner', cardCaption: 'À faire deviner', NextPlayerCaption: 'Joueur suivant' },
        pointLabel: (name) => `+1 pour ${name}`,
        draws: 4,
        leave: 'Escape',
      },
      {
        suffix: 'EN',
        list: 'personnagesEN',
        names: ['Ann', 'Ben', 'Cleo', 'Dev', 'Éloïse', 'Finn', 'Gus', 'Hana'],
        texts: { title: 'Famous characters', turnCaption: 'Now guessing', cardCaption: 'Make them guess', NextPlayerCaption: 'Next player' },
        pointLabel: (name) => `+1 for ${name}`,
        draws: 9,
        leave: 'the back button',
      },
    ],
  },
  {
    title: 'Joke duel',
    game: 8,
    shot: 'jokes',
    cards: ['textJoke'],
    action: 'GenerateJoke',
    turns: false,
    board: true,
    languages: [
      {
        suffix: 'FR',
        list: 'jokesFR',
        names: ['Alice', 'Bob', 'Chloé'],
        texts: { title: 'Duel de blagues', cardCaption: 'Blague', GenerateJokeCaption: 'Blague suivante' },
        pointLabel: (name) => `+1 pour ${name}`,
        eachCard: layOutJokes,
        leave: 'the home button',
      },
      {
        suffix: 'EN',
        list: 'jokesEN',
        names: ['Ann', 'Ben'],
        texts: { title: 'Joke duel', cardCaption: 'Joke', GenerateJokeCaption: 'Next joke' },
        pointLabel: (name) => `+1 for ${name}`,
        eachCard: layOutJokes,
        leave: 'Escape',
      },
    ],
  },
  {
    title: 'The Shrink',
    game: 9,
    shot: 'shrink',
    cards: ['textRegle'],
    action: 'NextPlayer',
    turns: true,
    languages: [
      {
        suffix: 'FR',
        list: 'reglesFR',
        otherList: 'reglesEN',
        names: ['Alice', 'Bob', 'Chloé', 'David'],
        texts: { title: 'Le Psy', turnCaption: 'Patient', cardCaption: 'Ta règle', NextPlayerCaption: 'Patient suivant' },
        draws: 8,
        leave: 'Escape',
      },
      {
        suffix: 'EN',
        list: 'reglesEN',
        otherList: 'reglesFR',
        names: ['Ann', 'Ben', 'Cleo'],
        // The English title is the home tile's name, whose spelling the home screen's tests pin.
        texts: { title: /\S/, turnCaption: 'Patient', cardCaption: 'Your rule', NextPlayerCaption: 'Next patient' },
        draws: 6,
        leave: 'the home button',
      },
    ],
  },
  {
    title: 'Two words',
    game: 14,
    shot: 'twowords',
    cards: ['textTOP', 'textBOT'],
    action: 'Generate2Words',
    turns: false,
    capitalised: true,
    fits: ['words_FR', 'words_EN'],
    languages: [
      {
        suffix: 'FR',
        list: 'words_FR',
        names: ['Alice', 'Bob', 'Chloé'],
        texts: { title: 'Deux mots', cardCaption: 'Vos deux mots', Generate2WordsCaption: 'Deux autres mots' },
        draws: 5,
        leave: 'the back button',
      },
      {
        suffix: 'EN',
        list: 'words_EN',
        names: ['Ann', 'Ben'],
        texts: { title: 'Two words', cardCaption: 'Your two words', Generate2WordsCaption: 'Two new words' },
        draws: 5,
        leave: 'Escape',
      },
    ],
  },
];

/**
 * The joke duel's check on each joke shown: the first riddle (an empty line before its
 * punchline) and the first dialogue (one line per speaker) are drawn line by line; enough once
 * both were seen.
 */
async function layOutJokes(page, joke, seen, shot) {
  const kind = isRiddle(joke) ? 'riddle' : isDialogue(joke) ? 'dialogue' : null;
  if (kind && !seen[kind]) {
    seen[kind] = joke;
    assert.deepEqual(await renderedLines(page), joke.split('\n').map((line) => line.trim()), `the ${kind} is not drawn line by line`);
    await assertNoSidewaysOverflow(page);
    await screenshot(page, `${shot}-${kind}`);
  }
  return Boolean(seen.riddle && seen.dialogue);
}

/** The texts on the card, once every one of them shows. */
async function cardShown(page, cards) {
  const texts = [];
  for (const card of cards) texts.push(await waitForText(page, card, /\S/));
  return texts;
}

/** Taps the action and waits until the card shows other texts (all change in the same frame). */
async function nextCard(page, game, previous) {
  await tap(page, game.action);
  await page.waitForFunction(
    ({ cards, before }) => {
      const texts = cards.map((name) => document.querySelector(`[data-name="${name}"]`)?.textContent ?? '');
      return texts.every((t) => t.trim() !== '') && texts.some((t, i) => t !== before[i]);
    },
    { cards: game.cards, before: previous },
    { polling: 'raf' },
  );
  return cardShown(page, game.cards);
}

for (const game of GAMES) {
  for (const c of game.languages) {
    test(`${game.title}, ${c.suffix}, ${c.names.length} players: cards from the ${c.suffix} list${game.turns ? ' for each player in turn' : ''}${game.board ? ', +1 on the board' : ''}, the captions of one language, left by ${c.leave}`, HANG_GUARD, () =>
      withPhone(`${game.shot}-${c.suffix}`, async ({ page, app, watch }) => {
        const list = readList(c.list);
        const n = c.names.length;
        await launchFromHome(page, app.url, { game: game.game, english: c.suffix === 'EN', names: c.names });

        let card = await cardShown(page, game.cards);
        if (game.turns) {
          await waitForText(page, 'textNamePlayer', c.names[0]);
        } else {
          // Nobody has the turn: the whole group plays the card.
          await waitHidden(page, 'turn');
          await waitHidden(page, 'textNamePlayer');
        }
        await expectTexts(page, c.suffix, c.texts);
        await screenshot(page, `${game.shot}-${c.suffix}`);

        // Points show on the board for whoever was given them, and leave the turn and the card.
        const zero = c.names.map(() => 0);
        const scores = [...zero];
        if (game.board) {
          for (const [i, name] of c.names.entries())
            assert.equal(await byName(page, `buttonScores${i + 1}`).getAttribute('aria-label'), c.pointLabel(name));
          await expectBoard(page, c.names, zero);
          for (const player of [n, 2, 2]) {
            await tap(page, `buttonScores${player}`);
            scores[player - 1] += 1;
            await waitForText(page, `textScores${player}`, String(scores[player - 1]));
          }
          await expectBoard(page, c.names, scores);
          assert.deepEqual(await Promise.all(game.cards.map((name) => textOf(page, name))), card);
          if (game.turns) assert.equal(await textOf(page, 'textNamePlayer'), c.names[0]);
        }

        // New cards, each with the next player's name; none back before the pile is spent.
        const shown = [card];
        const seen = {};
        let enough = c.eachCard ? await c.eachCard(page, card[0], seen, `${game.shot}-${c.suffix}`) : false;
        for (let draw = 1; c.eachCard ? !enough && draw <= MOST_JOKES : draw <= c.draws; draw++) {
          card = await nextCard(page, game, card);
          shown.push(card);
          if (game.turns) await waitForText(page, 'textNamePlayer', c.names[draw % n]);
          if (c.eachCard) enough = await c.eachCard(page, card[0], seen, `${game.shot}-${c.suffix}`);
        }
        if (c.eachCard) assert.ok(enough, `not every kind of card turned up in ${shown.length} draws: ${JSON.stringify(seen)}`);
        assertDrawnFrom(list, shown.flat(), 'card');
        if (c.otherList) {
          const other = new Set(readList(c.otherList));
          for (const text of shown.flat()) assert.ok(!other.has(text), `a card of the other language: ${JSON.stringify(text)}`);
        }
        if (game.capitalised) for (const word of shown.flat()) assert.match(word, /^\p{Lu}/u, `not capitalised: ${JSON.stringify(word)}`);
        if (game.board) await expectBoard(page, c.names, scores);
        await assertNoSidewaysOverflow(page);
        await screenshot(page, `${game.shot}-${c.suffix}-later`);

        await LEAVE[c.leave](page);
        await waitVisible(page, `ChooseGame${game.game}`);
        assert.equal(new URL(page.url()).origin, new URL(app.url).origin);

        // The same tile again: a new game, player 1's turn, every score at zero.
        if (game.board) {
          await tap(page, `ChooseGame${game.game}`);
          await waitVisible(page, 'PlayersMenuWindow');
          await tap(page, 'Launch');
          await cardShown(page, game.cards);
          if (game.turns) await waitForText(page, 'textNamePlayer', c.names[0]);
          await expectBoard(page, c.names, zero);
        }
        watch.assertClean();
      }),
    );
  }

  if (game.fits) {
    test(`${game.title}: every entry of both lists fits the card at phone width without a word cut in two`, HANG_GUARD, () =>
      withPhone(`${game.shot}-fit`, async ({ page, app, watch }) => {
        await launchFromHome(page, app.url, { game: game.game, english: false, names: ['Alice', 'Bob'] });
        await cardShown(page, game.cards);
        const tooWide = await wordsTooWide(page, game.cards[0], game.fits);
        assert.deepEqual(tooWide, [], `these are broken in the middle of a word on a 390px phone: ${tooWide.join(', ')}`);
        watch.assertClean();
      }),
    );
  }
}

// In a scored game the back key closes the window on top and keeps the game and its scores;
// with no window open it goes home. By Escape and by the browser's back, which the page turns
// into the same key while a window or a game is up.
for (const key of ['Escape', 'the back button']) {
  test(`Famous characters: ${key} closes the tutorial, then the sound panel, keeping the score; then goes home`, HANG_GUARD, () =>
    withPhone(`characters-back-${key.replace(/\s+/g, '-')}`, async ({ page, app, watch }) => {
      const names = ['Alice', 'Bob'];
      await launchFromHome(page, app.url, { game: 6, english: false, names });
      await waitForText(page, 'textNamePlayer', names[0]);
      const character = await waitForText(page, 'textPersonnage', /\S/);
      await tap(page, 'buttonScores2');
      await waitForText(page, 'textScores2', '1');

      for (const [control, window] of [['ShowTutorial', 'panelTutorialWindow'], ['SoundMenu', 'soundPanel']]) {
        await tap(page, control);
        await waitVisible(page, window);
        await LEAVE[key](page);
        await waitHidden(page, window);
        await waitVisible(page, 'textPersonnage');
        assert.equal(await textOf(page, 'textScores2'), '1', `the score was lost as ${window} closed`);
        assert.equal(await textOf(page, 'textPersonnage'), character);
        assert.equal(await textOf(page, 'textNamePlayer'), names[0]);
        assert.equal(new URL(page.url()).origin, new URL(app.url).origin);
      }

      await LEAVE[key](page);
      await waitVisible(page, 'ChooseGame6');
      assert.equal(new URL(page.url()).origin, new URL(app.url).origin);
      watch.assertClean();
    }),
  );
}

/** "3 joueurs" / "3 players", tolerating surrounding and non-breaking spaces. */
function countLabel(n, word) {
  return new RegExp(`^\\s*${n}\\s+${word}\\s*$`);
}

async function openHome(page, url) {
  await page.goto(url);
  await waitVisible(page, 'ChooseGame5');
}

async function openPlayersMenu(page) {
  await tap(page, 'ChooseGame5');
  await waitVisible(page, 'PlayersMenu');
}

/** Fields 1..count visible, count+1..8 hidden. */
async function expectFieldsShown(page, count) {
  for (let i = 1; i <= 8; i++) {
    if (i <= count) await waitVisible(page, String(i));
    else await waitHidden(page, String(i));
  }
}

async function setPlayerCount(page, count, word = 'joueurs', label = 'textJoueurs') {
  await byName(page, 'slider').fill(String(count));
  await waitForText(page, label, countLabel(count, word));
  await expectFieldsShown(page, count);
}

async function typeNames(page, names) {
  for (const [i, name] of names.entries()) {
    await byName(page, String(i + 1)).fill(name);
  }
}

/** Taps Launch and waits for the adjective game's screen showing `firstName`; returns the adjective. */
async function launch(page, firstName) {
  await tap(page, 'Launch');
  await waitForText(page, 'textNamePlayer', firstName);
  return waitForText(page, 'textAdverbe', /\S/);
}

async function waitStored(page, key, value) {
  await page.waitForFunction(
    ({ k, v }) => window.localStorage.getItem(k) === v,
    { k: key, v: value },
    { polling: 'raf' },
  ).catch(async (e) => {
    const seen = await page.evaluate((k) => window.localStorage.getItem(k), key);
    throw new Error(`localStorage[${key}] never became ${JSON.stringify(value)}; seen ${JSON.stringify(seen)}\n${e.message}`);
  });
}

test('Adjectives: the players menu follows its slider, the roster is stored and survives a reload, Escape and back go home', HANG_GUARD, () =>
  withPhone('adjectives-french', async ({ page, app, watch }) => {
    await openHome(page, app.url);
    await screenshot(page, 'adjectives-home');

    await openPlayersMenu(page);
    await waitForText(page, 'textJoueurs', countLabel(2, 'joueurs'));
    await expectFieldsShown(page, 2);

    await setPlayerCount(page, 3);
    const roster = ['Alice', 'Bob', 'Chloé'];
    await typeNames(page, roster);
    await screenshot(page, 'adjectives-players-menu');

    await launch(page, 'Alice');
    await screenshot(page, 'adjectives-game');
    await page.keyboard.press('Escape');
    await waitVisible(page, 'ChooseGame5');

    await waitStored(page, 'tdt:NumberOfPlayers', 'i:3');
    await waitStored(page, 'tdt:Player1', 's:Alice');
    await waitStored(page, 'tdt:Player2', 's:Bob');
    await waitStored(page, 'tdt:Player3', 's:Chloé');

    await page.reload();
    await waitVisible(page, 'ChooseGame5');
    await openPlayersMenu(page);
    await waitForValue(page, 'slider', '3');
    await waitForText(page, 'textJoueurs', countLabel(3, 'joueurs'));
    await expectFieldsShown(page, 3);
    for (const [i, name] of roster.entries()) {
      await waitForValue(page, String(i + 1), name);
    }

    // The browser back button leaves the game for home, in the same document.
    await launch(page, 'Alice');
    await page.goBack();
    await waitVisible(page, 'ChooseGame5');
    assert.equal(new URL(page.url()).origin, new URL(app.url).origin);

    watch.assertClean();
  }),
);

test('Adjectives: the English players menu counts in English', HANG_GUARD, () =>
  withPhone('adjectives-english', async ({ page, app, watch }) => {
    await openHome(page, app.url);
    await tap(page, 'SetEnglish');
    await openPlayersMenu(page);
    await waitForText(page, 'textPlayers', countLabel(2, 'players'));
    await expectFieldsShown(page, 2);
    await typeNames(page, ['Ann', 'Ben']);
    await launch(page, 'Ann');
    watch.assertClean();
  }),
);

test('Adjectives: hostile names are shown literally as text and never run', HANG_GUARD, () =>
  withPhone('adjectives-hostile-names', async ({ page, app, watch }) => {
    const dialogs = [];
    page.on('dialog', (d) => {
      dialogs.push(`${d.type()}: ${d.message()}`);
      d.dismiss().catch(() => {});
    });

    // Exactly 500 code points, with emoji, ZWJ sequences and flags, ending in a letter.
    const unit = Array.from('Zoé 🎲👨‍👩‍👧🇫🇷 ');
    const long = [];
    while (long.length < 499) long.push(...unit);
    const longName = long.slice(0, 499).join('') + 'z';
    assert.equal(Array.from(longName).length, 500);

    const names = ['<b>x</b>', '<img src=x onerror=alert(1)>', longName];

    await openHome(page, app.url);
    await openPlayersMenu(page);
    await setPlayerCount(page, 3);
    await typeNames(page, names);

    await launch(page, names[0]);
    for (let i = 0; i < names.length; i++) {
      if (i > 0) {
        await tap(page, 'NextPlayer');
        await waitForText(page, 'textNamePlayer', names[i]);
      }
      assert.equal(await textOf(page, 'textNamePlayer'), names[i]);
      const injected = await byName(page, 'textNamePlayer').evaluate((el) => el.querySelectorAll('b, img').length);
      assert.equal(injected, 0, `markup was created inside textNamePlayer for ${JSON.stringify(names[i])}`);
    }
    const strays = await page.evaluate(() => document.querySelectorAll('img[src="x"], img[onerror]').length);
    assert.equal(strays, 0, 'an <img> from a name reached the page');
    assert.deepEqual(dialogs, []);

    watch.assertClean();
  }),
);

test('Adjectives: with storage that throws, the game still plays', HANG_GUARD, () =>
  withPhone(
    'adjectives-storage-throws',
    async ({ page, app, watch }) => {
      // Nothing can be stored, so every visit is a first one: the windows are answered each time.
      await page.goto(app.url);
      await tap(page, 'RefuseConsent');
      await tap(page, 'FirstOpeningDone');
      await openPlayersMenu(page);
      await waitForText(page, 'textJoueurs', countLabel(2, 'joueurs'));
      await typeNames(page, ['Dana', 'Eli']);

      await tap(page, 'Launch');
      await tap(page, 'CloseTutorial');
      await waitForText(page, 'textNamePlayer', 'Dana');
      let card = await cardShown(page, ['textAdverbe']);
      for (const name of ['Eli', 'Dana']) {
        card = await nextCard(page, GAMES[0], card);
        await waitForText(page, 'textNamePlayer', name);
      }

      await tap(page, 'GoHome');
      await waitVisible(page, 'ChooseGame5');

      watch.assertClean();
    },
    {
      init: (context) =>
        context.addInitScript(() => {
          const refuse = () => {
            throw new DOMException('storage refused by the test', 'SecurityError');
          };
          for (const m of ['getItem', 'setItem', 'removeItem', 'clear']) {
            Object.defineProperty(Storage.prototype, m, { value: refuse, configurable: true, writable: true });
          }
        }),
    },
  ),
);
